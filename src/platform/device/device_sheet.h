#pragma once

#include <optional>

#include "platform/ui/button.h"

namespace korvel::platform {

class SheetChoice : public Button {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(QString, caption, {})

 public:
  using Button::Button;
};

// One dial of a date or time picker. It turns by a tap on a neighbouring value, a drag or the wheel.
class SheetDial : public PointerArea {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, previousButton)
  TEMPLATE_FIELD(Button, nextButton)
  VIEW_STATE(QString, previous, {})
  VIEW_STATE(QString, current, {})
  VIEW_STATE(QString, next, {})

 public:
  using PointerArea::PointerArea;

  // By so many steps; positive is later.
  Event<int> OnTurned;

 private:
  void OnCreated() override;
  void Turn(qreal steps);

  qreal partialSteps_ = 0;
};

// What the phone itself shows, above the whole app: a surface, as a dialog is. Its texts are the phone's, so they are
// not in the app's table.
class DeviceSheet : public InputBlocker {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, dialArea)
  TEMPLATE_FIELD(QQuickItem, choiceArea)
  TEMPLATE_ROW(SheetChoice, choiceTemplate)
  VIEW_STATE(QString, icon, {})
  VIEW_STATE(QString, title, {})
  VIEW_STATE(QString, message, {})
  VIEW_STATE(bool, stacked, false)
  VIEW_STATE(bool, atBottom, false)

 public:
  struct Question {
    QString icon;
    QString title;
    QString message;
    QStringList choices;
    // The choices stand one below the other.
    bool stacked = false;
    bool atBottom = false;
    // Fills the space above the choices.
    std::function<void(Ref<Item>)> addDials;
    // The sheet goes, as if dismissed, when this ends: a question of something that has gone is no longer asked.
    std::optional<Owner> until;
  };

  using InputBlocker::InputBlocker;

  // The index of the choice; none when the sheet is dismissed.
  static Task<std::optional<int>> Ask(const Question& question);

 private:
  void Answer(std::optional<int> choice);

  TaskSource<std::optional<int>> answer_;
  Lifetime unanswered_;
  Owner::Registration askerGone_;
};

}  // namespace korvel::platform
