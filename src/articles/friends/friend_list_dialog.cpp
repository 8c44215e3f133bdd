/*
 * Shows the followed users and the followers on two tabs, with a model and a pager for each tab
 * and a pair of counts shared by both. The dialog opens on the list that its addendum carries, and
 * the other is loaded when its tab is first shown. Fetched pages go through `Store`, which updates
 * counts, pager and model and then redraws both tabs. Follows made elsewhere and removed followers
 * are applied to the loaded models directly, with a reload only when the followed user is not
 * among them.
 */
#include "articles/friends/friend_list_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/friends.h"
#include "api/settings_store.h"
#include "articles/friends/friend_search_dialogs.h"
#include "contracts/articles.h"
#include "framework/scroll/header_operation.h"
#include "framework/scroll/scroll_view_utility.h"
#include "framework/shared/tabs.h"
#include "platform/text/text_table.h"

namespace korvel::articles {
namespace {

Task<FriendsGetListResultData> FetchPage(bool isFollower, int page) {
  using enum FriendsGetListFormData::LIST_TYPE;
  // The first page is asked for without a number.
  const FriendsGetListFormData form{.Type = isFollower ? FOLLOWER : FOLLOW, .Page = page > 1 ? page : 0};
  co_return (co_await Accepted(Api().Request<FriendsGetListRequestData>(ApiPaths::FriendsGetList, form))).result;
}

}  // namespace

// Fetches before opening, so the dialog starts with its first list at hand, and a failed request
// opens nothing.
Task<> OpenFriendListDialog() {
  const auto follows = co_await FriendListDialogPresenter::FetchFriendListAsync(false);
  co_await DialogManager::ChangeScreen<FriendListDialogPresenter>(follows);
}

void FriendListDialogView::Initialized() {
  snapScrollView->SetScrollAccFactor(kScrollAccFactor);
  BindTabs(snapScrollView, {followListTabButton, followerListTabButton}, [this](int) { AimHeaderOperation(); });
  // The header can be missing when a tab is bound, so the list is aimed again once the header has
  // been created. `AimHeaderOperation` does nothing until then.
  OnCreatedOperationHeader.Subscribe(this, &FriendListDialogView::AimHeaderOperation);
}

void FriendListDialogView::AimHeaderOperation() const {
  if (headerOperation) headerOperation->ChangeScrollRect(List(Tab())->scrollRect);
}

void FriendListDialogView::ShowTab(TAB_PAGE tab) const {
  snapScrollView->page = tab;
  snapScrollView->RefreshPage(false);
}

Ref<DynamicScrollRect> FriendListDialogView::List(TAB_PAGE tab) const {
  return tab == FOLLOW_LIST ? dynamicScrollFollowList : dynamicScrollFollowerList;
}

void FriendListDialogView::SetUpListView(TAB_PAGE tab, const FriendListModel& model) const {
  List(tab)->ExpandMaxItemCount(model.ListCount());
  (tab == FOLLOW_LIST ? followListIsEmpty : followerListIsEmpty)->setVisible(model.IsValid() && model.ListCount() == 0);
}

void FriendListDialogView::SetUpListCountInTabs(int followNum, int followerNum) const {
  followListTabButton->label->SetText(GetText("Friend-TabLabel-Follow-Format", FriendCountText(followNum)));
  followerListTabButton->label->SetText(GetText("Friend-TabLabel-Follower-Format", FriendCountText(followerNum)));
}

// Fills just one of the two results. `Initialized` tells from the empty one which tab to open.
Task<FriendListAddendum> FriendListDialogPresenter::FetchFriendListAsync(bool isFollower) {
  FriendListAddendum fetched;
  const auto page = co_await FetchPage(isFollower, 1);
  (isFollower ? fetched.followerListResult : fetched.followListResult) = page;
  co_return fetched;
}

Task<> FriendListDialogPresenter::Initialized() {
  for (const Tab tab : {FOLLOW_LIST, FOLLOWER_LIST}) {
    const auto list = view->List(tab);
    // The handlers are subscribed before the list is initialized, so rows made during that step
    // can already be bound.
    list->OnUpdateItemEvent.Subscribe(this, std::bind_front(&Self::BindRow, this, tab));
    list->OnReachedThresholdEvent.Subscribe(this, [this, tab] { LoadNextPage(tab); });
    list->Initialized();
  }
  RegisterClickListener(view->searchFriendButton, [] { DialogManager::ChangeScreen<FriendSearchDialogPresenter>(); });
  view->footer->OnClickCloseButton([this] { view->CloseAll(); });
  view->helpButton->Initialized(HelpType::MyPageHelp);
  // The event is static, which lets `FollowUpdate` reach an open dialog without knowing its
  // presenter.
  followUpdateCallback.Subscribe(view, std::bind_front(&Self::OnFollowUpdate, this));

  // The follower tab comes first only when its result is the sole one given. With both or neither,
  // the follow tab does, and with neither nothing is stored below.
  const Tab first = addendum->followListResult || !addendum->followerListResult ? FOLLOW_LIST : FOLLOWER_LIST;
  if (const auto& page = first == FOLLOW_LIST ? addendum->followListResult : addendum->followerListResult) {
    pagers_[first].Reset(1);
    Store(first, *page);
  }
  view->snapScrollView->OnPageChanged.Subscribe(this, &Self::OnTabChanged);
  // Comes after the first page is stored, so that a page change raised by this finds a loaded
  // model and sends no second request.
  view->ShowTab(first);
  co_return;
}

// Rows are recycled, so a row's texts and handlers are set anew for the user at `index`.
// `SetUpView` hides the follower button, so showing it has to come afterwards.
void FriendListDialogPresenter::BindRow(Tab tab, int index, const Ref<DynamicScrollItem>& item) {
  const FriendUserModel* user = models_[tab].GetDataByIndex(index);
  if (!user) return item->setVisible(false);
  const auto row = item.As<FriendListItem>();
  row->SetUpView(*user);
  if (tab == FOLLOWER_LIST) row->ShowFollowerCancelButton();
  row->OnClickedButtonEvent = [](const QString& displayId) { OpenUserComments(displayId); };
  row->OnClickedFollowerCancelButtonEvent = std::bind_front(&Self::OpenConfirmFollowerRemove, this);
}

// Each page carries both totals, so a page of either list corrects the labels of both tabs.
void FriendListDialogPresenter::Store(Tab tab, const FriendsGetListResultData& page) {
  followNum_ = page.follow_num;
  followerNum_ = page.follower_num;
  pagers_[tab].SetLastPage(page.max);
  models_[tab].SetModelData(page.users, page.souvenir_max);
  ShowLists();
}

void FriendListDialogPresenter::ShowLists() const {
  view->SetUpListCountInTabs(followNum_, followerNum_);
  for (const Tab tab : {FOLLOW_LIST, FOLLOWER_LIST}) view->SetUpListView(tab, models_[tab]);
}

// Clears and redraws before awaiting, so the old rows are not left on screen during the request.
Task<> FriendListDialogPresenter::Reload(Tab tab) {
  models_[tab].Clear();
  ScrollViewUtility::ScrollToTop(view->List(tab)->scrollRect);
  ShowLists();
  Store(tab, co_await pagers_[tab].Reload(std::bind_front(FetchPage, tab == FOLLOWER_LIST)));
}

Task<> FriendListDialogPresenter::LoadNextPage(Tab tab) {
  // Does nothing before the tab's first page is in, or while a request of either tab is running,
  // as both write the shared counts.
  if (!models_[tab].IsValid() || std::ranges::any_of(pagers_, &Pager::Busy)) co_return;
  Pager& pager = pagers_[tab];
  const auto page = co_await pager.Next(view->List(tab)->scrollRect, std::bind_front(FetchPage, tab == FOLLOWER_LIST));
  // A changed last page means that the list has grown or shrunk meanwhile, so page borders may
  // have shifted and adding this page could repeat or skip users. The tab is loaded again instead.
  if (pager.LastPageMoved(page.max)) {
    co_await Reload(tab);
  } else {
    Store(tab, page);
  }
}

Task<> FriendListDialogPresenter::OnTabChanged() {
  const Tab tab = view->Tab();
  // A loaded tab keeps its model when the user returns to it. The wait matters for the offer
  // below, which reads `followNum_`.
  if (!models_[tab].IsValid()) co_await Reload(tab);
  if (tab == FOLLOW_LIST) OfferWalkThrough();
}

void FriendListDialogPresenter::OfferWalkThrough() {
  if (followNum_ != 0 || SettingsStore::isOnDisplayFirstDescription(FirstDescriptionTypes::Friend)) return;
  // Checked last, so that a visit turned down by the conditions above does not use up the single
  // offer of this dialog.
  if (std::exchange(hasOfferedWalkThrough_, true)) return;
  view->OpenDialog([] { DialogManager::ChangeScreen<FriendWalkThroughPopupPresenter>(); });
}

// An unfollowed user stays in the model and is only flagged, so a later follow can clear the flag
// without a request. With 10 followed, an unfollow shows 9 and a new follow 10 again. A user
// missing from the loaded pages has no data to show, so the list is fetched anew.
Task<> FriendListDialogPresenter::OnFollowUpdate(QString displayId, bool isFollow) {
  SetStatus(FOLLOWER_LIST, displayId, isFollow ? FriendStatus::IsFriend : FriendStatus::Follower);
  if (FriendUserModel* followed = models_[FOLLOW_LIST].GetDataByDisplayId(displayId)) {
    followed->IsIgnore = !isFollow;
    followNum_ += isFollow ? 1 : -1;
    ShowLists();
  } else {
    co_await Reload(FOLLOW_LIST);
  }
}

// `displayId` is taken by value because it is needed after the question and the request. `user`
// points into the model, which may change during those waits, so it is read only before them.
Task<> FriendListDialogPresenter::OpenConfirmFollowerRemove(QString displayId) {
  const FriendUserModel* user = models_[FOLLOWER_LIST].GetDataByDisplayId(displayId);
  if (!user) co_return;
  const Question question{.title = GetText("Friend-FollowerCancelDialog-Title"),
                          .content = GetText("Friend-FollowerCancelDialog-Content-Format", user->ShownName()),
                          .yes = GetText("Friend-FollowerCancelDialog-ButtonLabel-Yes"),
                          .no = GetText("Friend-FollowerCancelDialog-ButtonLabel-No"),
                          .highlight = true,
                          .vertical = true,
                          .destroys = true};
  if (!co_await AskYesNo(question)) co_return;
  const FriendsCancelFormData form{.DisplayIds = {displayId}};
  co_await Accepted(Api().Request<FriendsCancelRequestData>(ApiPaths::FriendsCancelFollower, form));
  // Reached only once the request has been accepted; a refusal or a failure leaves both lists
  // untouched.
  OnFollowerRemove(displayId);
}

// The user leaves the followers but may still be followed, so their entry in the other list falls
// back from friend to `Follow`.
void FriendListDialogPresenter::OnFollowerRemove(const QString& displayId) {
  models_[FOLLOWER_LIST].RemoveData(displayId);
  SetStatus(FOLLOW_LIST, displayId, FriendStatus::Follow);
  --followerNum_;
  ShowLists();
}

// Ignores a user who is not in that model, and does not redraw; the callers do so through
// `ShowLists` or `Reload`.
void FriendListDialogPresenter::SetStatus(Tab tab, const QString& displayId, FriendStatus status) {
  if (FriendUserModel* user = models_[tab].GetDataByDisplayId(displayId)) user->FriendStatus = status;
}

}  // namespace korvel::articles
