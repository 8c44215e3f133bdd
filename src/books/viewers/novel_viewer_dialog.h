#pragma once

#include "api/records/books.h"
#include "framework/shared/one_at_a_time.h"
#include "media/web/web_dialog_base.h"

namespace korvel::books {

// How the novel viewer shows a book's page.
WebView::Options NovelViewerOptions();

struct EpubWebViewDialogAddendum : IAddendum {
  EpubWebViewerRequestData result;
};

// A novel's chapter, which is a web page. Its links are not followed but come back as messages.
class EpubWebViewDialogView : public media::WebDialogBaseView {
  Q_OBJECT
  QML_ELEMENT

 public:
  void SetWebView(const QString& url);

 private:
  void WebViewOnLoaded() const;
};

class EpubWebViewDialogPresenter : public DialogBasePresenter<EpubWebViewDialogView, EpubWebViewDialogAddendum> {
 public:
  static constexpr auto WEBVIEW_NEXT_CHPTER_ID = "kvl://open/novel_viewer?id=";
  static constexpr auto WEBVIEW_COMMENT_CHPTER_ID = "kvl://open/comment?id=";
  static constexpr auto WEBVIEW_QUESTIONARY_CHPTER_ID = "kvl://open/browser?url=";

  Task<> Initialized() override;

 private:
  Task<> OnHockMessage(QString message);

  OneAtATime leaving_;
};

}  // namespace korvel::books
