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
  Ref<Item> AddPage(const QString& imageUrl, const Action& onPressed);
  void AutoScroll();
  void UpdateIndicators() { currentIndex = bannerCount > 0 ? scroll->page % bannerCount : 0; }
  void OnTweenEnd();

  Ref<Item> clone_;
  Lifetime timer_;
};

}  // namespace korvel::footer
