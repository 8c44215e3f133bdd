#pragma once

#include "contracts/books.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/shared/one_at_a_time.h"
#include "platform/ui/input_field.h"

namespace korvel::books {

class BookCommentPostDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, postButton)
  TEMPLATE_FIELD(Label, textUserName)
  TEMPLATE_FIELD(InputField, commentContent)
  TEMPLATE_FIELD(Label, characterCount)
  TEMPLATE_FIELD(QQuickItem, extraInfoHolder)
  TEMPLATE_FIELD(Label, infoBody)
  // A longer text can be typed, but not posted.
  TEMPLATE_VALUE(int, maxCharacters, 140)
  // How far the on-screen keyboard lifts the footer.
  VIEW_STATE(qreal, keyboardHeight, 0)

 public:
  void Initialized() override;
  void DisplayExtraInfo(const QString& content) const;

 private:
  void CheckCharacterCount() const;
};

// Writes a comment on a chapter. Leaving keeps the text as that chapter's draft.
class BookCommentPostDialogPresenter : public DialogBasePresenter<BookCommentPostDialogView, BookCommentAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void SaveCommentAndClose() const;
  Task<> OnPostComment();
  Task<> OnFinishPosting();

  OneAtATime posting_;
};

class BookChooseUsernameDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(InputField, usernameInputField)
  TEMPLATE_FIELD(Button, submitButton)
};

// Asks for a nickname and goes on to the post dialog. No screen opens it.
class BookChooseUsernameDialogPresenter
    : public DialogBasePresenter<BookChooseUsernameDialogView, BookCommentAddendum> {
 public:
  Task<> Initialized() override;

 private:
  Task<> CheckUsername();

  OneAtATime checking_;
};

}  // namespace korvel::books
