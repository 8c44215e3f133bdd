#include "platform/ui/input_field.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace korvel::platform {

// The editor outlives this part of the object, and loses its focus as it goes.
InputField::~InputField() {
  if (editor) editor->disconnect(this);
}

void InputField::SetText(const QString& text) {
  if (text == text_) return;
  SetTextWithoutNotify(text);
  OnValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(const QString& text) {
  text_ = text;
  if (isComponentComplete() && editor && EditorText() != text) {
    const ScopeGuard writing = RaiseFlag(writing_);
    editor->setProperty("text", text);
    editor->setProperty("cursorPosition", editing_ ? editor->property("length") : 0);
  }
  Q_EMIT textChanged();
}

void InputField::Focus() {
  if (!interactable || editing_) return;
  editor->setProperty("cursorPosition", editor->property("length"));
  editor->forceActiveFocus();
}

void InputField::EndEditing() {
  if (!editing_ || !editor) return;
  QGuiApplication::inputMethod()->commit();
  editor->setFocus(false);
}

void InputField::OnPointerClick(const PointerEvent& event) {
  Focus();
  PointerArea::OnPointerClick(event);
}

void InputField::componentComplete() {
  PointerArea::componentComplete();
  if (!editor) return;
  SetTextWithoutNotify(text_);
  connect(editor.Get(), SIGNAL(textChanged()), this, SLOT(HandleTyped()));
  connect(editor.Get(), SIGNAL(cursorRectangleChanged()), this, SLOT(RevealCursor()));
  if (editor->inherits("QQuickTextInput")) connect(editor.Get(), SIGNAL(accepted()), this, SLOT(HandleAccepted()));
  connect(editor.Get(), &Item::focusChanged, this, &InputField::HandleFocus);
  connect(this, &InputField::interactableChanged, this, [this] {
    if (!interactable) EndEditing();
  });
}

void InputField::OnVisibilityChanged(bool visible) {
  if (!visible) EndEditing();
}

void InputField::HandleTyped() {
  if (writing_) return;
  TrimToLimit();
  const QString typed = EditorText();
  if (std::exchange(text_, typed) == typed) return;
  Q_EMIT textChanged();
  OnValueChanged.Raise(typed);
}

void InputField::HandleAccepted() {
  EndEditing();
  OnSubmit.Raise(text_);
}

void InputField::RevealCursor() {
  if (!viewport || !editor || !editing_) return;
  const QRectF cursor = editor->property("cursorRectangle").toRectF();
  const qreal offset = std::min(std::max(viewport->Offset().y(), cursor.bottom() - viewport->height()), cursor.top());
  viewport->SetOffset({0, std::max(offset, 0.0)});
}

QString InputField::EditorText() const { return editor->property("text").toString(); }

void InputField::HandleFocus(bool focused) {
  if (std::exchange(editing_, focused) == focused) return;
  presses_.Cancel();
  if (focused) {
    presses_ = Pointer::Instance().OnAnyPress.Subscribe(this, [this](const PointerEvent&, const Ref<Item>& hit) {
      if (!hit || (hit.Get() != this && !isAncestorOf(hit.Get()))) EndEditing();
    });
  }
  Q_EMIT editingChanged();
  (focused ? OnSelect : OnEndEdit).Raise(text_);
}

// Takes back the end of what was just typed, so that text after the cursor is never lost.
void InputField::TrimToLimit() {
  if (characterLimit <= 0) return;
  const QString typed = EditorText();
  const qsizetype excess = typed.size() - std::max<qsizetype>(characterLimit, text_.size());
  if (excess <= 0) return;
  const auto kept = std::mismatch(text_.crbegin(), text_.crend(), typed.crbegin()).first - text_.crbegin();
  qsizetype end = typed.size() - kept;
  if (end < typed.size() && typed[end].isLowSurrogate()) ++end;
  qsizetype start = end - excess;
  if (start > 0 && typed[start].isLowSurrogate()) --start;
  const ScopeGuard writing = RaiseFlag(writing_);
  QMetaObject::invokeMethod(editor.Get(), "remove", Q_ARG(int, start), Q_ARG(int, end));
}

}  // namespace korvel::platform
