#pragma once

#include "api/records/homes.h"
#include "api/records/questionnaire.h"
#include "framework/screens/addendum.h"
#include "platform/scene/node.h"

namespace korvel::home {

// What one opening of the home screen does besides the feed: the article that a notification leads to, the account's
// notification settings, and the chain of popups.
class HomeOpening : public Pinned {
 public:
  // The chain ends with `screen`.
  HomeOpening(const Ref<Node>& screen, std::vector<InfoPopups> infoPopups)
      : screen_(screen), infoPopups_(std::move(infoPopups)) {}

  // Follows the link of the push notification that opened the app. Without one, it restores the account's notification
  // settings and starts the chain.
  Task<> InitPushService();
  // Registers the reminders that the server does not know, and opens the article of the one that opened the app.
  Task<> InitNotificationService();

 protected:
  // Opens a notification's article, and sees to it that the chain starts when that has closed.
  virtual Task<bool> FetchArticleDetails(int articleId);
  virtual Task<> OpenWithoutLink();
  // Tells the usage log which push opened the app. The feed does not wait for it.
  virtual Task<> ReportPushOpened(QString pushId);
  // Held while the rank-reset notice or the questionnaire opens.
  virtual ScopeGuard CoverNotice() const { return {}; }

  static Task<> RestoreNotifications();
  // The chain. It runs at most once.
  Task<> PreExecuteForHome();

 private:
  Task<bool> FollowLinkPart(QString part);
  Task<> ExecuteRankReset(StartQuestionnaireRequestData response);
  Task<> ExecuteQuestionnaire(StartQuestionnaireRequestData response);
  Task<> ExecuteInfoPopup();

  Ref<Node> screen_;
  std::vector<InfoPopups> infoPopups_;
  bool hasChainStarted_ = false;
};

}  // namespace korvel::home
