#pragma once

#include "framework/screens/addendum.h"
#include "framework/scroll/snap_scroll_views.h"
#include "platform/ui/button.h"
#include "platform/ui/picture.h"

namespace korvel::footer {

class ScheduleBannerItemView : public DefaultButton {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::platform::Picture, imageBanner)

 public:
  // A path on the content server.
  void SetImageUrl(const QString& path) const;
};

// A carousel that turns by itself. A clone of the first page follows the last, so that it always turns the same way.
// It holds still under a finger, so that a tap opens the banner that the user saw: a press stops a turn where it is and
// puts off the next, and a tap that began in the first moment of a turn opens the banner that stood before it.
class ScheduleBannerView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::framework::BaseSnapScrollView, scroll)
  TEMPLATE_FIELD(QQuickItem, pages)
  TEMPLATE_ROW(korvel::footer::ScheduleBannerItemView, bannerBase)
  TEMPLATE_FIELD(korvel::platform::DefaultButton, closeButton)
  VIEW_STATE(int, bannerCount, 0)
  // The banner on show, for which the clone counts as the first.
  VIEW_STATE(int, currentIndex, 0)

 public:
  void AddBanner(const QString& imageUrl, const Action& onPressed);
  void ResetCarousel();
  // The next turn comes a full interval from now.
  void StartAutoScrolling();

  bool enableAutoScroll = true;

 protected:
  void OnCreated() override;

 private:
  struct Turn {
    double beganMs;
    int fromBanner;
  };

  Ref<Item> AddPage(const QString& imageUrl, int banner);
  void AutoScroll();
  void UpdateIndicators() { currentIndex = bannerCount > 0 ? scroll->page % bannerCount : 0; }
  void OnTweenEnd();
  void HoldStill();
  void LetGo();
  void Open(int banner) const;

  Ref<Item> clone_;
  Lifetime timer_;
  std::vector<Action> onPressed_;
  // The last turn that the carousel made by itself, unless the user has moved it since.
  std::optional<Turn> turn_;
  double pressMs_ = 0;
  bool isHeld_ = false;
  bool stoppedTurn_ = false;
};

}  // namespace korvel::footer
