/*
 * Adds query parameters to links and builds the contact and account-deletion addresses, which
 * carry the user id encrypted. Both form addresses take the same path: the id is encrypted under a
 * key derived from the current time, a random number and the form's own settings, and the result
 * is written out as query fields.
 */
#include "framework/device/url_parameter_utility.h"

#include <QRandomGenerator>

#include "platform/content/crypto.h"
#include "platform/device/configuration.h"
#include "platform/device/opener.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"

namespace korvel::framework {
namespace {

// Shared with the operator's forms. The defaults suit the stand-in server only.
const ConfigKey<QString> kContactKey("forms.contact-key", "standinform");
const ConfigKey<QString> kContactSalt("forms.contact-salt", "StandInContactSalt01");
const ConfigKey<QString> kDeletionSalt("forms.deletion-salt", "stand_in_account_removal");
const ConfigKey<QString> kDeletionLink("forms.deletion-link", "deleteaccount");
const ConfigKey<QString> kServiceId("forms.service-id", "korvel_yupo_app");

constexpr int kKeyIterations = 1000;
constexpr int kKeyBytes = 32;
constexpr int kVectorBytes = 16;

QString Reversed(QString text) {
  std::ranges::reverse(text);
  return text;
}

QString UserQuery(const UrlParameterUtility::EncryptedUser& user) {
  return Format("&user_id={0}&dt={1}&tm={2}&rid={3}", user.uid, user.dt, user.tm, user.rid);
}

}  // namespace

QString UrlParameterUtility::SetParameter(const QString& baseUrl, bool isSetKYAParamter,
                                          const Parameters& addParameters) {
  // The additional parameters are skipped as well in this case.
  if (baseUrl.contains("utm_source")) return baseUrl;
  // The query must come before the fragment, so the fragment is cut off here and put back at the
  // end: "page?a=1#top" becomes "page?a=1&utm_source=kya#top".
  QString address = baseUrl.section('#', 0, 0);
  const QString fragment = baseUrl.mid(address.size());
  const auto append = [&address](const QString& key, const QString& value) {
    address += (address.contains('?') ? '&' : '?') + key + '=' + value;
  };
  if (isSetKYAParamter) append("utm_source", "kya");
  for (const auto& [key, value] : addParameters) append(key, value);
  return address + fragment;
}

bool UrlParameterUtility::IsValidURL(const QString& url) { return IsWebUrl(url); }

UrlParameterUtility::EncryptedUser UrlParameterUtility::ContanctParamterEncrypt(const QString& appUserId,
                                                                                const QString& commonKey,
                                                                                const QString& saltStr) {
  // The clock is read once, so that the password and the dt and tm fields cannot fall on different
  // minutes.
  const DateTime now = WallClock::Now();
  // Ranges from 0 to 9999 and is padded to four digits: 42 becomes "0042".
  const QString rid = ToText(QRandomGenerator::system()->bounded(10'000), "0000");
  // The order and the reversals are part of the format the form's server must repeat. At 14:05
  // "mmHH" gives "0514", which is reversed to "4150".
  const QString password = Reversed(now.ToString("mmHH")) + rid + Reversed(now.ToString("MMyyyydd")) + commonKey;
  const QByteArray key = Pbkdf2HmacSha1(password.toUtf8(), saltStr.toUtf8(), kKeyIterations, kKeyBytes);
  const QByteArray vector = RandomBytes(kVectorBytes);
  const QByteArray cipher = EncryptAes256Cbc(appUserId.toUtf8().toBase64(), key, vector);
  // After the salt come 32 hex digits for the 16 raw bytes of the vector, then the hex of the
  // ciphertext's Base64 text.
  const QString uid = saltStr + QString::fromLatin1((vector + cipher.toBase64()).toHex().toUpper());
  return {uid, now.ToString("yyyyMMdd"), now.ToString("HHmm"), rid};
}

QString UrlParameterUtility::SetContactParamter(const QString& userId) {
  // UserQuery starts with '&', so the address in the text table must already hold a '?'.
  return GetText("ContactURL-Android") +
         UserQuery(ContanctParamterEncrypt(userId, kContactKey.Get(), kContactSalt.Get()));
}

QString UrlParameterUtility::SetDeleteAccountParameter(const QString& userId) {
  return Format("{0}?direct={1}&link={2}{3}&lang=jpn", GetText("DeleteAccount-ServiceUrl"), kServiceId.Get(),
                kDeletionLink.Get(), UserQuery(ContanctParamterEncrypt(userId, {}, kDeletionSalt.Get())));
}

}  // namespace korvel::framework
