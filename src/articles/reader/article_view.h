#pragma once

#include "framework/dialogs/dialog_base_view.h"
#include "media/web/web_frame.h"
#include "platform/ui/label_button.h"

namespace korvel::articles {

// How the article's view shows its HTML or its publisher's page.
WebView::Options ArticlePageOptions();

// What a page reports when it scrolls or is touched: "y height viewport", in its own pixels.
struct PagePosition {
  static std::optional<PagePosition> Parse(const QString& report);

  int y = 0;
  int height = 0;
  int viewport = 0;
};

// An article's page, between a header that slides away while the reader scrolls down and a footer that stays.
class HomeArticleWebDetailsDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::media::WebFrame, webArea)
  TEMPLATE_FIELD(LabelButton, openBrowserButton)
  TEMPLATE_FIELD(LabelButton, commentCountButton)
  TEMPLATE_FIELD(DefaultButton, reminderButton)
  TEMPLATE_FIELD(DefaultButton, shareButton)
  TEMPLATE_FIELD(LabelButton, writeCommentButton)
  // 0 while the header shows, 1 when it has slid away.
  VIEW_STATE(qreal, headerSlide, 0)
  // Whether the close button leads to the home screen or to the archive.
  VIEW_STATE(bool, closesToHome, true)

 public:
  void Initialized() override;

  void SetCommentCount(int count);
  void SetWriteCommentEnabled(bool isEnabled, bool isNotBody, bool isComment);
  void SetButtonTextOpenBrowser(const QString& text);
  void SetFooterButtonCloseDialog(bool isHome) { closesToHome = isHome; }
  // Keeps the close button as it is while the dialog that replaces this one opens.
  void OnceIgnoreActiveCloseButton() { onceIgnore_ = true; }

  // Shows `html`, or the page at `url`, in a new web view. The answers given to an earlier page are given again.
  void LoadWebView(const QString& html, const QString& url, bool shouldLoadHTMLBody) const;
  void DestroyWebView() const { webArea->DestroyWebView(); }
  bool HasWebView() const { return static_cast<bool>(webArea->CurrentWebView()); }
  // Where the page starts. The comments win over a position.
  void SetStartOnComments(bool isOn) { startOnComments_ = isOn; }
  void setupStartOnReturnScrollY(int scrollY) { returnScrollY_ = scrollY; }

  void OnWebViewScroll(const QString& report);
  // The position to come back to, or 0.
  int OnWebViewTap(const QString& report);

  // The answers to the page. A switch takes the count from before it, and gives the new one.
  int SwitchLike(bool isAddLike, int displayCommentListNumber, int likeCount);
  int SwitchDislike(bool isAddDislike, int displayCommentListNumber, int dislikeCount);
  int SwitchArticleLike(bool isLike, int likeCount);
  void SwitchArticleFavorite(bool isFavorite);
  void SubmitInvitation(bool isCancel);
  void SubmitAnswers();
  void ScrollForCommentArea() const;

  // The page's messages, and the addresses that it tries to load.
  Event<QString> OnPageMessage;

 private:
  void SetActiveCloseButton(bool isActive);
  void WebViewOnLoaded() const;
  void Answer(const QString& script);
  Task<> SlideHeader(bool show);

  QStringList answers_;
  bool startOnComments_ = false;
  int returnScrollY_ = 0;
  bool isHeaderShown_ = true;
  bool isSliding_ = false;
  double prevNormalizeScroll_ = 0;
  bool onceIgnore_ = false;
};

}  // namespace korvel::articles
