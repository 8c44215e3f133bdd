#pragma once

#include "api/records/users.h"
#include "framework/screens/addendum.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/slider.h"

namespace korvel::mypage {

// Fetches the user's profile, and makes its `user` the app-wide one.
Task<UsersGetUserInfoResultData> FetchUserInfo();
// The app-wide user, which is fetched only when there is none yet.
Task<std::shared_ptr<UserModel>> KnownUser();

bool HasAwardTitle(const UserModel& user);
// The two awards with their connecting word, or the text for having none.
QString AwardTitle(const UserModel& user);
// Shows the worn badge in `icon`, or else `emptyMark`.
void ShowWornBadge(const UserModel& user, const Ref<Picture>& icon, const Ref<Item>& emptyMark);

// The user's rank, title, name, badge and experience. `MyPageUserInfoViewTemplate` is the card with all of them;
// a layout of one's own takes the required fields from an `ExperienceBar`.
class MyPageUserInfoView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_OPTIONAL(Picture, rankIcon)
  TEMPLATE_OPTIONAL(Label, userAward)
  TEMPLATE_OPTIONAL(Label, userName)
  TEMPLATE_OPTIONAL(Picture, badgeImage)
  TEMPLATE_OPTIONAL(QQuickItem, emptyBadge)
  TEMPLATE_FIELD(Label, nowEXP)
  TEMPLATE_FIELD(Label, nextEXPLabel)
  TEMPLATE_FIELD(Label, nextEXP)
  // From 0 to 100.
  TEMPLATE_FIELD(Slider, expSlider)

 public:
  void SetData(const UserModel& user);
  void SetBadge(const UserModel& user);
  void SetAwardName(const UserModel& user);

  // For a screen that lets the name be edited. No control of the block raises it.
  Event<> OnClickEdit;

 private:
  void SetExperience(const UserModel& user);
};

}  // namespace korvel::mypage
