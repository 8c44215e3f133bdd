/*
 * Opens the account service's login page in a web view and turns the address it returns to into a
 * link or a take-over. SignIn shows the page and waits for a LoginReturn, whose code then goes to
 * RegisterLink or TakeOver to be posted to the server. LinkAccount and SignInAndTakeOver join the
 * two halves. LoginAddress builds the return addresses from kReturnPaths and ReadLoginReturn
 * recognises them by the same map, so a changed path stays consistent on both sides.
 */
#include "start/account/account_link.h"

#include "api/api_request_manager.h"
#include "api/bodies/accounts.h"
#include "api/settings_store.h"
#include "app/main_scene_presenter.h"
#include "contracts/media.h"
#include "platform/device/configuration.h"
#include "platform/device/opener.h"
#include "platform/text/text_table.h"
#include "platform/web/web_view.h"
#include "start/account/account_dialogs.h"
#include "start/routing.h"

namespace korvel::start {
namespace {

const AddressKey kLoginPage("account.login-url", "/account/login.html");
constexpr auto kClientId = "fg_korvel_yupo_app";

// The paths have no leading slash and are appended directly to the domain, which therefore has to
// end in one.
const std::map<ReturnPage, QString> kReturnPaths{{ReturnPage::Link, "accounts/quov_link"},
                                                 {ReturnPage::TakeOver, "accounts/quov_take_over"},
                                                 {ReturnPage::Cancel, "accounts/quov_cancel"}};

// The browser closes at any address that holds a return page's path, so the slashes must be escaped too.
QString LoginAddress(ReturnPage redirect) {
  // In the query, accounts/quov_link becomes accounts%2Fquov_link, so the login address itself
  // never looks like a return page.
  const auto escaped = [](ReturnPage page) {
    return QString::fromLatin1(QUrl::toPercentEncoding(Api().Domain() + kReturnPaths.at(page)));
  };
  return Format("{0}?client_id={1}&redirect_uri={2}&backto={3}", kLoginPage.Get(), kClientId, escaped(redirect),
                escaped(ReturnPage::Cancel));
}

// The browser's hook holds the only source, so the task is cancelled when the browser goes without a return.
Task<LoginReturn> ShowLoginPage(ReturnPage redirect) {
  const TaskSource<LoginReturn> source;
  // The hook captures a copy of the source, through which the task completes after this function
  // has returned. Addresses that ReadLoginReturn does not recognise leave it waiting.
  const auto OnLoadQUOVSettingURL = [source](const Ref<WebView>&, const QString& url) {
    if (const auto returned = ReadLoginReturn(url, Api().Domain())) source.SetResult(*returned);
  };
  media::OpenWebViewDialog({.url = LoginAddress(redirect), .loadUrlAction = OnLoadQUOVSettingURL});
  return source.GetTask();
}

void OfferTakeOver(TakeOverOffer offer, const AccountsQUOVRegisterResultData& holder) {
  if (offer == TakeOverOffer::Confirmation) {
    DialogManager::ChangeScreen<MyPageQUOVLinkConfirmDialogPresneter>();
    return;
  }
  DialogManager::ChangeScreen<QUOVLinkUserDataDialogPresneter>({.Name = holder.name,
                                                                .Pseudonym = holder.pseudonym,
                                                                .RankName = holder.rank_name,
                                                                .Award1 = holder.master_award_name1,
                                                                .Award2 = holder.master_award_name2,
                                                                .AwardConjunction = holder.master_conjunction_text,
                                                                .BadgeUrl = holder.master_badge_url});
}

}  // namespace

// Compares whole paths without their queries: if the root's path is /, only /accounts/quov_link is
// the link page, and /accounts/quov_link/x is not.
std::optional<LoginReturn> ReadLoginReturn(const QString& url, const QString& webRoot) {
  const QUrl loaded(url);
  // This comes before the page is known, so even the cancel page counts only when it has a query.
  if (!loaded.hasQuery() || !IsSameOrigin(url, webRoot)) return std::nullopt;
  for (const auto& [page, path] : kReturnPaths) {
    if (loaded.path() != QUrl(webRoot + path).path()) continue;
    if (page == ReturnPage::Cancel) return LoginReturn{page, {}};
    // Without a code the loop runs on, but the other entries have different paths, so the result
    // is none.
    if (const auto code = CodeOfReturnLink(url)) return LoginReturn{page, *code};
  }
  return std::nullopt;
}

// The page that comes back can differ from the one asked for, because the hook accepts any entry
// of kReturnPaths. Callers must check the page before they use the code.
Task<LoginReturn> SignIn(ReturnPage redirect) {
  const LoginReturn returned = co_await ShowLoginPage(redirect);
  if (returned.page != ReturnPage::Cancel) co_return returned;
  OpenMessageDialog({.title = GetText("StartTakeOverCancelTitle"), .content = GetText("StartTakeOverCancelMessage")});
  // Throwing ends the awaiting callers too, so none of them has to handle the cancel page.
  throw Cancelled();
}

Task<bool> RegisterLink(QString code, std::function<void(const AccountsQUOVRegisterResultData&)> offerTakeOver) {
  const auto answer = co_await Api().Request<AccountsQUOVRegisterRequestData>(
      ApiPaths::AccountsQUOVRegister, AccountsQUOVRegisterFormData{.Code = code});
  // Making the offer does not end the method. The check below still decides the result, and any
  // status other than 0 gives false without a message from here.
  if (answer.result_status == ApiResultStatus::ALREADY_LINKED_QUOV) offerTakeOver(answer.result);
  if (answer.result_status != 0) co_return false;
  co_await ShowMessage(GetText("StartQUOVLinkSuccessTitle"), GetText("StartQUOVLinkSuccessMessage"));
  co_return true;
}

Task<bool> LinkAccount(TakeOverOffer offer, Action beforeOffer) {
  const LoginReturn returned = co_await SignIn(ReturnPage::Link);
  // A return on the take-over page is dropped here, and its code is not used.
  if (returned.page != ReturnPage::Link) co_return false;
  // beforeOffer runs only if another app account already holds the link, just before the dialog
  // opens.
  const bool linked = co_await RegisterLink(returned.code, [offer, beforeOffer](const auto& holder) {
    Invoke(beforeOffer);
    OfferTakeOver(offer, holder);
  });
  // Only once the user has read the message; the start flow's own link screen moves on instead.
  if (linked) Account().is_quov_linked = true;
  co_return linked;
}

Task<> TakeOver(QString code, TakeOverOptions options) {
  const auto answer = co_await Api().Request<AccountsTakeOverRequestData>(ApiPaths::AccountsTakeOver,
                                                                          AccountsTakeOverFormData{.Code = code});
  // When explainsMissingLink is off, this status gets the general failure message below.
  if (answer.result_status == ApiResultStatus::QUOV_NOT_EXIST && options.explainsMissingLink) {
    co_return co_await DialogManager::ChangeScreen<QUOVLinkErrorDialogPresenter>();
  }
  // Storing an empty guid would lose the user's own account.
  if (answer.result_status != 0 || answer.result.guid.isEmpty()) {
    co_return co_await ShowError(GetText("StartTakeOverFailedTitle"), GetText("StartTakeOverFailedMessage"));
  }
  // The success message is awaited first, so the stored account changes only once the user has
  // closed it.
  co_await ShowMessage(GetText("StartTakeOverSuccessTitle"), GetText("StartTakeOverSuccessMessage"));
  // The guid must be stored before the scene changes, because the start scene is to run as the new
  // account.
  SettingsStore::SetAccount(answer.result.guid);
  if (options.forgetsHome) Main().resetSceneArrivedHome();
  Main().ChangeScene(ScreenName::Start);
}

Task<> SignInAndTakeOver(TakeOverOptions options) {
  const LoginReturn returned = co_await SignIn(ReturnPage::TakeOver);
  if (returned.page == ReturnPage::TakeOver) co_await TakeOver(returned.code, options);
}

}  // namespace korvel::start
