#pragma once

#include "api/records/notices.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/shared/one_at_a_time.h"
#include "platform/ui/input_field.h"

namespace korvel::notices {

struct ManagementReplyAddendum : IAddendum {
  int AnnouncementID = 0;
  // The thread's reply count. A draft belongs to it, so it is not offered once the thread has moved on.
  int CommentNumber = 0;
  ManagementThread OriginalMessage;
  // Awaited before the dialog closes, whether a reply was sent or not.
  AsyncAction CloseAction;
};

class ManagementReplyDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, userNameLabel)
  TEMPLATE_FIELD(Label, mainMessageLabel)
  TEMPLATE_FIELD(Label, dateCreatedLabel)
  TEMPLATE_FIELD(InputField, inputField)
  TEMPLATE_FIELD(DefaultButton, replyButton)
  // How far the on-screen keyboard lifts the footer.
  VIEW_STATE(qreal, keyboardHeight, 0)

 public:
  void Initialized() override;
  void SetUpHeader(const ManagementThread& thread);

 private:
  void CheckCharacterCount();
};

// Writes one reply to a thread with the operator.
class ManagementReplyDialogPresenter : public DialogBasePresenter<ManagementReplyDialogView, ManagementReplyAddendum> {
 public:
  Task<> Initialized() override;

 private:
  std::pair<int, int> DraftKey() const { return {addendum->AnnouncementID, addendum->CommentNumber}; }
  Task<> OnSubmitReply();
  Task<> OnBack();

  OneAtATime sending_;
};

}  // namespace korvel::notices
