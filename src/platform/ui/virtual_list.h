#pragma once

#include <map>
#include <optional>

#include "platform/ui/scroll_view.h"

namespace korvel::platform {

// A vertical list of any length, of which only the cells near the viewport exist. It is the content of any kind of
// scroll view, `ScrollView { VirtualList { id: list } }`; position, velocity and events are those of `scrollRect`.
//
//   list->SetSource({.count = [this] { return RowCount(); },
//                    .size = [](int) { return 240; },
//                    .view = [this](int index) { return Fill(list->Cell(rowTemplate), index); }});
//   list->Reload();
class VirtualList : public ScrollCompanion {
  Q_OBJECT
  QML_ELEMENT
  // These three take effect at the next `Reload` or `Extend`.
  TEMPLATE_VALUE(qreal, topPadding, 0)
  TEMPLATE_VALUE(qreal, bottomPadding, 0)
  TEMPLATE_VALUE(qreal, spacing, 0)
  // How far outside the viewport cells are kept ready.
  TEMPLATE_VALUE(qreal, lookAheadBefore, 0)
  TEMPLATE_VALUE(qreal, lookAheadAfter, 0)

 public:
  struct Source {
    std::function<int()> count;
    std::function<qreal(int index)> size;
    // Takes a view from `Cell` and fills all of it: it may have shown another cell before. `Cell` has already placed
    // and sized it where the cell lies, so that the filling can see what of it is in view.
    std::function<Ref<Item>(int index)> view;
  };

  using ScrollCompanion::ScrollCompanion;

  void SetSource(Source source) { source_ = std::move(source); }

  // A spare view of that template, or a new one.
  template <class T>
  Ref<T> Cell(const Template<T>& cellTemplate) {
    return TakeCell(cellTemplate.template As<Item>()).template As<T>();
  }

  // Reads the source afresh and goes to `normalizedPosition`.
  void Reload(qreal normalizedPosition = 0);
  // Reads the source afresh and fills the cells again, staying where it is.
  void Refresh();
  // Takes in cells that were appended. Nothing moves, and the cells on show are not filled again.
  void Extend();
  // Empties the list and destroys every view, the spare ones too.
  void ClearAll();

  // Brings a point of the cell to a point of the viewport at once; for both, 0 is the top and 1 the bottom.
  void JumpToCell(int index, qreal viewportOffset = 0, qreal cellOffset = 0);
  // 0 at the top and 1 at the end, unlike the scroll view's.
  qreal NormalizedPosition() const;

  int CellCount() const { return static_cast<int>(spans_.size()); }
  // Unset while the cell has no view.
  Ref<Item> ViewOf(int index) const;

 protected:
  void OnCreated() override;
  void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;

 private:
  struct Span {
    qreal top;
    qreal bottom;
  };

  Ref<Item> TakeCell(const Template<Item>& cellTemplate);
  void Measure();
  void Recycle(int keepFrom, int keepTo);
  void Place(int index, const Ref<Item>& view);
  std::pair<int, int> WantedRange() const;
  void Realize();
  qreal TopInContent() const;

  Source source_;
  std::vector<Span> spans_;
  std::map<int, Ref<Item>> shown_;
  std::map<const Item*, const QQmlComponent*> templateOf_;
  std::map<const QQmlComponent*, std::vector<Ref<Item>>> spare_;
  // The cell whose view `Cell` is handing out.
  std::optional<int> filling_;
  bool isRealizing_ = false;
  bool isStale_ = false;
};

}  // namespace korvel::platform
