#pragma once

#include <QStringList>

#include "platform/ui/label_button.h"
#include "platform/ui/scroll_view.h"

namespace korvel::platform {

// The open list of a drop-down. It covers the scene, so that a tap beside its panel only closes it.
class DropdownList : public InputBlocker {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, panel)
  TEMPLATE_FIELD(ScrollView, scroll)
  TEMPLATE_FIELD(QQuickItem, rows)
  TEMPLATE_ROW(LabelButton, rowTemplate)

 public:
  using InputBlocker::InputBlocker;
};

// A choice of one text from a list. Templates use `SelectBox`.
class Dropdown : public Button {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QStringList options READ Options WRITE SetOptions NOTIFY choiceChanged)
  Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY choiceChanged)
  Q_PROPERTY(QString caption READ Caption NOTIFY choiceChanged)
  // Shows the caption.
  TEMPLATE_OPTIONAL(Label, label)
  TEMPLATE_ROW(DropdownList, listTemplate)
  // The room that the open list leaves at the foot of the scene, for a footer.
  TEMPLATE_VALUE(qreal, bottomInset, 0)
  VIEW_STATE(bool, expanded, false)

 public:
  explicit Dropdown(QQuickItem* parent = nullptr);

  const QStringList& Options() const { return options_; }
  // Keeps the value if there is still such an entry, else goes to the first; neither raises `OnValueChanged`.
  void SetOptions(const QStringList& options);
  // The index of the chosen entry.
  int Value() const { return value_; }
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  QString Caption() const { return options_.value(value_); }

  // The list opens below the control, or above it when there is more room, and scrolls when it does not fit.
  void Show();
  void Hide();
  // Unset while it is closed.
  Ref<DropdownList> List() const { return list_; }

  // At every change, by the user or by `SetValue`.
  Event<int> OnValueChanged;
  // The list has been filled and placed.
  Event<> OnListShown;

 Q_SIGNALS:
  void choiceChanged();

 protected:
  void OnVisibilityChanged(bool visible) override;
  void OnDestroyed() override { Hide(); }

 private:
  void AddRow(int index);
  void PlaceList();

  QStringList options_;
  int value_ = 0;
  Ref<DropdownList> list_;
};

}  // namespace korvel::platform
