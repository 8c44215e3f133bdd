#pragma once

#include "app/screen_name.h"
#include "framework/screens/base_scene_presenter.h"
#include "platform/ui/animator.h"
#include "platform/ui/label.h"

namespace korvel::api {
struct ClearMissionsRequestData;
}

namespace korvel::app {

// Drops in over everything when a request has cleared missions, and stays until the next answer that clears none, or
// until the app leaves the main scene for the title.
class AwardBannerView : public BaseSceneView, public SceneSingleton<AwardBannerView> {
  static constexpr qreal kRestingY = 16;

  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, textTitle)
  TEMPLATE_FIELD(Label, textSubtitle)
  TEMPLATE_FIELD(Animator, bannerAnimation)
  TEMPLATE_FIELD(DefaultButton, awardButton)
  // Where the banner comes to rest, from the top of the safe area. The screens and dialogs move down to make room for
  // it, on the home feed as on the other screens, so it covers none of their headings and controls.
  VIEW_STATE(qreal, restingY, kRestingY)

 public:
  // The banner of the scene that is shown: none outside the main scene, which alone has one.
  static AwardBannerView* InScene();
  // Hides the banner when `screen` opens another scene than the main one.
  static void LeaveSceneFor(ScreenName screen);

  // A mission of an unknown category leaves the title as it was.
  void SetUpView(const ClearMissionsRequestData& clearMission) { SetUpTitle(clearMission); }
  void SetUpTitle(const ClearMissionsRequestData& clearMission);
  void SetUpSubtitle(const ClearMissionsRequestData& clearMission);
  void HomePosition() { restingY = kRestingY; }
  void OtherScreensPosition() { restingY = kRestingY; }
  void ChangeActiveStatus(bool isActive);

 private:
};

class AwardBannerPresenter : public BaseScenePresenter<AwardBannerView> {
 public:
  // Lets a tap on the banner open the missions. Only the first call counts.
  void OnAwardButton();
};

}  // namespace korvel::app
