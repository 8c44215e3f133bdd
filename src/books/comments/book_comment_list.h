#pragma once

#include <map>

#include "contracts/books.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/shared/latest.h"
#include "framework/shared/one_at_a_time.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

namespace korvel::books {

// "2021-04-05" as "2021/04/05". A text of fewer parts stays as it is.
QString CommentDateText(const QString& date);

class BookCommentItemSetupView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, usernameText)
  TEMPLATE_FIELD(Label, commentBodyText)
  TEMPLATE_FIELD(Label, dateText)
  TEMPLATE_FIELD(Label, likeCountText)
  TEMPLATE_FIELD(Label, replyCountText)
  TEMPLATE_FIELD(Toggle, likeToggle)
  TEMPLATE_FIELD(Button, reportButton)

 public:
  // Does not count as a tap on the like toggle.
  void Initialize(const All_Comments& comment);

  All_Comments myComment;
};

class BookCommentView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, contentParent)
  TEMPLATE_ROW(korvel::books::BookCommentItemSetupView, commentContent)
  TEMPLATE_FIELD(QQuickItem, noCommentScreen)
  TEMPLATE_FIELD(Button, writePost)
  TEMPLATE_FIELD(Button, writeFirstPost)

 public:
  void Initialized() override;
  // An empty list leaves the rows as they are.
  void UpdateComments(const std::vector<All_Comments>& list);
  void UpdateComment(const All_Comments& comment) const;

  // With the comment's id, and whether it is now liked.
  Event<int, bool> OnLike;
  Event<int> OnReport;

 private:
  std::vector<Ref<BookCommentItemSetupView>> comments_;
};

// The comments on one chapter.
class BookCommentPresenter : public DialogBasePresenter<BookCommentView, BookCommentAddendum> {
 public:
  Task<> Initialized() override;
  // Without an answer the list stays as it is.
  void UpdateData(const std::shared_ptr<BookCommentRequestData>& answer) const;

 private:
  Task<> OnLikeClick(int id, bool isLiked);
  void OpenReportDialog(int id) const;
  Task<> OpenNicknameConfirmDialog();
  void OpenPostDialog();

  // By comment: only the last tap's refresh may set its toggle.
  std::map<int, Latest> likes_;
};

class BookCommentReportDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, reportButton)
};

class BookCommentReportPresenter : public DialogBasePresenter<BookCommentReportDialogView, BookCommentAddendum> {
 public:
  Task<> Initialized() override;

 private:
  Task<> OnConfirmButton();

  OneAtATime reporting_;
};

class BookCommentReportConfirmDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Initialized() override;
};

}  // namespace korvel::books
