#pragma once

#include "api/bodies/homes.h"
#include "api/records/common.h"
#include "framework/screens/addendum.h"

// The article reader, comments and the community.
namespace korvel::articles {

// An entry of `DialogManager::articleDetailHistory` too.
struct HomeArticleWebDetailsAddendum : IAddendum {
  HomesArticleDetails articleDetails;
  int articleId = 0;
  // Shows the row or card that opened the article as read. It may hold a `Ref` that is gone by then.
  Action markVisited;
  bool scrollToComments = false;
  // The page's scroll position to restore; 0 means none.
  int returnScrollY = 0;
  // Runs when the dialog closes, but not when all dialogs are cleared.
  Action closeAction;
};
Task<> OpenArticle(std::shared_ptr<HomeArticleWebDetailsAddendum> addendum);
// Fetches an article that its dialog is to show; fails when the server refuses, which the user has then been told.
Task<HomesArticleDetails> FetchArticleToOpen(HomesGetArticleDetailsFormData form);
// Fetches an article into `addendum`, whose details and id need not be set, and opens it. False when the server
// refuses, which the user has then been told.
Task<bool> FetchAndOpenArticle(HomesGetArticleDetailsFormData form, HomeArticleWebDetailsAddendum addendum = {});

// Fetches and opens a user's activity page; an empty id means the own one. `onBackAction` is awaited by its back
// button, which with `returnArticleId` also opens that article again. False when that account is withdrawn, which the
// user has then been told.
Task<bool> OpenUserComments(QString displayId = {}, AsyncAction onBackAction = {},
                            std::optional<int> returnArticleId = {});

// Fetches the followed users and opens the friend lists.
Task<> OpenFriendListDialog();

}  // namespace korvel::articles
