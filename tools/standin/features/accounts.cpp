/*
 * Answers the app's start: the version notice with its title pictures, the login and the location
 * archive. A login finds the account for the given guid or creates one, stores it in the call, and
 * replies with fields of the account, settings and a renewed token. Its "loc" header carries a
 * digest of the archive that the file route serves.
 */
#include "standin/frame/frame.h"
#include "standin/world.h"

namespace korvel::standin {
namespace {

// Yields a header row without any places until ProvideLocationMaster replaces it.
std::function<std::string()> locationTable = [] { return "id,tag,latitude,longitude,radius,geo_area_id\n"; };

// Both the digest and the served file come from here, so the same table has to give the same bytes
// each time, or the two would not match.
std::string LocationArchive() { return Zip({{"LocationMaster.csv", locationTable()}}); }

Json UpdateNotice() {
  const std::string info = "新しいバージョンを公開しました。\n・表示を速くしました\n・軽微な不具合を修正しました";
  return {{"app_ver", Setting("app_ver")},
          {"show_android", Setting("show_android")},
          {"android_info", info},
          {"show_ios", false},
          {"ios_info", info}};
}

Json TitleImage(int seed, const std::string& colour, int priority) {
  return {{"title_image", PicturePath({Art::Poster, seed, 750, 1334})},
          {"logo_image", PicturePath({Art::Logo, seed, 640, 280, "KORVEL"})},
          {"color", colour},
          {"priority", priority}};
}

Json AppVersion(Call&) {
  Json result = UpdateNotice();
  // Keeps the key in the reply, with an empty list, when the switch is off.
  result["title_images"] = Json::array();
  if (Setting("title_images")) {
    result["title_images"] = {TitleImage(0, "#101B3A", 2), TitleImage(3, "#241638", 2), TitleImage(11, "#0E2A33", 1)};
  }
  return result;
}

Json& AccountToLogIn(const Call& call) {
  for (const char* required : {"os", "os_ver", "app_ver", "device_id", "ad_id"}) call.Text(required);
  // A request without a guid gets a new account, while a guid that nobody has is refused with 111.
  Json* account = call.Has("guid") ? FindAccount("guid", call.Text("guid")) : &CreateAccount();
  if (!account) throw Refusal{111, {{"message", "アカウントが見つかりません。"}}};
  if (Setting("locked")) throw Refusal{106, {{"message", "このアカウントは利用を停止されています。"}}};
  if (account->value("delete_requested", false)) throw Refusal{124, {{"message", "退会の手続き中です。"}}};
  return *account;
}

Json Login(Call& call) {
  Json& account = AccountToLogIn(call);
  // Has to come before call.User() below, since the request arrived without an account of its own.
  call.account = &account;
  account["login_count"] = account["login_count"].get<int>() + 1;
  call.User()["app_ver"] = Setting("app_ver");
  call.replyHeaders.emplace_back("loc", Digest("MD5", LocationArchive()));
  // The reply is put together after this report, so that a link or consents added to the account
  // in answer to the login already show in it.
  call.Report("login");

  Json result = UpdateNotice();
  for (const char* key : {"guid", "user", "is_tutorial", "is_birthday_entered", "consents", "login_count"}) {
    result[key] = account[key];
  }
  result.update({{"access_token", RenewToken(account)},
                 {"pseudonym", call.User()["pseudonym"]},
                 {"is_quov_linked", !call.User()["links"].empty()},
                 {"under_app_ver", Setting("under_app_ver")},
                 {"master_term_of_service_version", Setting("terms_version")},
                 {"user_term_of_service_version", account["terms_version"]},
                 {"range_correction", Setting("range_correction")},
                 {"tessils_url", Setting("note") ? Url("/web/note/") : ""}});
  // Empty texts leave the request form with its own.
  const bool explains = Setting("request_detail");
  result["request_detail"] = explains ? "アプリへのご意見・ご要望をお寄せください。個別の返信は行っておりません。" : "";
  result["request_placeholder"] = explains ? "ご意見・ご要望を入力してください" : "";
  return result;
}

const Feature kAccounts([] {
  Switch("account", "new");
  Switch("app_ver", "1.0.0");
  Switch("under_app_ver", "1.0.0");
  Switch("terms_version", "1.0.0");
  Switch("show_android", false);
  Switch("title_images", true);
  Switch("locked", false);
  Switch("note", false);
  Switch("request_detail", false);
  Switch("range_correction", 0);

  OpenApi("/accounts/getAppVersion", AppVersion);
  OpenApi("/accounts/login", Login);
  Api("/accounts/accessToken", [](Call& call) -> Json { return {{"access_token", call.Account()["token"]}}; });
  File("/cdn/orvix-api/LocationMaster.zip", LocationArchive);
});

}  // namespace

// Takes effect with the next archive, as the table is asked for anew whenever one is built. An
// empty function would throw at that point, not here.
void ProvideLocationMaster(std::function<std::string()> table) { locationTable = std::move(table); }

}  // namespace korvel::standin
