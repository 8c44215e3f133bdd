/*
 * Shows one of the server's popups and carries out what its type asks for when the user confirms.
 * Both ways out first record whether the popup may come again, then part: confirming follows the
 * link or moves to a page, while dismissing closes the dialog and asks for the next popup. Links
 * are checked before use, and one that does not fit its type leads nowhere.
 */
#include "footer/popups/popup_dialog.h"

#include "api/kpi_log_service.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "contracts/articles.h"
#include "contracts/media.h"
#include "footer/popups/popup_utility.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/device/web_links.h"
#include "framework/pages/swipable_pages_controller.h"
#include "framework/services/url_texture_cache_service.h"
#include "platform/device/opener.h"
#include "platform/text/format.h"

namespace korvel::footer {
namespace {

using Transition = KPIUtility::TransitionType;

// Stands for a link that is not a number. The lowest integer is used so that 0 and -1 still count
// as parsed values.
constexpr int kNoId = std::numeric_limits<int>::min();

int GetParsedIDFromLink(const Popups& popup) { return ParseInt(popup.link).value_or(kNoId); }

// An empty link means the note's front page.
void OpenNote(const QString& link) {
  const auto pages = Main().SwipePagesController();
  // An unusable link returns before the stored address or the existing page is touched.
  if (!pages || !(link.isEmpty() || IsWebUrl(link))) return;
  // Set before the page is deleted and moved to, so the address is in place when the new page
  // fetches.
  AppModel().TessilsNoteForceUrl = link;
  // Only a fetch reads the address, so a page that was built before must go.
  pages->DeletePage(ScreenName::TessilsNote);
  pages->TryMoveToPage(ScreenName::TessilsNote);
}

// An address that is not a web URL is neither opened nor reported. The report carries the same
// address that was opened.
void OpenWebLink(Transition kind, const QString& url, const std::function<void(const QString&)>& open) {
  if (!IsWebUrl(url)) return;
  open(url);
  KPIUtility::ReportKPITransition(kind, KPIUtility::kNoPage, url);
}

}  // namespace

// A pop-up without a picture shows the app's stand-in in its place, so that it never reads as an empty card.
void PopUpDialogView::SetImageUrl(const QString& path) const {
  if (path.isEmpty()) {
    announcementImage->SetImage({});
    return;
  }
  ShowServerPicture(announcementImage, path);
}

Task<> PopUpDialogPresenter::Initialized() {
  const Popups& popup = addendum->PopupResultData;
  view->SetImageUrl(popup.img);
  // A popup whose type is negative has no confirm button and can only be closed.
  view->SetConfirmButton(static_cast<int>(popup.type) >= 0);
  RegisterClickListener(view->confirmButton, this, &PopUpDialogPresenter::Confirm);
  RegisterClickListener(view->closeButton, this, &PopUpDialogPresenter::Dismiss);
  co_return;
}

void PopUpDialogPresenter::RecordAnswer() const {
  // The toggle is inverted because on means "never again".
  PopupUtility::Ensure().RecordJsonAnswer(!view->toggle->IsOn(), addendum->PopupResultData);
}

void PopUpDialogPresenter::Confirm() const {
  // The answer is read from the toggle, so it is taken while the dialog is still open.
  RecordAnswer();
  ScreenTransition(addendum->PopupResultData);
  view->Close();
}

// The answer is recorded before the next popup is asked for.
void PopUpDialogPresenter::Dismiss() const {
  RecordAnswer();
  view->Close();
  PopupUtility::Ensure().OpenPopup();
}

// Only the web view and the browser get the link with the added parameter; the note, the custom
// tab and the article work from the link as the server sent it. A type without a case does
// nothing, and the dialog still closes.
void PopUpDialogPresenter::ScreenTransition(const Popups& popup) const {
  const QString tagged = UrlParameterUtility::SetParameter(popup.link);
  switch (popup.type) {
    case OnClickType::OpenMovie:
      Main().TryMoveToPage(ScreenName::MovieList);
      break;
    case OnClickType::OpenHome:
      Main().TryMoveToPage(ScreenName::Home);
      break;
    case OnClickType::GoSceneArchive:
      Main().TryMoveToPage(ScreenName::Archive);
      break;
    case OnClickType::OpenTessilsNote:
      OpenNote(popup.link);
      break;
    case OnClickType::OpenTool:
      PopupOpeners::OpenCheckin();
      break;
    case OnClickType::OpenMissionList:
      PopupOpeners::OpenMission();
      break;
    case OnClickType::OpenNotification:
      PopupOpeners::OpenNotification(popup);
      break;
    case OnClickType::OpenArticle:
      OpenArticle(popup);
      break;
    case OnClickType::OpenInWebView:
      OpenWebLink(Transition::PopupLink, tagged, [](const QString& url) { media::OpenWebViewDialog({.url = url}); });
      break;
    case OnClickType::OpenInWebBrowser:
      OpenWebLink(Transition::PopupOutsideLink, tagged, Opener::Open);
      break;
    case OnClickType::OpenInCustomTag:
      OpenWebLink(Transition::PopupCustomLink, popup.link, LanchWebUrl::OpenUrl);
      break;
    default:
      break;
  }
}

// The link holds the article's number: "123" opens article 123, and text that is no number opens
// nothing.
void PopUpDialogPresenter::OpenArticle(const Popups& popup) const {
  const int id = GetParsedIDFromLink(popup);
  if (id != kNoId) articles::FetchAndOpenArticle({.ArticleId = id, .ClickArea = ClickArea()});
}

}  // namespace korvel::footer
