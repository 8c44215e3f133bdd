#pragma once

#include "framework/shared/pager.h"
#include "notices/announcements/announcement_dialog.h"
#include "platform/ui/label_button.h"

namespace korvel::notices {

class ManagementChatCommentView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, authorLabel)
  TEMPLATE_FIELD(Label, dateLabel)
  TEMPLATE_FIELD(Label, commentBody)
  TEMPLATE_FIELD(QQuickItem, isNewMark)
  TEMPLATE_FIELD(QQuickItem, bottomLine)
  // The operator's replies are indented behind an arrow.
  VIEW_STATE(bool, isOwn, false)

 public:
  void SetUpReply(const ThreadReply& reply, bool isLast);
};

// Says that the thread takes no more replies.
class ManagementChatSuspendView : public Node {
  Q_OBJECT
  QML_ELEMENT
};

class ManagementChatDialogView : public ServerPageDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, writeReplyButton)
  TEMPLATE_FIELD(LabelButton, pagePrevButton)
  TEMPLATE_FIELD(LabelButton, pageNextButton)
  TEMPLATE_FIELD(QQuickItem, header)
  TEMPLATE_FIELD(Label, topDateLabel)
  TEMPLATE_FIELD(Label, titleLabel)
  TEMPLATE_FIELD(Label, authorNameLabel)
  TEMPLATE_FIELD(Label, authorDateLabel)
  TEMPLATE_FIELD(Label, mainMessageBody)
  TEMPLATE_FIELD(QQuickItem, repliesContainer)
  TEMPLATE_ROW(ManagementChatCommentView, replyTemplate)
  TEMPLATE_ROW(ManagementChatSuspendView, suspendTemplate)

 public:
  // These two show a thread without the server's page.
  void SetUpHeader(const ManagementThread& thread);
  void SetUpReplies(const std::vector<ThreadReply>& replies);

  void SetUpReplyButtonEnabled(bool canReply);
  // Offers the pages before and after `page`.
  void SetUpPageButtons(int page, int maxPage);
};

// A thread with the operator, a page at a time.
class ManagementChatDialogPresenter : public DialogBasePresenter<ManagementChatDialogView, ManagementChatAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void InitView();
  void ShowPage(const QString& html);
  Task<> TurnPage(int step);
  void OnWriteReply();
  Task<> ReloadAction();
  Task<> OnBack();
  void OnHardExit();

  Pager pager_;
};

}  // namespace korvel::notices
