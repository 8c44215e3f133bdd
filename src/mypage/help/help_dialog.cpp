/*
 * Connects the buttons of the help page to dialogs, web pages and contact addresses. The contact
 * and Tessils addresses go through OpenUrl, which drops what is not a contact address and asks the
 * user before it opens the rest. The other contacts are a web page shown inside the app: its links
 * are rewritten into messages, and those messages end in OpenUrl too.
 */
#include "mypage/help/help_dialog.h"

#include "api/api_request_manager.h"
#include "app/main_scene_model.h"
#include "contracts/media.h"
#include "contracts/mypage.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/services/help/support_pages.h"
#include "framework/shared/open_outside.h"
#include "platform/device/configuration.h"
#include "platform/device/opener.h"
#include "platform/text/text_table.h"
#include "platform/web/web_view.h"

namespace korvel::mypage {
namespace {

const AddressKey kTessilsSite("support.tessils-url", "/web/tessils");

// Needs at least one entry from SupportPages(), since `end() - 1` has to point at a last element.
// A, B, News becomes A, B, Tessils, News.
std::vector<SupportPage> Partners() {
  auto pages = SupportPages();
  // The news site stays last: its address may be the most general.
  pages.insert(pages.end() - 1, {kTessilsSite.Get(), "MyPageHelpTessilsTitle"});
  return pages;
}

// A contact list may also hold mail addresses and phone numbers.
bool IsContactAddress(const QString& url) {
  const QString scheme = QUrl(url).scheme();
  return UrlParameterUtility::IsValidURL(url) || scheme == "mailto" || scheme == "tel";
}

// Takes the address by value, because the coroutine still needs it after the user has answered. An
// address of another kind is dropped without a message.
Task<> OpenUrl(QString url) {
  if (!IsContactAddress(url)) co_return;
  const QString title = SupportPageTitle(url, Partners());
  if (co_await AskToOpen(OpenQuestion(url, title))) Opener::Open(url);
}

// Every link of the page then reaches the app as a message instead of being followed.
void OnWebViewLoad(const Ref<WebView>& webView, const QString& /*url*/) {
  // `link.href` yields the resolved address, so a relative link reaches the app as an absolute
  // one. The startsWith test keeps a second run from adding the prefix twice.
  webView->EvaluateJS(QString(R"(
    for (const link of document.querySelectorAll('a[href]')) {
      if (!link.href.startsWith(%1)) link.href = %1 + link.href;
    })")
                          .arg(JavaScriptString(WebView::kMessagePrefix)));
}

Task<> OpenOtherContacts() {
  const QString otherContactUrl = Api().Domain() + GetText("MyPageOtherContactURL");
  // A link to a spot on the same page, such as its own address plus "#top", contains that address
  // and is ignored. The address is captured by value because the handler outlives this call.
  const auto onWebViewHock = [otherContactUrl](const QString& message) {
    if (!message.contains(otherContactUrl)) OpenUrl(message);
  };
  return media::OpenWebViewDialog(
      {.url = otherContactUrl, .loadUrlAction = OnWebViewLoad, .hockMessageAction = onWebViewHock});
}

}  // namespace

Task<> OpenMyPageHelp() { return DialogManager::ChangeScreen<MyPageHelpPresenter>(); }

Task<> MyPageHelpPresenter::Initialized() {
  view->helpButton->Initialized(HelpType::MyPageHelp, HelpButton::Opens::Faq);
  view->CloseOnClick(view->footer->closeButton);
  view->faqButton->OnClickButton.Subscribe(this, [] { HelpButton::OpenFaqWebviewDialog(HelpType::None); });
  view->contactButton->OnClickButton.Subscribe(
      this, [] { OpenUrl(UrlParameterUtility::SetContactParamter(AppModel().LoggedInUser().pseudonym)); });
  view->requestButton->OnClickButton.Subscribe(this, &MyPageHelpPresenter::OpenRequestDialog);
  view->otherContactButton->OnClickButton.Subscribe(this, OpenOtherContacts);
  view->tessilsButton->OnClickButton.Subscribe(this, [] { OpenUrl(GetText("MyPageTessilsURL")); });
  view->beginnerButton->OnClickButton.Subscribe(this, &MyPageHelpPresenter::OpenBeginnersDialog);
  RegisterClickListener(view->copyUserIdButton, [] { CopyUserId(AppModel().LoggedInUser().pseudonym); });

  // Without loaded articles the beginner button stays hidden.
  const auto& feed = AppModel().HomesArticles();
  view->beginnerButton->setVisible(feed && feed->result.show_beginners);
  view->tessilsButton->setVisible(AppModel().EnableTessilsNote());
  co_return;
}

Task<> MyPageHelpPresenter::OpenRequestDialog() {
  view->footer->OnceIgnoreActiveCloseButton();
  // The namespace is needed: a bare OpenRequestDialog() would find this method and call itself
  // without end.
  return mypage::OpenRequestDialog();
}

Task<> MyPageHelpPresenter::OpenBeginnersDialog() {
  view->footer->ForeverIgnoreActiveCloseButton();
  return OpenBeginnerDialog();
}

}  // namespace korvel::mypage
