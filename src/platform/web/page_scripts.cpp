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
// drag is none), or a key that activates what has the focus (Enter, Space) and types nothing into it. A press is told
// as it begins too, since a page may answer it before it ends. A frame tells the top document's own copy of this
// script, which only a document of the top's origin can reach, so that the app hears it in order with all that the
// top document tells. Such a frame tells of each entry that it adds too, which the tap before it has made, and which is
// no step. An event that a script made is no tap. A frame that the page writes itself (about:blank) runs no copy of
// this script, and the document around it hears it instead, from its first load on; a document opened anew has lost
// the listeners, and has them again.
constexpr auto kTapScript = R"js(((secret, slop) => {
  const log = console.log;
  if (window === top) {
    Object.defineProperty(window, secret, {value: kind => log(secret + kind + '\n' + location.href + '\n')});
  }
  // Marks each window that a copy of this script runs in.
  const mark = secret + 'taps';
  Object.defineProperty(window, mark, {value: true});
  const tell = kind => {
    try {
      top[secret](kind);
    } catch {}
  };
  const activated = ['button', 'checkbox', 'color', 'file', 'image', 'radio', 'reset', 'submit'];
  const typesInto = (node, key) => node.isContentEditable || node.localName === 'textarea' ||
    (key === ' ' && node.localName === 'input' && !activated.includes(node.type));
  // The listeners that hear `view`, this document's window or that of a frame of its origin that runs no copy of this
  // script, each with what it listens on: made once, so that adding them again adds nothing.
  const listenersOf = view => {
    // A frame that runs a copy of its own by now, that copy hears.
    const heard = handler => event =>
      event.isTrusted && (view === window || !Object.hasOwn(view, mark)) && handler(event);
    let press = null;
    // A press ends as a tap or as none.
    const end = kind => {
      if (press) tell(kind);
      press = null;
    };
    const onWindow = [
      ['pointerdown', event => {
        end('dragged');
        if (!event.isPrimary || event.button !== 0) return;
        press = event;
        tell('pressed');
      }],
      ['pointermove', event => {
        if (press && Math.hypot(event.clientX - press.clientX, event.clientY - press.clientY) > slop) end('dragged');
      }],
      ['pointercancel', () => end('dragged')],
      ['pointerup', () => end('tapped')],
      ['keydown', event => {
        const {key, isComposing} = event;
        const activates = (key === 'Enter' || key === ' ') && !isComposing;
        if (activates && !typesInto(event.composedPath()[0], key)) tell('tapped');
      }],
    ];
    const listeners = onWindow.map(([type, handler]) => [() => view, type, heard(handler)]);
    if (view !== top) {
      const navigated = event => event.navigationType === 'push' && tell('framed');
      listeners.push([() => view.navigation, 'navigate', heard(navigated)]);
    }
    // A frame that runs no copy of this script is heard as it loads.
    listeners.push([() => view.document, 'load', event => {
      try {
        const frame = event.target.contentWindow;
        if (frame && !Object.hasOwn(frame, mark) && frame.document) hear(frame);
      } catch {}
    }]);
    return listeners;
  };
  const listeners = new WeakMap();
  // The documents that are heard again once they are opened anew.
  const observed = new WeakSet();
  const hear = view => {
    if (!listeners.has(view)) listeners.set(view, listenersOf(view));
    for (const [target, type, listener] of listeners.get(view)) target()?.addEventListener(type, listener, true);
    if (observed.has(view.document)) return;
    observed.add(view.document);
    new MutationObserver(() => hear(view)).observe(view.document, {childList: true});
  };
  hear(window);
})(%1, %2))js";

}  // namespace

PageScripts ScriptsOfAPage(const QString& secret, const QString& userAgent, const QString& messagePrefix) {
  return {.page = QString(kPageScript)
                      .arg(JavaScriptString(secret), JavaScriptString(userAgent), JavaScriptString(messagePrefix)),
          .finger = QString(kFingerScript).arg(kDragSlop),
          .tap = QString(kTapScript).arg(JavaScriptString(secret), QString::number(kDragSlop))};
}

}  // namespace korvel::platform
