/*
 * Opens a list in the scene's overlay on a click, and closes it when a row is chosen, the list
 * itself is tapped, the scene is resized or the control is hidden. Rows are built from the options
 * at each opening, so a closed list needs no updating.
 */
#include "platform/ui/dropdown.h"

#include "platform/scene/scene.h"
#include "platform/ui/design/theme.h"

namespace korvel::platform {

Dropdown::Dropdown(QQuickItem* parent) : Button(parent) { OnClick.Subscribe(this, &Dropdown::Show); }

void Dropdown::SetOptions(const QStringList& options) {
  // Rows of an open list hold indices into the old options, so it closes first.
  Hide();
  options_ = options;
  if (value_ >= options.size()) value_ = 0;
  Q_EMIT choiceChanged();
}

void Dropdown::SetValue(int value) {
  const int before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping: with three options and 2 chosen, `SetValue(9)` stays at 2 and raises
  // nothing.
  if (value_ != before) OnValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  // A template may give the value before the options.
  if (isComponentComplete()) value = std::min(value, static_cast<int>(options_.size()) - 1);
  // Without options the line above gives -1, which becomes 0 here.
  value_ = std::max(value, 0);
  Q_EMIT choiceChanged();
}

void Dropdown::Show() {
  if (list_ || options_.isEmpty()) return;
  list_ = listTemplate.Instantiate(Scene::Instance().Overlay());
  list_->PointerClickEvent.Subscribe(this, [this](const PointerEvent&) { Hide(); });
  Scene::Instance().OnResized.Subscribe(list_, [self = Ref(this)] { self->Hide(); });
  for (int index = 0; index < options_.size(); ++index) AddRow(index);
  PlaceList();
  expanded = true;
  OnListShown.Raise();
}

void Dropdown::Hide() {
  if (list_) list_->setVisible(false);
  Destroy(std::exchange(list_, nullptr));
  expanded = false;
}

void Dropdown::OnVisibilityChanged(bool visible) {
  if (!visible) Hide();
}

void Dropdown::AddRow(int index) {
  const Ref<LabelButton> row = list_->rowTemplate.Instantiate(list_->rows);
  row->label->SetText(options_[index]);
  row->selected = index == value_;
  row->OnClick.Subscribe(this, [this, index] {
    // Closed first, so that a handler of `OnValueChanged` finds no open list.
    Hide();
    SetValue(index);
  });
}

void Dropdown::PlaceList() {
  const QRectF control = mapRectToItem(list_.Get(), boundingRect()).adjusted(0, -Theme::gapTiny, 0, Theme::gapTiny);
  list_->panel->setWidth(control.width());
  // The heights read below must already reflect the new width.
  LayoutNow(list_);

  const qreal frame = list_->panel->height() - list_->scroll->height();
  const qreal wanted = list_->rows->height() + frame;
  const qreal below = list_->height() - bottomInset - Theme::gap - control.bottom();
  const qreal above = control.top() - Theme::gap;
  const bool opensBelow = wanted <= below || below >= above;
  // With 500 wanted, 300 below and 400 above, the list opens above at a height of 400.
  const qreal height = std::min(wanted, opensBelow ? below : above);
  list_->panel->setHeight(height);
  list_->panel->setPosition({control.left(), opensBelow ? control.bottom() : control.top() - height});

  const Item* chosen = list_->rows->childItems().value(value_);
  const qreal centred = chosen ? chosen->y() + (chosen->height() - list_->scroll->height()) / 2 : 0;
  // The last argument is the part that does not fit, so a list that fits stays at 0. A row at 300,
  // 88 high, in a view of 400 would centre at 300 + (88 - 400) / 2 = 144; with 100 left over it
  // stops at 100.
  list_->scroll->SetOffset({0, std::clamp(centred, 0.0, wanted - height)});
}

}  // namespace korvel::platform
