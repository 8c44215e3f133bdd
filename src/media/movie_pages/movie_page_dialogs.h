#pragma once

#include "contracts/media.h"
#include "media/web/web_dialog_base.h"

namespace korvel::media {

// How a movie's page and a partner's player show their HTML, with the headers that the server gives them.
WebView::Options MoviePageOptions(const QMap<QString, QString>& headers);
WebView::Options PartnerPlayerOptions(const QMap<QString, QString>& headers);

class MoviePlayerWebViewDialogView : public WebDialogBaseView {
  Q_OBJECT
  QML_ELEMENT
};

// A movie's page. It hides the other dialogs, and its links lead to other movies, to articles and out of the app.
class MoviePlayerWebViewDialogPresenter
    : public WebDialogBasePresenter<MoviePlayerWebViewDialogView, MoviePlayerWebViewDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void WebViewOnLoaded() const;
  void CheckIfYouTubePage(const QString& url);
  void OnHockMessage(const QString& message);
  void EnterFullScreen();
  void LeaveFullScreen();
  static Task<> OpenLinkInExternalBrowser(QString url);
  Task<> FetchArticleDetails(int articleId);
  Task<> FetchMoviePlayer(int movieId);
  Task<> BackWebView();

  bool hasOpenYouTube_ = false;
  // Set while the page is in full screen.
  std::optional<Lifetime> fullScreen_;
};

class TRVPWebViewDialogView : public WebDialogBaseView {
  Q_OBJECT
  QML_ELEMENT
};

// The partner platform's player page, which may link to a book.
class TRVPWebViewDialogPresenter
    : public WebDialogBasePresenter<TRVPWebViewDialogView, MoviePlayerWebViewDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  static Task<> OnHockMessage(QString message);
};

}  // namespace korvel::media
