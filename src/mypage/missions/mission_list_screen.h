#pragma once

#include "framework/screens/base_scene_presenter.h"
#include "framework/scroll/snap_scroll_views.h"
#include "framework/services/help/help_button.h"
#include "framework/shared/latest.h"
#include "mypage/missions/mission_list_views.h"
#include "mypage/profile/user_info_view.h"
#include "platform/ui/label_button.h"

namespace korvel::mypage {

struct MyPageMissionListAddendum : IAddendum {
  std::shared_ptr<UserModel> user;
  HomesMissionResultData dailyResultData;
  HomesMissionResultData specialResultData;
};

// The earlier, page-sized form of the mission dialog, with a daily and a special tab.
class MyPageMissionListView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(DefaultButton, backButton)
  TEMPLATE_FIELD(MyPageUserInfoView, userInfoView)
  TEMPLATE_FIELD(Label, nowPoint)
  TEMPLATE_FIELD(LabelButton, dailyTab)
  TEMPLATE_FIELD(LabelButton, specialTab)
  TEMPLATE_FIELD(BaseSnapScrollView, snapScrollView)
  TEMPLATE_FIELD(MyPageEachMissionListView, dailyList)
  TEMPLATE_FIELD(MyPageEachMissionListView, specialList)
  // In seconds.
  TEMPLATE_VALUE(qreal, firstAppearDelayTime, 0.4)
  // The user's card shows once `SetData` has filled it.
  VIEW_STATE(bool, hasUser, false)

 public:
  enum MissionPages { Daily, Special };

  ChangeSceneAnimationTypes SceneIntroductionAnimationType() const override {
    return ChangeSceneAnimationTypes::FadeAndLeftSlideIn;
  }
  void Initialized() override;
  void SetData(const UserModel& user);
  // A special mission folds away as soon as its get button is used.
  void CreateMissionListView(const Missions& daily, const Missions& special,
                             const std::function<void(int, MissionCategories)>& getAction);

  Event<> OnClickedBackButton;

 private:
  Latest rowAnimation_;
};

// The screen is retired: its lists stay empty, and nothing answers its back button.
class MyPageMissionListPresenter : public BaseScenePresenter<MyPageMissionListView, MyPageMissionListAddendum> {};

}  // namespace korvel::mypage
