/*
 * Sets up the common message, error and yes/no dialogs and offers them as awaitable functions.
 * Each function loads a view, fills in its texts and then opens it; the wait for Open is what lets
 * the caller continue after the dialog.
 */
#include "framework/dialogs/common_dialogs.h"

#include "app/main_scene_presenter.h"
#include "platform/text/text_table.h"

namespace korvel::framework {
namespace {

template <class TView>
Task<Ref<TView>> LoadWithTexts(QString title, QString content) {
  const auto view = co_await DialogManager::Load<TView>();
  view->SetTitle(title);
  view->SetContent(content);
  co_return view;
}

}  // namespace

void CommonDialogBaseView::SetTitle(const QString& text) { title->SetText(text); }

void CommonDialogBaseView::SetContent(const QString& text) { content->SetText(text); }

void CommonDialogView::Initialized() {
  SetButtonText(GetText("CommonDialogButtonClose"));
  CloseOnClick(backgroundFilter);
  CloseOnClick(closeButton);
  PushBackKey(closeButton);
}

void CommonTextSelectDialogView::Initialized() {
  CommonDialogView::Initialized();
  SetSubmitButtonText(GetText("CommonDialogButtonOK"));
  RegisterClickListener(selectButton, OnSelectButton);
}

void CommonErrorDialogView::Initialized() {
  RegisterClickListener(closeButton, this, &CommonErrorDialogView::OnClick);
  PushBackKey(closeButton);
  Main().ForceButtonEnable();
}

void CommonErrorDialogView::OnClick() { Close(); }

void CommonSelectDialogView::Initialized() {
  SetYesButtonText(GetText("CommonDialogButtonYes"));
  SetNoButtonText(GetText("CommonDialogButtonNo"));
  RegisterClickListener(buttonYes, OnClickYesButtonEvent);
  RegisterClickListener(buttonNo, this, &CommonSelectDialogView::OnClickNo);
  // A tap on the background closes the dialog without raising the no event, whereas the back key
  // acts as the no button.
  CloseOnClick(backgroundFilter);
  PushBackKey(buttonNo);
}

void CommonSelectDialogView::OnClickNo() {
  // With a handler, closing is left to that handler, which can thus keep the dialog open.
  if (OnClickNoButtonEvent.HasHandlers()) {
    OnClickNoButtonEvent.Raise();
  } else {
    Close();
  }
}

Task<> CommonDialogPresenter::Initialized() {
  view->SetTitle(addendum->title);
  view->SetContent(addendum->content);
  view->OnClose.Subscribe(view, addendum->Callback);
  co_return;
}

Task<> ShowMessage(QString title, QString content) {
  co_await (co_await LoadWithTexts<CommonDialogView>(title, content))->Open();
}

Task<> ShowError(QString title, QString content) {
  co_await (co_await LoadWithTexts<CommonErrorDialogView>(title, content))->Open();
}

Task<bool> AskYesNo(Question question) {
  const auto view = co_await LoadWithTexts<CommonSelectDialogView>(question.title, question.content);
  // An empty text keeps the default label that the view's Initialized sets.
  if (!question.yes.isEmpty()) view->SetYesButtonText(question.yes);
  if (!question.no.isEmpty()) view->SetNoButtonText(question.no);
  if (question.highlight) view->SetButtonsGroupMoreHighlightColors();
  if (question.vertical) view->SetVerticalButtonsGroup();
  view->yesDestroys = question.destroys;

  // Shared with the click handler, so the flag stays valid for as long as either needs it. It
  // starts as false, so closing by no, the back key or the background counts as no.
  const auto isYes = std::make_shared<bool>(false);
  view->OnClickYesButtonEvent.Subscribe(view, [view, isYes] {
    *isYes = true;
    view->Close();
  });
  co_await view->Open();
  co_return *isYes;
}

Task<> OpenMessageDialog(CommonDialogAddendum addendum) {
  return DialogManager::ChangeScreen<CommonDialogPresenter>(std::move(addendum));
}

}  // namespace korvel::framework
