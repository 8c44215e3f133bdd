#include "platform/web/page_scripts.h"

#include "platform/text/format.h"

namespace korvel::platform {
namespace {

// Runs in the top document before its own scripts. A console line reaches the app at once and in order, and needs no
// channel that a frame could open too. The engine loads no bridge link and does not say who started a page change, so
// the links that this document follows are heard here: its "navigate" event comes for the changes that it or a document
// of its own origin starts, never for a foreign frame's. A link that opens a window has no such event, so `open` and
// the links aimed at a window are watched, which no foreign frame can reach either. Whether the user's tap made what
// it tells, the app knows from the taps that the tap script tells before it (`PageHistory`).
constexpr auto kPageScript = R"js(((secret, userAgent, scheme) => {
  if (window !== top) return;
  const log = console.log;
  const send = (kind, text) => log(secret + kind + '\n' + location.href + '\n' + text);
  Object.defineProperty(window, 'AppBridge', {value: Object.freeze({call: text => send('message', text)})});
  if (userAgent) Object.defineProperty(navigator, 'userAgent', {value: userAgent});
  document.addEventListener('DOMContentLoaded', () => send('parsed', ''));
  addEventListener('appbridgepaint', () => {
    // A page that is out of sight is never painted.
    const unseen = setTimeout(() => send('painted', ''), 1000);
    requestAnimationFrame(() => requestAnimationFrame(() => {
      clearTimeout(unseen);
      send('painted', '');
    }));
  });
  send('committed', '');

  const Address = URL;
  const resolve = url => { try { return new Address(url, document.baseURI).href; } catch { return ''; } };
  // Whether `url`, as parsed, is a bridge link; if so it is heard.
  const hear = url => {
    const isBridge = url.startsWith(scheme);
    if (isBridge) send('link', url);
    return isBridge;
  };
  // Any other page change that this document starts is announced before the engine asks about it, so that the app
  // can tell it from one that a foreign frame starts. So is each entry that it adds or replaces within itself (a pushed
  // state, a "#" jump), before the engine lists it.
  const announce = url => send('going', url);
  window.navigation?.addEventListener('navigate', event => {
    const {sameDocument, url} = event.destination;
    if (hear(url)) return event.preventDefault();
    if (event.navigationType === 'traverse') return sameDocument && send('stepped', url);
    if (!sameDocument) return announce(url);
    send(event.navigationType === 'replace' ? 'replacing' : 'adding', url);
  });
  // A history step has no "navigate" event here. No foreign frame reaches this document's `history`.
  const apply = Reflect.apply;
  for (const [name, fixed] of [['back', -1], ['forward', 1], ['go']]) {
    const step = history[name];
    history[name] = function (...rest) {
      const delta = fixed ?? (Math.trunc(Number(rest[0])) || 0);
      delta ? send('stepping', String(delta)) : announce(location.href);
      return apply(step, this, rest);
    };
  }
  const open = window.open;
  window.open = function (url = '', ...rest) {
    const address = resolve(String(url));
    if (hear(address)) return null;
    announce(address);
    return apply(open, this, [url, ...rest]);
  };
  const opensWindow = link => {
    const target = (link.target || document.querySelector('base[target]')?.target || '').trim().toLowerCase();
    return !['', '_self', '_top', '_parent'].includes(target);
  };
  addEventListener('click', event => {
    const isLink = node => node instanceof HTMLAnchorElement || node instanceof HTMLAreaElement;
    const link = event.composedPath().find(isLink);
    if (!link || !opensWindow(link)) return;
    if (!link.href.startsWith(scheme)) announce(link.href);
    // Decided once the page's own handlers have had the click.
    setTimeout(() => event.defaultPrevented || hear(link.href));
  }, true);
  addEventListener('submit', event => {
    const form = event.target;
    if (!(form instanceof HTMLFormElement) || !opensWindow(form)) return;
    const address = new Address(form.action);
    if (form.method !== 'post') address.search = new URLSearchParams(new FormData(form, event.submitter));
    announce(address.href);
  }, true);
})(%1, %2, %3))js";

// How far a finger moves before its press is a drag, in the page's pixels.
constexpr int kDragSlop = 8;

// Makes the mouse a finger: a drag scrolls the page, and selects and clicks nothing.
constexpr auto kFingerScript = R"js((slop => {
  let last = null;
  let dragging = false;
  const keepsMouse = node => node.closest?.('input, textarea, select, video, [contenteditable]');
  const on = (type, handler) => addEventListener(type, handler, true);
  on('mousedown', event => {
    dragging = false;
    last = event.button === 0 && !keepsMouse(event.target) ? event : null;
  });
  on('mousemove', event => {
    if (!last || !event.buttons) return;
    const [left, top] = [last.clientX - event.clientX, last.clientY - event.clientY];
    dragging ||= Math.hypot(left, top) > slop;
    if (!dragging) return;
    scrollBy({left, top, behavior: 'instant'});
    last = event;
  });
  on('mouseup', () => last = null);
  on('click', event => {
    if (!dragging) return;
    dragging = false;
    event.preventDefault();
    event.stopImmediatePropagation();
  });
  for (const type of ['selectstart', 'dragstart']) on(type, event => last && event.preventDefault());
})(%1))js";

// Runs in every frame, apart from the page's own scripts, which cannot reach it, and tells the app of each tap of the
// user in the top document or in a frame of its origin: a press that ends where it began, within a finger's slop (a
// drag is none), or a key that activates what has the focus (Enter, Space) and types nothing into it. A frame tells the
// top document's own copy of this script, which only a document of the top's origin can reach, so that the app hears
// it in order with all that the top document tells. Such a frame tells of each entry that it adds too, which the tap
// before it has made, and which is no step. An event that a script made is no tap.
constexpr auto kTapScript = R"js(((secret, slop) => {
  const log = console.log;
  if (window === top) {
    Object.defineProperty(window, secret, {value: kind => log(secret + kind + '\n' + location.href + '\n')});
  }
  const tell = kind => {
    try {
      top[secret](kind);
    } catch {}
  };
  const on = (target, type, handler) =>
    target?.addEventListener(type, event => event.isTrusted && handler(event), true);
  let press = null;
  on(window, 'pointerdown', event => press = event.isPrimary && event.button === 0 ? event : null);
  on(window, 'pointermove', event => {
    if (press && Math.hypot(event.clientX - press.clientX, event.clientY - press.clientY) > slop) press = null;
  });
  on(window, 'pointercancel', () => press = null);
  on(window, 'pointerup', () => {
    if (press) tell('tapped');
    press = null;
  });
  const activated = ['button', 'checkbox', 'color', 'file', 'image', 'radio', 'reset', 'submit'];
  const typesInto = (node, key) => node.isContentEditable || node instanceof HTMLTextAreaElement ||
    (key === ' ' && node instanceof HTMLInputElement && !activated.includes(node.type));
  on(window, 'keydown', event => {
    const {key, isComposing} = event;
    if ((key === 'Enter' || key === ' ') && !isComposing && !typesInto(event.composedPath()[0], key)) tell('tapped');
  });
  if (window !== top) on(window.navigation, 'navigate', event => event.navigationType === 'push' && tell('framed'));
})(%1, %2))js";

// Runs in every frame, apart from the page's own scripts, which cannot reach it. A frame of another origin than its
// top document's writes nothing on the phone's clipboard, which holds only what the user and the app's own pages put
// there. The engine lets a page write it by a copy or a cut (by script or by key, with the selection or with data that
// the page gives the event), each of which is an event here: a foreign frame's is cancelled and stopped before any of
// its own listeners hears it, and the top's own origin's is told to the app with the plain text that it puts on the
// clipboard, whose write of the engine stands only where it is that text (`Clipboard`): a document opened anew has lost
// these listeners. The clipboard's own interface is refused to every page by a setting. A frame of an opaque origin is
// never the top's own.
constexpr auto kClipboardScript = R"js((secret => {
  const origins = location.ancestorOrigins;
  const isOwn = window === top || (location.origin !== 'null' && location.origin === origins[origins.length - 1]);
  const log = console.log;
  // The elements that a range touches, its ancestors among them.
  const elementsIn = range => {
    const top = range.commonAncestorContainer;
    const elements = [];
    for (let node = top.nodeType === Node.ELEMENT_NODE ? top : top.parentElement; node; node = node.parentElement) {
      elements.push(node);
    }
    const inRange = node => (range.intersectsNode(node) ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT);
    const walker = document.createTreeWalker(top, NodeFilter.SHOW_ELEMENT, {acceptNode: inRange});
    while (walker.nextNode()) elements.push(walker.currentNode);
    return elements;
  };
  // The engine leaves out of a copy what cannot be selected, as the selection's own text leaves out what is hidden:
  // so it is hidden, and what can be selected within it shown, while the selection is read. Gives what puts the styles
  // back as they were.
  const hideUnselectable = range => {
    const cannot = element => getComputedStyle(element).userSelect === 'none';
    const changes = [];
    for (const element of elementsIn(range)) {
      if (getComputedStyle(element).visibility !== 'visible') continue;
      if (cannot(element)) changes.push([element, 'hidden']);
      else if (element.parentElement && cannot(element.parentElement)) changes.push([element, 'visible']);
    }
    const styles = changes.map(([element]) => element.getAttribute('style'));
    for (const [element, visibility] of changes) element.style.setProperty('visibility', visibility, 'important');
    return () => changes.forEach(([element], at) =>
        styles[at] === null ? element.removeAttribute('style') : element.setAttribute('style', styles[at]));
  };
  // The selection's text with the text of its pictures. Where a picture is, is read from the selection up to it,
  // which is put back as it was.
  const withPictures = (selection, whole) => {
    const {anchorNode, anchorOffset, focusNode, focusOffset} = selection;
    const shows = image =>
      image.alt && image.getClientRects().length && getComputedStyle(image).visibility === 'visible';
    const pictures = [...document.images].filter(image => whole.intersectsNode(image) && shows(image)).reverse();
    let text = String(selection);
    for (const picture of pictures) {
      const before = whole.cloneRange();
      before.setEndBefore(picture);
      selection.removeAllRanges();
      selection.addRange(before);
      const at = String(selection).length;
      text = text.slice(0, at) + picture.alt + text.slice(at);
    }
    if (pictures.length) selection.setBaseAndExtent(anchorNode, anchorOffset, focusNode, focusOffset);
    return text;
  };
  // The selection as the engine writes it, in a field too: with the text of its pictures, without what cannot be
  // selected, and no-break spaces as spaces.
  const selected = () => {
    const selection = getSelection();
    if (selection.rangeCount !== 1) return String(selection).replaceAll('\u00a0', ' ');
    const whole = selection.getRangeAt(0);
    const restore = hideUnselectable(whole);
    try {
      return withPictures(selection, whole).replaceAll('\u00a0', ' ');
    } finally {
      restore();
    }
  };
  // What the engine writes once the page has had the event: the page's own plain text where it cancelled the event
  // (none where it gave no data), else the selection.
  const copied = event => event.defaultPrevented ? event.clipboardData.getData('text/plain') : selected();
  // Told at once and again, where it changed, after the page's listeners of each node on the event's way, as far as
  // the page lets it go: the last word comes before the engine writes. An event that a script made writes nothing.
  const tell = event => {
    if (!event.isTrusted) return;
    let told = null;
    const update = () => {
      const text = copied(event);
      if (text !== told) log(secret + 'copying\n' + location.href + '\n' + (told = text));
    };
    const dispatched = new AbortController();
    for (const node of event.composedPath()) node.addEventListener(event.type, update, {signal: dispatched.signal});
    setTimeout(() => dispatched.abort());
    update();
  };
  const refuse = event => {
    event.preventDefault();
    event.stopImmediatePropagation();
  };
  const listen = () => ['copy', 'cut'].forEach(type => addEventListener(type, isOwn ? tell : refuse, true));
  listen();
  new MutationObserver(listen).observe(document, {childList: true});
})(%1))js";

}  // namespace

PageScripts ScriptsOfAPage(const QString& secret, const QString& userAgent, const QString& messagePrefix) {
  return {.page = QString(kPageScript)
                      .arg(JavaScriptString(secret), JavaScriptString(userAgent), JavaScriptString(messagePrefix)),
          .finger = QString(kFingerScript).arg(kDragSlop),
          .tap = QString(kTapScript).arg(JavaScriptString(secret), QString::number(kDragSlop)),
          .clipboard = QString(kClipboardScript).arg(JavaScriptString(secret))};
}

}  // namespace korvel::platform
