#pragma once

#include "articles/reader/article_view.h"
#include "contracts/articles.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/shared/one_at_a_time.h"

namespace korvel::articles {

// The comments' counts after the last switch, by their display numbers. The page goes on sending its first counts.
struct HomeArticleWebDetailsDialogModel {
  std::map<int, int> likeCounts;
  std::map<int, int> dislikeCounts;
};

// Shows an article that its opener has fetched. What the page can ask for is in page_messages.cpp.
class HomeArticleWebDetailsDialogPresenter
    : public DialogBasePresenter<HomeArticleWebDetailsDialogView, HomeArticleWebDetailsAddendum> {
 public:
  Task<> Initialized() override;

 private:
  using Self = HomeArticleWebDetailsDialogPresenter;

  const HomesArticleDetails& Article() const { return addendum->articleDetails; }
  void BindButtons();
  void LoadPage();
  Task<> RestoreLostPage();
  // Closes this dialog once `opening` has put another in its place.
  Task<> HandOver(Task<> opening);

  Task<> BackWebView();
  void OnHardExit();
  Task<> OnWriteComment();
  Task<> OnClickRemingerButton();
  Task<> OnOpenInBrowser();
  void OpenNativeShare() const;

  void OnClickElementInWebView(const QString& message);
  Task<> OpenNextArticle(QString id);
  Task<> OpenCommentsList();
  Task<> GetCommentsDetail(QString payload);
  Task<> OpenUserProfile(QString displayId);
  void OpenSetting();
  Task<> SwitchCommentLike(QString payload);
  Task<> SwitchCommentDislike(QString payload);
  Task<> SwitchArticleLike();
  Task<> SwitchFavorite();
  Task<> SendApplication(QString payload);
  Task<> SubmitAnswers(QString payload);
  void ReportFinishedReading() const;
  void FollowAppLink(const QString& link) const;
  Task<> ConfirmOutsideLink(QString url);
  void AttemptToLoadExternalURL(const QString& link) const;

  HomeArticleWebDetailsDialogModel model_;
  // Held by whatever may end with this dialog's closing.
  OneAtATime leaving_;
};

// Asks whether to open `url` in the browser, calling it `name` even when that is empty: an article's site is named as
// the server gave it. Anything but a web address is dropped without a question.
Task<bool> AskToOpenInBrowser(QString url, QString name);
// Opens a link of an article in the browser, tagged with its source. A link that would lead back to the app opens the
// app's store page.
void OpenArticleLink(const QString& url);

}  // namespace korvel::articles
