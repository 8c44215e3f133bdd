#pragma once

#include "framework/scroll/nested_scroll_rects.h"
#include "home/categories_model.h"

namespace korvel::home {

// The feed's vertical scroll view.
class HomeScrollRect : public ChildScrollRect {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ChildScrollRect::ChildScrollRect;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
};

// Turns a sideways pull of the horizontal scroll view around the feed into one request for the neighbouring tab.
class HomeCategoryScrollView : public ScrollCompanion {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ChildScrollRect, homeScroll)
  TEMPLATE_VALUE(qreal, pullDistanceRequiredRefresh, 150)
  // The elasticity towards a side without a tab, and towards one with.
  TEMPLATE_VALUE(qreal, elasticMove, 0.1)
  TEMPLATE_VALUE(qreal, unrestricted, 0.1)

 public:
  // Where the current tab stands: first, last, between others, or alone.
  enum class ScrollType { LeftEnd, RightEnd, FreeScroll, ElasticScroll };

  using ScrollCompanion::ScrollCompanion;

  static ScrollType GetScrollType(const CategoriesModel* model);
  void SetupScroll(const CategoriesModel* model) { ScrollTypes = GetScrollType(model); }
  // The switch is over, however it ended; the next pull may ask again.
  void EndRefreshing();
  // Puts the feed back in the middle at once.
  void Recentre();

  // Asks for the tab to the left or to the right, and tells whether a switch has begun.
  std::function<bool(bool isLeft)> RefreshAction;
  ScrollType ScrollTypes = ScrollType::ElasticScroll;

 protected:
  void OnCreated() override;

 private:
  bool HasNeighbour(bool isLeft) const;
  void OnScroll();

  bool isRefreshing_ = false;
};

}  // namespace korvel::home
