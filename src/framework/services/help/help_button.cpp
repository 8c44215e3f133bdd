/*
 * Opens a screen's help, either as the picture dialog or as the FAQ page in a web view. The FAQ
 * page gets a script after each load that turns links to support pages into messages. Those
 * messages come back here, and the user is asked before such a page opens outside the app.
 */
#include "framework/services/help/help_button.h"

#include "api/api_request_manager.h"
#include "app/main_scene_model.h"
#include "contracts/media.h"
#include "framework/services/help/common_help.h"
#include "framework/services/help/support_pages.h"
#include "framework/shared/open_outside.h"
#include "platform/device/system_services.h"
#include "platform/web/web_view.h"

namespace korvel::framework {
namespace {

void OnWebViewLoaded(const Ref<WebView>& webView, const QString& /*url*/) {
  webView->EvaluateJS(MarkSupportLinksScript());
}

void OnWebViewHock(const QString& message) {
  // An empty title means that the message is not the address of a known support page, and it is
  // then ignored.
  if (const QString title = SupportPageTitle(message); !title.isEmpty()) ConfirmOpenOutside(message, title);
}

}  // namespace

QString HelpPageAddress(const QString& page, HelpType type) {
  const auto& user = AppModel().User;
  // Without a signed-in user the parameter stays, with an empty value.
  const QString query =
      EncodeQuery({{"user_id", user ? user->display_id : QString()}, {"os", DeviceInfo::PlatformName()}});
  const auto section = HelpTypes::HelpTypeDictionary.find(type);
  // HelpType::None is in the dictionary with an empty title, so finding an entry is not enough.
  const bool hasSection = section != HelpTypes::HelpTypeDictionary.end() && !section->second.isEmpty();
  // The fragment has to follow the query: page, "?user_id=…&os=…", then "#List" and the section's
  // title.
  const QString url = page + '?' + query + (hasSection ? "#List" + section->second : QString());
  qDebug().noquote() << "WebviewURL:" + url;
  return url;
}

void HelpButton::Initialized(HelpType helpType, Opens opens) {
  helpType_ = helpType;
  opens_ = opens;
}

Task<> HelpButton::OpenCommonHelp() const {
  if (opens_ == Opens::Faq) return OpenFaqWebviewDialog(helpType_);
  return DialogManager::ChangeScreen<CommonHelpPresenter>({.HelpType = helpType_, .HelpImageId = helpImageId});
}

Task<> HelpButton::OpenFaqWebviewDialog(HelpType type) {
  // The path has no leading slash, so the domain must end in one.
  return media::OpenWebViewDialog({.url = HelpPageAddress(Api().Domain() + "accounts/faq", type),
                                   .loadUrlAction = OnWebViewLoaded,
                                   .hockMessageAction = OnWebViewHock,
                                   .isForceUndisplayCloseButton = true});
}

void HelpButton::OnCreated() { RegisterClickListener(button, this, &HelpButton::OpenCommonHelp); }

}  // namespace korvel::framework
