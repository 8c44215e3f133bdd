#include "media/note/tessils_note.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "app/main_scene_presenter.h"
#include "framework/pages/swipable_pages_controller.h"
#include "framework/services/red_mark_manager.h"
#include "platform/device/opener.h"

namespace korvel::media {

Task<> OpenTessilsNote(std::shared_ptr<TessilsNoteAddendum> addendum) {
  return Main().ChangeScreen<TessilsNotePresenter>(std::move(addendum));
}

void RestartTessilsNote(const Ref<Item>& view) {
  const auto note = view.As<TessilsNoteView>();
  note->Initialized();
  note->SetWebView();
}

void TessilsNoteFooter::SetActiveCloseButton(bool isActive) {
  if (!std::exchange(onceIgnore_, false) && !foreverIgnore_) closeButton->setVisible(isActive);
}

void TessilsNoteView::OnCreated() {
  EachFrame([this] {
    footer->canGoBack = webViewBody->CanGoBack();
    footer->canGoForward = webViewBody->CanGoForward();
  });
}

void TessilsNoteView::Initialized() {
  footer->SetActiveCloseButton(true);
  footer->ButtonResize(Main().GetNavigationsScale());
}

void TessilsNoteView::SetURL(const QString& url) {
  url_ = url;
  webViewBody->ScrollToAnchorOf(url);
}

WebView::Options NoteSiteOptions() {
  return {.reveal = WebView::Reveal::WhenLoaded,
          .userAgent = "korvel-yupo/" + ApiRequestManager::AppVersion() + "/Android"};
}

void TessilsNoteView::SetWebView() const { webViewBody->LoadUrl(url_, NoteSiteOptions()); }

Task<> TessilsNotePresenter::Initialized() {
  const TessilsNoteFooter& footer = *view->footer;
  RegisterClickListener(footer.backButton, view->webViewBody.Get(), &WebFrame::GoBack);
  RegisterClickListener(footer.forwardButton, view->webViewBody.Get(), &WebFrame::GoForward);
  RegisterClickListener(footer.browserButton, this, [this] { Opener::Open(currentUrl_); });
  RegisterClickListener(footer.closeButton, this, &TessilsNotePresenter::OnFooterCloseButton);
  RegisterClickListener(view->closeMessage->cancelButton, this,
                        &TessilsNotePresenter::OnClickedCloseMessageCancelButton);
  RegisterClickListener(view->closeMessage->closeButton, OnClickedCloseMessageCloseButton);
  if (!HasAddendum()) co_return;

  currentUrl_ = addendum->url;
  view->webViewBody->OnPageLoaded.Subscribe(this, [this](const QString& url) { currentUrl_ = url; });
  view->SetURL(addendum->url);
  view->SetWebView();

  Main().SetFooterTessilsNoteNew(false);
  co_await Api().Request<NoResponseRequestData>(
      ApiPaths::UsersCheckedUserRedMarks,
      UsersCheckedUserRedMarksFormData{.Ids = {static_cast<int>(RedMarkType::TessilsNoteNew)}});
}

void TessilsNotePresenter::OnFooterCloseButton() const {
  view->HideWebView();
  view->closeMessage->Show();
}

void TessilsNotePresenter::OnClickedCloseMessageCancelButton() const {
  view->closeMessage->Hide();
  view->ShowWebView();
}

Task<> TessilsNotePresenter::OnClickedCloseMessageCloseButton() {
  Main().SwipePagesController()->DeletePage(ScreenName::TessilsNote);
  return Main().TryMoveToPage(ScreenName::Home);
}

}  // namespace korvel::media
