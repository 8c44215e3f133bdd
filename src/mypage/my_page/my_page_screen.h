/*
 * Declares a screen that is filled once from a fetched user and then waits for taps.
 * `FetchMyPageData` makes the addendum, the presenter's `Initialized` copies it into `model_`, and
 * the view's `SetData` shows it. The button handlers open the next screen or dialog from the same
 * model.
 */
#pragma once

#include "framework/screens/base_scene_presenter.h"
#include "mypage/profile/profile_dialog.h"

namespace korvel::mypage {

class MyPageView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(MyPageUserInfoView, userInfoView)
  TEMPLATE_FIELD(Label, nowPoint)
  TEMPLATE_FIELD(Label, nowCoin)
  TEMPLATE_FIELD(Label, pointTimeStamp)
  TEMPLATE_FIELD(MyPageQUOVView, quovView)
  TEMPLATE_FIELD(MyPageNoticeView, noticeView)
  TEMPLATE_FIELD(MyPageVersionView, versionView)
  TEMPLATE_FIELD(MyPageButtonView, missionButton)
  TEMPLATE_FIELD(MyPageButtonView, passbookButton)
  TEMPLATE_FIELD(MyPageButtonView, requestButton)
  TEMPLATE_FIELD(MyPageButtonView, faqButton)
  TEMPLATE_FIELD(MyPageButtonView, contactButton)
  TEMPLATE_FIELD(MyPageButtonView, termsButton)
  TEMPLATE_FIELD(MyPageButtonView, privacyOptionButton)
  TEMPLATE_FIELD(MyPageButtonView, privacyPolicyButton)
  TEMPLATE_FIELD(MyPageButtonView, fondButton)
  TEMPLATE_FIELD(MyPageButtonView, specifiedButton)
  TEMPLATE_FIELD(MyPageButtonView, licenseButton)
  // Only labelled: a tap on it does nothing.
  TEMPLATE_FIELD(MyPageButtonView, updateButton)

 public:
  ChangeSceneAnimationTypes SceneIntroductionAnimationType() const override {
    return ChangeSceneAnimationTypes::FadeAndLeftSlideIn;
  }
  // Prepares the parts that need no user. The rest stays unfilled until `SetData`.
  void Initialized() override;
  // Can be called again, as it only overwrites texts and child views.
  void SetData(const UserModel& user);
};

// The balances, the settings and the help on one screen. Nothing in the app leads here at present.
class MyPagePresenter : public BaseScenePresenter<MyPageView, MyPageAddendum> {
 public:
  // Supplies the addendum, which `Initialized` reads without a check.
  static Task<MyPageAddendum> FetchMyPageData();

  Task<> Initialized() override;

 private:
  void LinkPages();
  Task<> OpenMissionListAsync();
  Task<> OpenPassbookAsync();

  // Set at the start of `Initialized`. Its `userInfo` must not be null, since it is dereferenced
  // there and again for the passbook.
  MyPageModel model_;
};

}  // namespace korvel::mypage
