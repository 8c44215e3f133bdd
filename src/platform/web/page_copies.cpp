#include "platform/web/page_copies.h"

#include "platform/text/format.h"

namespace korvel::platform {
namespace {

// Runs in every frame, apart from the page's own scripts, which cannot reach it. A frame of another origin than its
// top document's writes nothing on the phone's clipboard, which holds only what the user and the app's own pages put
// there. The engine lets a page write it by a copy or a cut (by script or by key, with the selection or with data that
// the page gives the event), each of which is an event here: a foreign frame's is cancelled and stopped before any of
// its own listeners hears it. A document of the top's own origin has its copy decided here, so that what the engine
// writes is known exactly: the page's listeners hear a twin of the event, whatever they do with it, and then the copy
// writes the data that they gave the twin where they cancelled it (nothing, where they gave none), else the text
// selected in a field, else the selection. That very data is given to the engine's event, which is cancelled, so that
// the engine writes it and nothing else, and is told to the app, whose phone keeps a write of the engine only where it
// is what a copy told (`Clipboard`). A frame that the page writes itself, from `srcdoc` or as the empty document that a
// new frame begins with, has the origin that it inherits, though its address has none (a sandboxed one has none). The
// engine runs no script in such an empty document, so the document around it guards it as soon as the user may reach
// it, by a tap, a key or a turn to the frame. A document opened anew has lost these listeners until the task that
// opened it ends. The clipboard's own interface is refused to every page by a setting.
constexpr auto kCopyScript = R"js((secret => {
  const log = console.log;
  const textTypes = ['text', 'search', 'url', 'tel', 'email', 'number'];
  // The fields whose text a copy takes: a password's never.
  const isTextField = node =>
    node.localName === 'textarea' || (node.localName === 'input' && textTypes.includes(node.type));
  const isField = node => node.localName === 'input' || node.localName === 'textarea';
  const valueOf = field =>
    field.localName === 'select' ? [...field.selectedOptions].map(option => option.text).join('\n') : field.value;

  // Marks a window that is guarded already, as a frame's own script or the document around it may guard it first.
  const guarded = secret + 'copies';
  const guard = win => {
    if (win[guarded]) return;
    win[guarded] = true;
    const {document, location, CSSStyleSheet, ClipboardEvent, DataTransfer, InputEvent, MutationObserver} = win;
    const origins = location.ancestorOrigins;
    const isOwn = win === win.top || (win.origin !== 'null' && win.origin === origins[origins.length - 1]);
    const style = element => win.getComputedStyle(element);
    // What the user edits can be selected, whatever the page around it says.
    const cannot = element => !element.isContentEditable && style(element).userSelect === 'none';
    const shows = element => !cannot(element) && style(element).visibility === 'visible';
    const isRendered = element => element.getClientRects().length > 0 && style(element).visibility === 'visible';
    const isElement = node => node.nodeType === Node.ELEMENT_NODE;
    // The nodes that a range touches below the one that holds them, in document order.
    const nodesIn = range => {
      const inRange = node => (range.intersectsNode(node) ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT);
      const holder = range.commonAncestorContainer;
      const walker = document.createTreeWalker(holder, NodeFilter.SHOW_ALL, {acceptNode: inRange});
      const nodes = [];
      while (walker.nextNode()) nodes.push(walker.currentNode);
      return nodes;
    };

    // A selector that finds `element` alone.
    const pathTo = element => {
      const steps = [];
      for (let node = element; node.parentElement; node = node.parentElement) {
        steps.unshift(`*:nth-child(${[...node.parentElement.children].indexOf(node) + 1})`);
      }
      return [':root', ...steps].join(' > ');
    };
    // Hides what cannot be selected, and shows what can within it, by a style sheet that no page's script can see,
    // since none runs before it goes: the selection's own text leaves out what is hidden. Gives what takes it away.
    const hideUnselectable = elements => {
      const hidden = elements.filter(cannot);
      const withinHidden = element => element.parentElement && cannot(element.parentElement);
      const shown = elements.filter(element => !cannot(element) && withinHidden(element));
      if (!hidden.length && !shown.length) return () => {};
      const rule = (some, visibility) =>
        some.length ? some.map(pathTo).join(',') + `{visibility: ${visibility} !important}` : '';
      const sheet = new CSSStyleSheet();
      sheet.replaceSync(rule(hidden, 'hidden') + rule(shown, 'visible'));
      const sheets = document.adoptedStyleSheets;
      document.adoptedStyleSheets = [...sheets, sheet];
      return () => document.adoptedStyleSheets = sheets;
    };
    // The selection's text with the values of its fields and the text of its pictures, without what cannot be
    // selected, and no-break spaces as spaces. Where a field or a picture is, is read from the selection up to it,
    // which is put back as it was.
    const textOf = (selection, whole, elements) => {
      const {anchorNode, anchorOffset, focusNode, focusOffset} = selection;
      const insertions = elements.filter(isRendered).flatMap(element => {
        if (isTextField(element) || element.localName === 'select') return [[element, valueOf(element)]];
        return element.localName === 'img' && element.alt && !cannot(element) ? [[element, element.alt]] : [];
      });
      const restore = hideUnselectable(elements.filter(element => style(element).visibility === 'visible'));
      const textUpTo = element => {
        const parent = element.parentNode;
        const at = [...parent.childNodes].indexOf(element);
        selection.setBaseAndExtent(whole.startContainer, whole.startOffset, parent, at);
        return String(selection).length;
      };
      try {
        let text = String(selection);
        const places = insertions.map(([element, inserted]) => [textUpTo(element), inserted]);
        for (const [at, inserted] of places.sort(([one], [other]) => other - one)) {
          text = text.slice(0, at) + inserted + text.slice(at);
        }
        return text.replaceAll('\u00a0', ' ');
      } finally {
        restore();
        if (insertions.length) selection.setBaseAndExtent(anchorNode, anchorOffset, focusNode, focusOffset);
      }
    };
    // The selection's markup as the user sees it: without what cannot be selected or is hidden, its fields as they
    // are filled but for passwords, and its addresses whole, so that they hold wherever it is pasted.
    const tidy = (original, copy) => {
      if (!isElement(original)) {
        return (original.nodeType === Node.TEXT_NODE && shows(original.parentElement)) || copy.remove();
      }
      if (style(original).display === 'none' || (original.localName === 'img' && !shows(original))) {
        return copy.remove();
      }
      for (const name of ['href', 'src']) {
        const address = copy.getAttribute(name);
        try {
          if (address !== null) copy.setAttribute(name, new URL(address, document.baseURI).href);
        } catch {}
      }
      if (original.localName === 'img') copy.removeAttribute('srcset');
      if (original.localName === 'textarea') copy.textContent = original.value;
      if (original.localName === 'input') {
        isTextField(original) ? copy.setAttribute('value', original.value) : copy.removeAttribute('value');
        copy.toggleAttribute('checked', original.checked);
      }
      if (original.localName === 'option') copy.toggleAttribute('selected', original.selected);
    };
    const markupOf = (whole, nodes) => {
      const fragment = whole.cloneContents();
      const copies = [];
      for (const walker = document.createTreeWalker(fragment); walker.nextNode();) copies.push(walker.currentNode);
      const holder = whole.commonAncestorContainer;
      const originals = isElement(holder) ? nodes : [holder];
      if (copies.length !== originals.length) return '';
      originals.forEach((original, at) => tidy(original, copies[at]));
      const box = document.createElement('div');
      box.append(fragment);
      return box.innerHTML;
    };
    const selected = selection => {
      const whole = selection.getRangeAt(0);
      const nodes = nodesIn(whole);
      const text = textOf(selection, whole, nodes.filter(isElement));
      return text ? {text, html: markupOf(whole, nodes)} : {};
    };

    const focusedField = () => {
      let element = document.activeElement;
      while (element?.shadowRoot?.activeElement) element = element.shadowRoot.activeElement;
      return element && isField(element) ? element : null;
    };
    const selectedIn = field => {
      if (!isTextField(field)) return '';
      if (field.selectionStart === null) return String(win.getSelection());
      return field.value.slice(field.selectionStart, field.selectionEnd);
    };
    // Cuts as the user's key would have, or else at once: the engine refuses a command within another, as where the
    // page cuts by script. The page may keep its text, as from the user's key, which still copies it.
    const removes = (host, removeAtOnce) => {
      const asked = {bubbles: true, cancelable: true, composed: true, inputType: 'deleteByCut'};
      if (!host.dispatchEvent(new InputEvent('beforeinput', asked)) || document.execCommand('delete')) return true;
      if (!removeAtOnce()) return false;
      host.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'deleteByCut'}));
      return true;
    };
    const cutFrom = field => {
      if (field.readOnly || field.disabled) return false;
      return removes(field, () => field.selectionStart !== null &&
                                  !field.setRangeText('', field.selectionStart, field.selectionEnd, 'end'));
    };
    const cutFromPage = range => {
      const elementAt = node => (isElement(node) ? node : node.parentElement);
      const [start, end] = [elementAt(range.startContainer), elementAt(range.endContainer)];
      if (!start?.isContentEditable || !end?.isContentEditable) return false;
      return removes(start.closest('[contenteditable]') ?? document.body, () => !range.deleteContents());
    };
    // What the copy or cut writes, where the page's listeners gave it no data; a cut removes just that. A field has
    // the selection where the document's is a caret at it.
    const written = type => {
      const selection = win.getSelection();
      if (!selection.rangeCount) return {};
      const field = focusedField();
      if (field && selection.getRangeAt(0).collapsed) {
        const text = selectedIn(field);
        return type === 'copy' || (text && cutFrom(field)) ? {text} : {};
      }
      const data = selected(selection);
      return type === 'copy' || (data.text && cutFromPage(selection.getRangeAt(0))) ? data : {};
    };
    const write = event => {
      // A page's own event writes nothing.
      if (!event.isTrusted) return;
      event.stopImmediatePropagation();
      event.preventDefault();
      const given = new DataTransfer();
      const twin =
        new ClipboardEvent(event.type, {clipboardData: given, bubbles: true, cancelable: true, composed: true});
      event.composedPath()[0].dispatchEvent(twin);
      const {text = '', html = ''} = twin.defaultPrevented
        ? {text: given.getData('text/plain'), html: given.getData('text/html')}
        : written(event.type);
      if (!text && !html) return;
      if (text) event.clipboardData.setData('text/plain', text);
      if (html) event.clipboardData.setData('text/html', html);
      log(secret + 'copying\n' + location.href + '\n' + JSON.stringify({text, html}));
    };
    const refuse = event => {
      event.preventDefault();
      event.stopImmediatePropagation();
    };
    // A frame of another origin cannot be reached.
    const guardFrames = () => {
      for (let at = 0; at < win.frames.length; ++at) {
        try {
          guard(win.frames[at]);
        } catch {}
      }
    };
    const listen = () => {
      for (const type of ['copy', 'cut']) win.addEventListener(type, isOwn ? write : refuse, true);
      for (const type of ['pointerdown', 'keydown']) win.addEventListener(type, guardFrames, true);
      win.addEventListener('blur', guardFrames);
    };
    listen();
    new MutationObserver(listen).observe(document, {childList: true});
  };
  guard(window);
})(%1))js";

}  // namespace

QString CopyScript(const QString& secret) { return QString(kCopyScript).arg(JavaScriptString(secret)); }

}  // namespace korvel::platform
