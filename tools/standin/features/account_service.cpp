/*
 * Plays the account service with which a user signs in. The login page offers a few identities,
 * Authorize turns the chosen one into a code and sends the browser back with it, and Redeem trades
 * the code in for the identity. Register then links that identity to the caller's account, while
 * TakeOver gives out the guid of the account that already holds it. The remaining handlers change
 * the user's name and mark the account for deletion.
 */
#include "standin/text.h"
#include "standin/world.h"

// The account service's login, linking and taking over, and the changes that a user makes to the account.
namespace korvel::standin {
namespace {

// Who can sign in. "taken" belongs to another app account from the start; the others are free until they are linked.
const Fields kIdentities{
    {"free", "hikari（未連携のID）"}, {"taken", "subaru（連携済みのID）"}, {"unlinked", "nagi（未連携のID）"}};

// The identity is what HolderOf searches by and the links are what the user record shows, so the
// two are set together.
void Link(Json& account, const std::string& identity) {
  account["identity"] = identity;
  account["user"]["links"] = Json::array({"quov"});
}

Json& CreateVeteran() {
  Json& account = CreateAccount();
  // A copy, as the next line may overwrite the display id and pseudonym that are put back after
  // it.
  const Json own = account["user"];
  account["user"].update(OtherUsers()[0]);
  account["user"].update({{"display_id", own["display_id"]}, {"pseudonym", own["pseudonym"]}, {"name", "スバル"}});
  account.update({{"is_tutorial", false},
                  {"terms_version", Setting("terms_version")},
                  {"consents", Json::array({{{"consent_type", 1}, {"consent_flg", true}}})}});
  Link(account, "taken");
  return account;
}

// Creates the holder of "taken" when first asked for it. Linking stores the identity on that
// account, so later calls find it rather than make another. For other identities null means that
// nobody holds them.
Json* HolderOf(const std::string& identity) {
  Json* holder = FindAccount("identity", identity);
  return holder || identity != "taken" ? holder : &CreateVeteran();
}

Reply LoginPage(Call& call) {
  call.Text("client_id");
  std::string body = "<p>ログインするIDを選んでください。</p>";
  for (const auto& [identity, name] : kIdentities) {
    // The address to return to sits inside another query, so it is encoded to keep its own
    // separators from ending it.
    body += Fill(R"(<a class="button" id="{}" href="/account/authorize?identity={}&amp;redirect_uri={}">{}</a>)",
                 identity, identity, UrlEncode(call.Text("redirect_uri")), name);
  }
  body += Fill(R"(<a class="button quiet" id="cancel" href="{}?reason=cancel">ログインせずに戻る</a>)",
               Escape(call.Text("backto")));
  return Html(Layout("ミレスソルヴァID ログイン", body));
}

Json& Codes() { return Saved("login_codes", Json::object()); }

Reply Authorize(Call& call) {
  // Redeem leaves used codes in the object with a null value, so its size keeps growing and no
  // number comes twice: code1, code2 and so on.
  const std::string code = Fill("code{}", Codes().size() + 1);
  Codes()[code] = call.Text("identity");
  return Redirect(Fill("{}?code={}&state=signed-in", call.Text("redirect_uri"), code));
}

// A code works once.
std::string Redeem(const Call& call) {
  const auto entry = Codes().find(call.Text("code"));
  if (entry == Codes().end() || entry->is_null()) throw Refusal{100};
  return std::exchange(*entry, nullptr);
}

Json Profile(const Json& account) {
  Json profile;
  for (const char* key : {"name", "pseudonym", "rank_url", "rank_name", "master_badge_name", "master_badge_url",
                          "master_award_name1", "master_award_name2", "master_conjunction_text"}) {
    profile[key] = account["user"][key];
  }
  return profile;
}

Json Register(Call& call) {
  const std::string identity = Redeem(call);
  // An identity that the caller already holds passes. The code is spent by now, even if this
  // refuses.
  if (const Json* holder = HolderOf(identity); holder && holder != call.account) throw Refusal{108, Profile(*holder)};
  Link(call.Account(), identity);
  call.Report("link");
  // Linking keeps the app's session.
  Json result = Profile(call.Account());
  result["access_token"] = call.Account()["token"];
  return result;
}

Json TakeOver(Call& call) {
  const Json* holder = HolderOf(Redeem(call));
  if (!holder) throw Refusal{110};
  return {{"guid", (*holder)["guid"]}};
}

const Feature kAccountService([] {
  Route("/account/login.html", LoginPage);
  Route("/account/authorize", Authorize);
  for (const std::string page : {"link", "take_over", "cancel"}) {
    Page("/web/accounts/quov_" + page, "ミレスソルヴァID", "<p>アプリに戻ります。</p>");
  }
  Api("/accounts/quovRegister", Register);
  Api("/accounts/takeOver", TakeOver);

  // `server set linked consented` (or `undecided`, for one without consents) links whoever logs in.
  Switch("linked", "");
  OnAction([](Call& call, const std::string& action) {
    if (action != "login" || Setting("linked") == "" || !call.User()["links"].empty()) return;
    Link(call.Account(), "own");
    if (Setting("linked") == "undecided") return;
    call.Account()["consents"] = Json::array({{{"consent_type", 1}, {"consent_flg", true}}});
  });
});

Json ChangeName(Call& call) {
  const std::string name = call.Text("name");
  if (Setting("name_blocked")) throw Refusal{119};
  if (name.find("禁止") != std::string::npos) throw Refusal{115};
  call.User()["name"] = name;
  call.Report("change_name");
  return {{"message", "ニックネームを変更しました。"}};
}

const Feature kAccountChanges([] {
  Switch("name_blocked", false);
  Api("/users/changeName", ChangeName);
  Api("/accounts/deleteRequest", [](Call& call) {
    // AccountToLogIn in accounts.cpp tests for this flag and refuses the login with code 124.
    call.Account()["delete_requested"] = true;
    return Json::object();
  });
});

}  // namespace
}  // namespace korvel::standin
