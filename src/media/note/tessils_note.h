#pragma once

#include "contracts/media.h"
#include "framework/screens/base_scene_presenter.h"
#include "media/web/web_frame.h"

namespace korvel::media {

// How the note site's view shows it, as the partner's app does.
WebView::Options NoteSiteOptions();

// The note page's own bar, in place of the app's footer.
class TessilsNoteFooter : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, backButton)
  TEMPLATE_FIELD(Button, forwardButton)
  TEMPLATE_FIELD(Button, closeButton)
  TEMPLATE_FIELD(Button, browserButton)
  // They colour the two arrows, which take taps either way.
  VIEW_STATE(bool, canGoBack, false)
  VIEW_STATE(bool, canGoForward, false)
  VIEW_STATE(qreal, barScale, 1)

 public:
  using Node::Node;

  void ButtonResize(qreal scale) { barScale = scale; }
  // These three work as the dialog footer's do.
  void SetActiveCloseButton(bool isActive);
  void OnceIgnoreActiveCloseButton() { onceIgnore_ = true; }
  void ForeverIgnoreActiveCloseButton() { foreverIgnore_ = true; }

 private:
  bool onceIgnore_ = false;
  bool foreverIgnore_ = false;
};

// Asks before the note page is closed.
class TessilsNoteCloseMessage : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, closeButton)
  TEMPLATE_FIELD(Button, cancelButton)

 public:
  using Node::Node;

  void Show() { setVisible(true); }
  void Hide() { setVisible(false); }
};

class TessilsNoteView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(TessilsNoteFooter, footer)
  TEMPLATE_FIELD(WebFrame, webViewBody)
  TEMPLATE_FIELD(TessilsNoteCloseMessage, closeMessage)

 public:
  using BaseSceneView::BaseSceneView;

  void Initialized() override;
  void SetURL(const QString& url);
  // Loads the opening address into a new web view, which replaces the earlier one.
  void SetWebView() const;
  void ShowWebView() const { webViewBody->setVisible(true); }
  void HideWebView() const { webViewBody->setVisible(false); }

 protected:
  void OnCreated() override;

 private:
  QString url_;
};

// The note site, as one of the main pages.
class TessilsNotePresenter : public BaseScenePresenter<TessilsNoteView, TessilsNoteAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void OnFooterCloseButton() const;
  void OnClickedCloseMessageCancelButton() const;
  static Task<> OnClickedCloseMessageCloseButton();

  // The address that last finished loading.
  QString currentUrl_;
};

}  // namespace korvel::media
