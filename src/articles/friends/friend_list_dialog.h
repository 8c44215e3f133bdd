#pragma once

#include <array>

#include "articles/friends/friend_list_model.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/scroll/snap_scroll_views.h"
#include "framework/services/help/help_button.h"
#include "framework/shared/pager.h"
#include "platform/ui/label_button.h"

namespace korvel::articles {

// The first page of one of the lists, on whose tab the dialog opens.
struct FriendListAddendum : IAddendum {
  std::optional<FriendsGetListResultData> followListResult;
  std::optional<FriendsGetListResultData> followerListResult;
};

class FriendListDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(DefaultButton, searchFriendButton)
  TEMPLATE_FIELD(BaseSnapScrollView, snapScrollView)
  TEMPLATE_FIELD(LabelButton, followListTabButton)
  TEMPLATE_FIELD(LabelButton, followerListTabButton)
  TEMPLATE_FIELD(DynamicScrollRect, dynamicScrollFollowList)
  TEMPLATE_FIELD(DynamicScrollRect, dynamicScrollFollowerList)
  TEMPLATE_FIELD(QQuickItem, followListIsEmpty)
  TEMPLATE_FIELD(QQuickItem, followerListIsEmpty)

 public:
  enum TAB_PAGE { FOLLOW_LIST, FOLLOWER_LIST, MAX_PAGE };

  void Initialized() override;

  TAB_PAGE Tab() const { return static_cast<TAB_PAGE>(snapScrollView->page); }
  void ShowTab(TAB_PAGE tab) const;
  Ref<DynamicScrollRect> List(TAB_PAGE tab) const;
  // Binds the tab's rows again. A list that has not been loaded is not shown as empty.
  void SetUpListView(TAB_PAGE tab, const FriendListModel& model) const;
  void SetUpListCountInTabs(int followNum, int followerNum) const;

 private:
  void AimHeaderOperation() const;
};

// The users whom the user follows, and their followers.
class FriendListDialogPresenter : public DialogBasePresenter<FriendListDialogView, FriendListAddendum> {
 public:
  static Task<FriendListAddendum> FetchFriendListAsync(bool isFollower);
  // Tells the open dialog, if there is one, of a follow or an unfollow made elsewhere.
  static void FollowUpdate(const QString& displayId, bool isFollow) { followUpdateCallback.Raise(displayId, isFollow); }

  Task<> Initialized() override;

 private:
  using Self = FriendListDialogPresenter;
  using Tab = FriendListDialogView::TAB_PAGE;
  using enum FriendListDialogView::TAB_PAGE;

  void BindRow(Tab tab, int index, const Ref<DynamicScrollItem>& item);
  void Store(Tab tab, const FriendsGetListResultData& page);
  void ShowLists() const;
  Task<> Reload(Tab tab);
  Task<> LoadNextPage(Tab tab);
  Task<> OnTabChanged();
  void OfferWalkThrough();

  Task<> OnFollowUpdate(QString displayId, bool isFollow);
  Task<> OpenConfirmFollowerRemove(QString displayId);
  void OnFollowerRemove(const QString& displayId);
  void SetStatus(Tab tab, const QString& displayId, FriendStatus status);

  static inline Event<QString, bool> followUpdateCallback;

  std::array<FriendListModel, MAX_PAGE> models_;
  std::array<Pager, MAX_PAGE> pagers_{Pager(), Pager()};
  int followNum_ = 0;
  int followerNum_ = 0;
  bool hasOfferedWalkThrough_ = false;
};

}  // namespace korvel::articles
