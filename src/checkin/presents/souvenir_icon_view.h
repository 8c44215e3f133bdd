#pragma once

#include "api/records/check_ins.h"
#include "framework/screens/button_utility.h"
#include "framework/scroll/nested_scroll_rects.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace korvel::checkin {

// A souvenir that can be given away, with its count and its number in the selection.
class SouvenirIconView : public Node {
  Q_OBJECT
  QML_ELEMENT
  // The count.
  TEMPLATE_FIELD(Label, souvenirNameText)
  TEMPLATE_FIELD(Button, souvenirButton)
  TEMPLATE_FIELD(Picture, souvenirImage)
  TEMPLATE_FIELD(QQuickItem, selectedBadge)
  TEMPLATE_FIELD(Label, selctedNumber)
  // False while it is dimmed.
  VIEW_STATE(bool, isActive, true)

 public:
  using Node::Node;

  void SetSouvenir(const Souvenirs& souvenir);
  const Souvenirs& CaughtData() const { return caughtData_; }
  int SouvenirID() const { return caughtData_.souvenir_id; }
  // Just the picture.
  void SetOnlyIcon();
  void ButtonCliked(std::function<void(Ref<SouvenirIconView>)> callback);
  void SetTooltipText() const { OnOpenTooltipEvent.Raise(SouvenirID()); }

  void SetDisableState();
  void SetEnabledState(bool showBadge);
  void SwitchActiveStatus();
  void SetBadgeNumber(int number);

  // The tooltip wants the texts of the souvenir with this id.
  Event<int> OnOpenTooltipEvent;

 private:
  Souvenirs caughtData_;
};

// The bubble over a finger that rests on an icon. One serves all icons of a dialog.
class SouvenirTooltipView : public Node {
  Q_OBJECT
  QML_ELEMENT
  // Where it is placed, and whose right edge it does not pass.
  TEMPLATE_FIELD(QQuickItem, parentLayer)
  TEMPLATE_FIELD(Label, souvenirDetailText)
  TEMPLATE_FIELD(Label, prefectureText)
  TEMPLATE_VALUE(qreal, longTapTime, 0.3)
  // From the finger to its bottom left corner: to the right, and up.
  TEMPLATE_VALUE(QPointF, tooltipOffset, QPointF(10, 10))

 public:
  using Node::Node;

  // The template grows with the text.
  void SetDetail(const QString& text) { souvenirDetailText->SetText(text); }
  void SetPrefecture(const QString& text) { prefectureText->SetText(text); }
  // `setText` fills the tooltip just before it shows. The button keeps its taps, and the list around it its drags.
  void AttachLongTapEvent(const Ref<Button>& button, Action setText);
  QPointF CalcOffsetPosition(QPointF point) const;

 protected:
  void OnCreated() override;

 private:
  void OnPress(Action setText);
  void OnDrag(const Ref<ScrollView>& list, const PointerEvent& event);
  void FollowPointer();
  void Hide();

  ScopeGuard holdTimer_;
  bool isLongTap_ = false;
  // The tooltip has shown during this press, which therefore scrolls nothing.
  bool ownsPress_ = false;
  DragHandOver handOver_;
};

}  // namespace korvel::checkin
