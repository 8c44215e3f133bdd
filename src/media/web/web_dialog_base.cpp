#include "media/web/web_dialog_base.h"

namespace korvel::media {

void WebDialogBaseView::OnCreated() {
  EachFrame([this] {
    if (footer) footer->SetActiveCloseButton(webViewBody->CanGoBack() || DialogManager::Instance().Count() > 1);
  });
}

void WebDialogBaseView::SetActiveFooter(bool active) {
  hasFooter_ = active;
  footer->setVisible(active);
  LayoutNow(this);
}

void WebDialogBaseView::ForeverHideCloseButton() {
  footer->SetActiveCloseButton(false);
  footer->ForeverIgnoreActiveCloseButton();
}

void WebDialogBaseView::CloseAtAddresses(QStringList texts) {
  webViewBody->OnPageLoaded.Subscribe(this, [this, texts = std::move(texts)](const QString& url) {
    if (std::ranges::any_of(texts, [&](const QString& text) { return url.contains(text); })) Close();
  });
}

void WebDialogBaseView::OnFooterBackAction() {
  if (!webViewBody->GoBack()) Close();
}

}  // namespace korvel::media
