#pragma once

#include <vector>

#include "framework/base.h"

namespace korvel::framework {

// Tags outbound links, and builds the links to the operator's web forms.
struct UrlParameterUtility {
  using Parameters = std::vector<std::pair<QString, QString>>;

  // What a form's server needs to recover the user id.
  struct EncryptedUser {
    QString uid;
    QString dt;
    QString tm;
    QString rid;
  };

  // Adds the app's campaign source if asked to, then the pairs, unescaped. An address that already names a source is
  // left as it is.
  static QString SetParameter(const QString& baseUrl, bool isSetKYAParamter = true,
                              const Parameters& addParameters = {});
  // Whether it is an absolute http or https address.
  static bool IsValidURL(const QString& url);

  static EncryptedUser ContanctParamterEncrypt(const QString& appUserId, const QString& commonKey,
                                               const QString& saltStr);
  // The address of the contact form.
  static QString SetContactParamter(const QString& userId);
  // The address of the account-deletion form.
  static QString SetDeleteAccountParameter(const QString& userId);
};

}  // namespace korvel::framework
