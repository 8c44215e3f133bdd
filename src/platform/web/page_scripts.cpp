#include "platform/web/page_scripts.h"

#include "platform/text/format.h"
#include "platform/web/page_copies.h"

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
// no step. An event that a script made is no tap.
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
  // A press ends as a tap or as none.
  const end = kind => {
    if (press) tell(kind);
    press = null;
  };
  on(window, 'pointerdown', event => {
    end('dragged');
    if (!event.isPrimary || event.button !== 0) return;
    press = event;
    tell('pressed');
  });
  on(window, 'pointermove', event => {
    if (press && Math.hypot(event.clientX - press.clientX, event.clientY - press.clientY) > slop) end('dragged');
  });
  on(window, 'pointercancel', () => end('dragged'));
  on(window, 'pointerup', () => end('tapped'));
  const activated = ['button', 'checkbox', 'color', 'file', 'image', 'radio', 'reset', 'submit'];
  const typesInto = (node, key) => node.isContentEditable || node instanceof HTMLTextAreaElement ||
    (key === ' ' && node instanceof HTMLInputElement && !activated.includes(node.type));
  on(window, 'keydown', event => {
    const {key, isComposing} = event;
    if ((key === 'Enter' || key === ' ') && !isComposing && !typesInto(event.composedPath()[0], key)) tell('tapped');
  });
  if (window !== top) on(window.navigation, 'navigate', event => event.navigationType === 'push' && tell('framed'));
})(%1, %2))js";

}  // namespace

PageScripts ScriptsOfAPage(const QString& secret, const QString& userAgent, const QString& messagePrefix) {
  return {.page = QString(kPageScript)
                      .arg(JavaScriptString(secret), JavaScriptString(userAgent), JavaScriptString(messagePrefix)),
          .finger = QString(kFingerScript).arg(kDragSlop),
          .tap = QString(kTapScript).arg(JavaScriptString(secret), QString::number(kDragSlop)),
          .clipboard = CopyScript(secret)};
}

}  // namespace korvel::platform
