#pragma once

#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace korvel::platform {

// A field for typing, with the system's input method. Templates use `TextField`, `SearchField` and `TextArea`.
class InputField : public PointerArea {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(bool editing READ IsEditing NOTIFY editingChanged)
  // The skin's TextInput or TextEdit, and the scroll view that keeps a TextEdit's cursor in sight.
  TEMPLATE_FIELD(QQuickItem, editor)
  TEMPLATE_OPTIONAL(ScrollView, viewport)
  // Shown while the field is empty.
  TEMPLATE_OPTIONAL(Label, placeholderLabel)
  // In UTF-16 units; 0 is none. It stops typing and pasting, but does not cut what `SetText` brings.
  VIEW_STATE(int, characterLimit, 0)
  VIEW_STATE(bool, interactable, true)
  // Draws the field as wrongly filled.
  VIEW_STATE(bool, invalid, false)

 public:
  using PointerArea::PointerArea;
  ~InputField() override;

  // Without what the input method is still composing.
  const QString& Text() const { return text_; }
  void SetText(const QString& text);
  void SetTextWithoutNotify(const QString& text);

  bool IsEditing() const { return editing_; }
  // Starts editing, with the cursor at the end.
  void Focus();
  void EndEditing();

  void OnPointerClick(const PointerEvent& event) override;

  // At every change, by typing or by `SetText`.
  Event<QString> OnValueChanged;
  // Editing begins.
  Event<QString> OnSelect;
  // Once per editing: on Enter in a single line, when the field is hidden or disabled, and on any press outside it,
  // before what was pressed hears of that.
  Event<QString> OnEndEdit;
  // Enter in a single line, after `OnEndEdit`.
  Event<QString> OnSubmit;

 Q_SIGNALS:
  void textChanged();
  void editingChanged();

 protected:
  void componentComplete() override;
  void OnVisibilityChanged(bool visible) override;

 private Q_SLOTS:
  void HandleTyped();
  void HandleAccepted();
  void RevealCursor();

 private:
  QString EditorText() const;
  void HandleFocus(bool focused);
  void TrimToLimit();

  QString text_;
  bool editing_ = false;
  bool writing_ = false;
  Subscription presses_;
};

}  // namespace korvel::platform
