#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/label.h"

// The common dialogs' views, for callers that need more than messages.h offers: load one with `DialogManager::Load`
// and set it up.
namespace korvel::framework {

// A title over a text.
class CommonDialogBaseView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, content)
  // Without a title the text takes the title's size.
  VIEW_STATE(bool, hasTitle, true)

 public:
  void SetTitle(const QString& text);
  void SetContent(const QString& text);
  void SetNoTitle() { hasTitle = false; }
};

class CommonDialogView : public CommonDialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, closeButton)
  TEMPLATE_FIELD(Button, backgroundFilter)
  VIEW_STATE(QString, buttonText, {})

 public:
  void Initialized() override;
  void SetButtonText(const QString& text) { buttonText = text; }
};

// For a long text, which scrolls.
class CommonTextDialogView : public CommonDialogView {
  Q_OBJECT
  QML_ELEMENT
};

// A long text to agree to. The select button does not close the dialog.
class CommonTextSelectDialogView : public CommonDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, selectButton)
  VIEW_STATE(QString, selectButtonText, {})
  VIEW_STATE(QString, description, {})

 public:
  void Initialized() override;
  void SetDescription(const QString& text) { description = text; }
  void SetNoDescription() { description = QString(); }
  void SetCloseButtonText(const QString& text) { SetButtonText(text); }
  void SetSubmitButtonText(const QString& text) { selectButtonText = text; }
  void SetSubmitButton(Action action) { RegisterClickListener(selectButton, std::move(action)); }

  Event<> OnSelectButton;
};

// Showing it reopens the button gate, whatever a failed flow left raised.
class CommonErrorDialogView : public CommonDialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, closeButton)

 public:
  void Initialized() override;
  void OnClick();
};

// A yes/no question. Yes never closes it, and neither does no once it has a handler: the handlers do.
class CommonSelectDialogView : public CommonDialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, buttonYes)
  TEMPLATE_FIELD(Button, buttonNo)
  TEMPLATE_FIELD(Button, backgroundFilter)
  VIEW_STATE(QString, textButtonYes, {})
  VIEW_STATE(QString, textButtonNo, {})
  VIEW_STATE(bool, isVertical, false)
  VIEW_STATE(bool, isSwapped, false)
  VIEW_STATE(bool, isHighlighted, false)
  // Yes destroys something or cannot be undone: the only answer shown in red.
  VIEW_STATE(bool, yesDestroys, false)
  // Replaces the no button's own colour unless it is transparent.
  VIEW_STATE(QColor, noButtonColor, Qt::transparent)

 public:
  void Initialized() override;
  void SetYesButtonText(const QString& text) { textButtonYes = text; }
  void SetNoButtonText(const QString& text) { textButtonNo = text; }
  void SwapYesNoButton() { isSwapped = !isSwapped; }
  void SetVerticalButtonsGroup() { isVertical = true; }
  void SetButtonsGroupMoreHighlightColors() { isHighlighted = true; }

  Event<> OnClickYesButtonEvent;
  Event<> OnClickNoButtonEvent;

 private:
  void OnClickNo();
};

class CommonDialogPresenter : public DialogBasePresenter<CommonDialogView, CommonDialogAddendum> {
 public:
  Task<> Initialized() override;
};

}  // namespace korvel::framework
