/*
 * Decides which addresses may leave the app and passes those on, to the system or, for store
 * pages, to a sheet that says there is no store. `ParseWebUrl` is the base of the web checks: the
 * comparisons of domain, origin and path work on its result, so an address that it rejects matches
 * nothing.
 */
#include "platform/device/opener.h"

#include <QDesktopServices>

#include "platform/device/device_sheet.h"
#include "platform/device/device_state.h"

namespace korvel::platform {
namespace {

using detail::DeviceState;

// The address itself stays out of the log: it may carry a token.
bool Refuse(const QString& url) {
  DeviceState::Current().Note("refused " + url);
  qInfo("An address with the scheme \"%s\" was not opened", qUtf8Printable(QUrl(url).scheme()));
  return false;
}

bool HandOver(const QString& where, const QString& asWritten, const QUrl& url) {
  DeviceState& state = DeviceState::Current();
  state.Note(where + ' ' + asWritten);
  qInfo("An address was handed to the %s", qUtf8Printable(where));
  // An isolated run reports success without opening anything.
  if (state.options.isolated) return true;
  if (url.scheme() != "market") return QDesktopServices::openUrl(url);
  DeviceSheet::Ask(
      {.icon = "shop", .title = "ストア", .message = "この端末ではストアを利用できません。", .choices = {"閉じる"}});
  return true;
}

int Port(const QUrl& url) { return url.port(url.scheme() == "https" ? 443 : 80); }

}  // namespace

std::optional<QUrl> ParseWebUrl(const QString& url) {
  const QUrl parsed(url.trimmed());
  // An address without a scheme, such as "example.com/a", parses as a bare path and fails here for
  // want of a host.
  if (!parsed.isValid() || parsed.host().isEmpty()) return std::nullopt;
  if (parsed.scheme() != "http" && parsed.scheme() != "https") return std::nullopt;
  // Browsers end the host at a backslash, so they would disagree about which host this is.
  if (parsed.userInfo(QUrl::FullyEncoded).contains("%5C")) return std::nullopt;
  return parsed;
}

bool IsOnDomain(const QString& url, const QString& domain) {
  const auto address = ParseWebUrl(url);
  // A bare name gets a scheme only so that it parses as a host; the schemes are not compared.
  const auto site = ParseWebUrl(domain.contains("://") ? domain : "https://" + domain.trimmed());
  // The added dot keeps "notexample.com" from passing as a part of "example.com".
  return address && site && (address->host() == site->host() || address->host().endsWith('.' + site->host()));
}

bool IsSameOrigin(const QString& url, const QString& other) {
  const auto first = ParseWebUrl(url);
  const auto second = ParseWebUrl(other);
  return first && second && first->scheme() == second->scheme() && first->host() == second->host() &&
         Port(*first) == Port(*second);
}

bool IsUnder(const QString& url, const QString& base) {
  const auto resolved = [](const QString& text) {
    // Dot segments are resolved first, so "/a/../b" counts as "/b" and not as below "/a".
    // Dereferencing relies on `IsSameOrigin` having parsed both addresses before this is called.
    return ParseWebUrl(text)->toString(QUrl::NormalizePathSegments | QUrl::RemoveScheme | QUrl::RemoveAuthority);
  };
  return IsSameOrigin(url, base) && resolved(url).startsWith(resolved(base));
}

bool Opener::Open(const QString& url) {
  const QUrl parsed(url.trimmed());
  const bool isContact = (parsed.scheme() == "mailto" || parsed.scheme() == "tel") && !parsed.path().isEmpty();
  const bool isStorePage = parsed.scheme() == "market" && parsed.host() == "details";
  return IsWebUrl(url) || isContact || isStorePage ? HandOver("browser", url, parsed) : Refuse(url);
}

bool Opener::OpenCustomTab(const QString& url) {
  const auto parsed = ParseWebUrl(url);
  return parsed ? HandOver("tab", url, *parsed) : Refuse(url);
}

}  // namespace korvel::platform
