/*
 * Pairs view names with actions that open the bookmark, comment, friend and walk-through views; a
 * suffix after the slash names another state of the same view. Actions that need data await it
 * first and hand it to the presenter, while the rest open their dialog directly. Nothing is opened
 * until an action from the table is called.
 */
#include "app/main_scene_model.h"
#include "articles/bookmarks/bookmark_list_dialog.h"
#include "articles/friends/friend_list_dialog.h"
#include "articles/friends/friend_search_dialogs.h"
#include "contracts/articles.h"
#include "drive/samples.h"

namespace korvel::drive {
namespace {

using namespace articles;

// Of the stand-in's users: one with many comments, and one with none.
constexpr auto kCommenter = "100007919";
constexpr auto kSilentUser = "200000003";

Task<> ShowBookmarks() {
  const Articles articles = co_await FetchBookmarks();
  DialogManager::ChangeScreen<UserFavoriteArticleListDialogPresenter>({.articles = articles});
}

Task<> ShowFollowers() {
  const auto followers = co_await FriendListDialogPresenter::FetchFriendListAsync(true);
  DialogManager::ChangeScreen<FriendListDialogPresenter>(followers);
}

Task<> ShowWalkThroughWithPicture() {
  // Created here instead of inside ChangeScreen, so that its view can still be reached once the
  // switch is done.
  const auto presenter = std::make_shared<FriendWalkThroughPopupPresenter>();
  co_await DialogManager::ChangeScreen(presenter, nullptr);
  presenter->view->SetImage(AppModel().User->rank_url);
}

const Samples kSamples{
    {"UserCommentsView", [] { return OpenUserComments(); }},
    {"UserCommentsView/other", [] { return OpenUserComments(kCommenter); }},
    {"UserCommentsView/empty", [] { return OpenUserComments(kSilentUser); }},
    {"UserFavoriteArticleListDialogView", ShowBookmarks},
    {"UserFavoriteArticleListDialogView/empty",
     [] {
       // An empty addendum carries no articles, so no bookmarks are requested for this state.
       return DialogManager::ChangeScreen<UserFavoriteArticleListDialogPresenter>(UserFavoriteArticleListAddendum{});
     }},
    {"FriendListDialogView", OpenFriendListDialog},
    {"FriendListDialogView/followers", ShowFollowers},
    {"FriendSearchDialogView", [] { return DialogManager::ChangeScreen<FriendSearchDialogPresenter>(); }},
    {"FriendWalkThroughPopupView", [] { return DialogManager::ChangeScreen<FriendWalkThroughPopupPresenter>(); }},
    {"FriendWalkThroughPopupView/picture", ShowWalkThroughWithPicture},
};

}  // namespace
}  // namespace korvel::drive
