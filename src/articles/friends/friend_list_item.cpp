/*
 * Converts a user record into the model of the friend lists and puts such a model on a row. A row
 * remembers only the display id of the user it shows, and its taps pass that id to whichever
 * handlers are set at that moment.
 */
#include "articles/friends/friend_list_item.h"

#include "framework/screens/button_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "platform/text/text_table.h"

namespace korvel::articles {
namespace {

// Without a login date the souvenir count stands alone, with no conjunction before it.
QString SummaryOf(const FriendUserModel& user) {
  const QString souvenirs = GetText("Friend-SouvenirNum-Format", user.SouvenirNum, user.SouvenirMax);
  if (user.LoginDate.isEmpty()) return souvenirs;
  return GetText("Friend-LastLogin-Format", user.LoginDate) + GetText("Friend-LastLogin-SouvenirNum-Conjunction") +
         souvenirs;
}

}  // namespace

FriendUserModel::FriendUserModel(const FriendUserData& user, int souvenir_max)
    : DisplayId(user.display_id),
      Name(user.name),
      IsOpenActivity(user.is_open_activity),
      Pseudonym(user.pseudonym),
      RankId(user.rank_id),
      RankUrl(user.rank_url),
      RankName(user.rank_name),
      MasterBadgeId(user.master_badge_id),
      MasterBadgeName(user.master_badge_name),
      MasterBadgeUrl(user.master_badge_url),
      FriendStatus(user.friend_status),
      LoginDate(user.login_date),
      SouvenirNum(user.souvenir_num),
      SouvenirMax(souvenir_max) {}

void FriendListItem::Initialized() {
  // Registered once per row; id and handler are read at the tap, so a reused row reports its
  // current user.
  RegisterClickListener(button, [this] {
    if (OnClickedButtonEvent) OnClickedButtonEvent(displayId_);
  });
  RegisterClickListener(buttonFollowerCancel, [this] {
    if (OnClickedFollowerCancelButtonEvent) OnClickedFollowerCancelButtonEvent(displayId_);
  });
}

void FriendListItem::SetUpView(const FriendUserModel& model) {
  displayId_ = model.DisplayId;
  // A badge id of 0 or less selects the rank's picture; 12 would select the badge's.
  showsRank = model.MasterBadgeId <= 0;
  ShowServerPicture(badgeIcon, showsRank ? model.RankUrl : model.MasterBadgeUrl);
  userNameText = model.ShownName();
  lastLoginAndsouvenirNumText = SummaryOf(model);
  isFriend = model.IsFriend();
  buttonFollowerCancel->setVisible(false);
}

}  // namespace korvel::articles
