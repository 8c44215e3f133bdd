#pragma once

#include "api/records/friends.h"
#include "framework/scroll/dynamic_scroll_rect.h"
#include "platform/ui/button.h"
#include "platform/ui/picture.h"

namespace korvel::articles {

// A user as a friend list shows them.
struct FriendUserModel {
  FriendUserModel(const FriendUserData& user, int souvenir_max);

  bool IsFriend() const { return FriendStatus == api::FriendStatus::IsFriend; }
  const QString& ShownName() const { return Name.isEmpty() ? Pseudonym : Name; }

  // The id in requests.
  QString DisplayId;
  QString Name;
  bool IsOpenActivity;
  // The id that users see and search for.
  QString Pseudonym;
  int RankId;
  QString RankUrl;
  QString RankName;
  int MasterBadgeId;
  QString MasterBadgeName;
  QString MasterBadgeUrl;
  api::FriendStatus FriendStatus;
  QString LoginDate;
  int SouvenirNum;
  int SouvenirMax;
  // Hides a user who has just been unfollowed.
  bool IsIgnore = false;
};

// One user in a list: `rowTemplate: FriendListItemTemplate {}`. Whoever makes the rows calls `Initialized` on each; a
// recycling list does so itself.
class FriendListItem : public DynamicScrollItem {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Picture, badgeIcon)
  TEMPLATE_FIELD(DefaultButton, buttonFollowerCancel)
  VIEW_STATE(QString, userNameText, {})
  VIEW_STATE(QString, lastLoginAndsouvenirNumText, {})
  VIEW_STATE(bool, isFriend, false)
  // The user wears no badge, so that the picture is their rank's.
  VIEW_STATE(bool, showsRank, false)

 public:
  void Initialized() override;
  // Also hides the button that removes a follower.
  void SetUpView(const FriendUserModel& model);
  void ShowFollowerCancelButton() const { buttonFollowerCancel->setVisible(true); }

  // Both get the user's display id.
  std::function<void(QString)> OnClickedButtonEvent;
  std::function<void(QString)> OnClickedFollowerCancelButtonEvent;

 private:
  QString displayId_;
};

}  // namespace korvel::articles
