/*
 * Holds the data of the account and tutorial answers as plain structs. Each struct lists its
 * members again in `JSON_FIELDS`, so a new member has to be added in both places. An `ApiAnswer`
 * alias then names the type that a call asks for, and calls without data of their own share
 * `NoResponseResultData`. The login answer is the largest; its consent entries have the same type
 * as those of the tutorial agreement result.
 */
#pragma once

#include "api/records/common.h"

// Answers of the "/accounts/" and "/tutorials/" calls.
namespace korvel::api {

// No alias wraps it and no other struct here contains it. `exp` is text, so it needs converting
// before any comparison as a number.
struct UpdateToken {
  QString exp;
  JSON_FIELDS(UpdateToken, exp)
};

struct AccountsRefreshTokenResultData {
  static AccountsRefreshTokenResultData Sample();

  QString access_token;
  JSON_FIELDS(AccountsRefreshTokenResultData, access_token)
};
using AccountsRefreshTokenRequestData = ApiAnswer<AccountsRefreshTokenResultData>;

struct AccountsQUOVRegisterResultData {
  static AccountsQUOVRegisterResultData Sample();

  QString access_token;
  QString name;
  QString pseudonym;
  QString rank_url;
  QString rank_name;
  QString master_badge_name;
  QString master_badge_url;
  QString master_award_name1;
  QString master_award_name2;
  QString master_conjunction_text;
  JSON_FIELDS(AccountsQUOVRegisterResultData, access_token, name, pseudonym, rank_url, rank_name, master_badge_name,
              master_badge_url, master_award_name1, master_award_name2, master_conjunction_text)
};
using AccountsQUOVRegisterRequestData = ApiAnswer<AccountsQUOVRegisterResultData>;

using AccountsDeleteResultData = NoResponseResultData;
using AccountsDeleteRequestData = ApiAnswer<AccountsDeleteResultData>;

struct TitleImageResultData {
  QString title_image;
  QString logo_image;
  QString color;
  // Nothing here sorts by it: `title_images` keeps the order in which it was filled.
  int priority = 0;
  JSON_FIELDS(TitleImageResultData, title_image, logo_image, color, priority)
};

struct AccountsGetAppVersionResultData {
  QString app_ver;
  bool show_android = false;
  QString android_info;
  bool show_ios = false;
  QString ios_info;
  std::vector<TitleImageResultData> title_images;
  JSON_FIELDS(AccountsGetAppVersionResultData, app_ver, show_android, android_info, show_ios, ios_info, title_images)
};
using AccountsGetAppVersionRequestData = ApiAnswer<AccountsGetAppVersionResultData>;

struct AccountsLoginContentData {
  int consent_type = 0;
  bool consent_flg = false;
  JSON_FIELDS(AccountsLoginContentData, consent_type, consent_flg)
};

struct AccountsLoginResultData {
  // The consent module has not been answered.
  bool is_not_determined_module() const { return consents.empty(); }
  // Looks at the user's links, not at `consents`: with one link and no consents it is true, and so
  // is `is_not_determined_module`. `user` must not be null when it is called.
  bool is_consents_enabled() const { return !user->links.empty(); }
  bool is_any_consent_module() const;
  static AccountsLoginResultData Sample();

  QString guid;
  QString access_token;
  QString pseudonym;
  // Starts as an empty object rather than null, so a fresh result can be asked about links at
  // once. Copies of the result share this one user.
  std::shared_ptr<UserModel> user = std::make_shared<UserModel>();
  bool is_birthday_entered = false;
  bool is_tutorial = false;  // The first-run tutorial is not finished.
  bool is_quov_linked = false;
  std::vector<AccountsLoginContentData> consents;
  // Both versions are text; as plain strings "1.10.0" would come before "1.9.0", so an ordering
  // has to compare them part by part.
  QString under_app_ver;  // The lowest version that the server accepts.
  QString app_ver;
  QString master_term_of_service_version;
  QString user_term_of_service_version;
  int range_correction = 0;  // Metres added to every check-in spot's radius.
  bool show_android = false;
  QString android_info;
  bool show_ios = false;
  QString ios_info;
  int login_count = 0;
  QString tessils_url;
  QString request_detail;
  QString request_placeholder;
  JSON_FIELDS(AccountsLoginResultData, guid, access_token, pseudonym, user, is_birthday_entered, is_tutorial,
              is_quov_linked, consents, under_app_ver, app_ver, master_term_of_service_version,
              user_term_of_service_version, range_correction, show_android, android_info, show_ios, ios_info,
              login_count, tessils_url, request_detail, request_placeholder)
};
using AccountsLoginRequestData = ApiAnswer<AccountsLoginResultData>;

using AccountsApplicationResultData = NoResponseResultData;
using AccountsApplicationRequestData = ApiAnswer<AccountsApplicationResultData>;

struct AccountsTakeOverResultData {
  // Brings no access token; of the answers here, only the login one carries a guid and a token
  // together.
  QString guid;
  JSON_FIELDS(AccountsTakeOverResultData, guid)
};
using AccountsTakeOverRequestData = ApiAnswer<AccountsTakeOverResultData>;

struct TutorialsAgreementResultData {
  static TutorialsAgreementResultData Sample();

  QString url;
  JSON_FIELDS(TutorialsAgreementResultData, url)
};
using TutorialsAgreementRequestData = ApiAnswer<TutorialsAgreementResultData>;

struct TutorialsAgreementResultResultData {
  std::vector<AccountsLoginContentData> consents;
  JSON_FIELDS(TutorialsAgreementResultResultData, consents)
};
using TutorialsAgreementResultRequestData = ApiAnswer<TutorialsAgreementResultResultData>;

using TutorialsRecommendResultData = NoResponseResultData;
using TutorialsRecommendRequestData = ApiAnswer<TutorialsRecommendResultData>;

}  // namespace korvel::api
