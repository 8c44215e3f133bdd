#include "platform/web/page_scripts.h"

#include "platform/text/format.h"

namespace korvel::platform {
namespace {

// Runs in the top document before its own scripts. A console line reaches the app at once and in order, and needs no
// channel that a frame could open too. The engine loads no bridge link and does not say who started a page change, so
// the links that this document follows are heard here: its "navigate" event comes for the changes that it or a document
// of its own origin starts, never for a foreign frame's. A link that opens a window has no such event, so `open` and
// the links aimed at a window are watched, which no foreign frame can reach either. Whether the user acted for what it
// tells, the app knows from its own input (`PageHistory`).
constexpr auto kPageScript = R"js(((secret, userAgent, scheme) => {
  if (window !== top) return;
  const log = console.log;
  const send = (kind, text) => log(secret + kind + '\n' + location.href + '\n' + text);
  Object.defineProperty(window, 'AppBridge', {value: Object.freeze({call: text => send('message', text)})});
  if (userAgent) Object.defineProperty(navigator, 'userAgent', {value: userAgent});
  document.addEventListener('DOMContentLoaded', () => send('parsed', ''));
  // The window's listeners, which the page erases by opening its document anew, are added again then, by nothing that
  // the page can have replaced by then.
  const apply = Reflect.apply;
  const listen = EventTarget.prototype.addEventListener;
  const listeners = [];
  const on = (...listener) => {
    listeners.push(listener);
    apply(listen, window, listener);
  };
  new MutationObserver(() => {
    for (let at = 0; at < listeners.length; ++at) apply(listen, window, listeners[at]);
  }).observe(document, {childList: true});
  on('appbridgepaint', () => {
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
  on('click', event => {
    const isLink = node => node instanceof HTMLAnchorElement || node instanceof HTMLAreaElement;
    const link = event.composedPath().find(isLink);
    if (!link || !opensWindow(link)) return;
    if (!link.href.startsWith(scheme)) announce(link.href);
    // Decided once the page's own handlers have had the click.
    setTimeout(() => event.defaultPrevented || hear(link.href));
  }, true);
  on('submit', event => {
    const form = event.target;
    if (!(form instanceof HTMLFormElement) || !opensWindow(form)) return;
    const address = new Address(form.action);
    if (form.method !== 'post') address.search = new URLSearchParams(new FormData(form, event.submitter));
    announce(address.href);
  }, true);
})(%1, %2, %3))js";

}  // namespace

QString ScriptOfAPage(const QString& secret, const QString& userAgent, const QString& messagePrefix) {
  return QString(kPageScript)
      .arg(JavaScriptString(secret), JavaScriptString(userAgent), JavaScriptString(messagePrefix));
}

}  // namespace korvel::platform
