#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace korvel::platform {

// Addresses are judged by their parsed scheme and host, never by a substring.

// The address, when it is an absolute http or https address with a host.
std::optional<QUrl> ParseWebUrl(const QString& url);
inline bool IsWebUrl(const QString& url) { return ParseWebUrl(url).has_value(); }

// Whether the web address's host is `domain` or lies below it. `domain` is a host name, or an address whose host is
// meant; an empty one matches nothing.
bool IsOnDomain(const QString& url, const QString& domain);
// Whether both are web addresses with one scheme, host and port.
bool IsSameOrigin(const QString& url, const QString& other);
// Whether `url` has the origin of `base` and begins with it.
bool IsUnder(const QString& url, const QString& base);

// The one way out of the app for an address. A refused address is logged and gives false.
struct Opener {
  // Hands a web address to the system's browser, "mailto:" and "tel:" to their programs and "market://details" to the
  // store.
  static bool Open(const QString& url);
  // Shows a web address in a browser tab over the app.
  static bool OpenCustomTab(const QString& url);
};

}  // namespace korvel::platform
