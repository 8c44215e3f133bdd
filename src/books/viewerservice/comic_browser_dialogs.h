#pragma once

#include "api/records/users.h"
#include "books/viewerservice/book_api_client.h"
#include "framework/dialogs/dialog_base_view.h"
#include "framework/shared/one_at_a_time.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label_button.h"
#include "platform/ui/picture.h"

namespace korvel::books::viewerservice {

// The app-wide user; an empty record before login.
UserModel CurrentUser();

// The comic browser's dialogs have no presenter, and leave the back key alone.
class BrowserDialog : public DialogBaseView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(Button, closeButton)

 protected:
  void OnCreated() override { CloseOnClick(closeButton); }
};

// Offers the ways of reading a chapter, and opens the page viewer.
class BookReadDialog : public BrowserDialog {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, image)
  TEMPLATE_FIELD(Label, number)
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Button, readButton)
  TEMPLATE_FIELD(Button, ticketButton)
  // Their labels show the prices.
  TEMPLATE_FIELD(LabelButton, pointButton)
  TEMPLATE_FIELD(LabelButton, coinButton)
  TEMPLATE_FIELD(Button, commentButton)
  TEMPLATE_FIELD(Button, shopButton)
  TEMPLATE_FIELD(QQuickItem, pointShortageText)

 public:
  // Ends when the dialog has closed.
  static Task<> Show(Chapter chapter);

  void Initialized() override;
  void SetChapter(const Chapter& chapter, int pointBalance, int coinBalance);

 private:
  void Read(const QString& viewType);

  int chapterId_ = 0;
};

class EditUserNameDialog : public BrowserDialog {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(InputField, inputField)
  TEMPLATE_FIELD(Button, submitButton)

 public:
  // The name that the server has taken; empty when the dialog closed without one.
  static Task<QString> Show();

  void Initialized() override;

 private:
  Task<> Submit();

  QString userName_;
  OneAtATime submitting_;
};

// A comment's row. A like cannot be undone, and leaves the count as it is.
class QZ_CommentView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, userName)
  TEMPLATE_FIELD(Label, comment)
  TEMPLATE_FIELD(Label, date)
  TEMPLATE_FIELD(Label, goodCount)
  TEMPLATE_FIELD(Button, good)
  TEMPLATE_FIELD(Button, report)
  VIEW_STATE(bool, isLiked, false)

 public:
  void SetComment(const Comment& shown);

 private:
  Task<> OnGoodClicked(int commentId);
};

class CommentListDialog : public BrowserDialog {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_ROW(korvel::books::viewerservice::QZ_CommentView, rowTemplate)
  TEMPLATE_FIELD(QQuickItem, content)
  TEMPLATE_FIELD(QQuickItem, emptyMessage)
  TEMPLATE_FIELD(Button, postButton)

 public:
  // Ends when the list has been loaded. It is not loaded again after a post.
  static Task<> Show(int chapterId);

 private:
  Task<> Fetch(int chapterId);
};

class CommentEditDialog : public BrowserDialog {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(InputField, inputField)
  TEMPLATE_FIELD(Label, charCount)
  TEMPLATE_FIELD(Button, submitButton)

 public:
  // In UTF-16 units.
  static constexpr int MAX = 140;

  static Task<> Show(int chapterId, QString userName);

  void Initialized() override;
  void SetChapterId(int id) { chapterId_ = id; }
  void SetUserName(const QString& name) { userName_ = name; }

 private:
  void Count(const QString& text) const;
  Task<> Submit();
  Task<> SendComment(QString text);

  int chapterId_ = 0;
  QString userName_;
  OneAtATime submitting_;
};

class CommentReportDialog : public BrowserDialog {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, reportButton)

 public:
  static Task<> Show(int commentId);

 private:
  // Outlives the dialog.
  static Task<> Report(int commentId);
};

}  // namespace korvel::books::viewerservice
