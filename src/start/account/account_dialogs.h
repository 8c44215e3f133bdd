#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

// The dialogs around taking an account over.
namespace korvel::start {

// Base of those whose cancel button, like the back key, just closes them.
class AccountDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(Button, cancelButton)

 public:
  void Initialized() override { backKeyButton = cancelButton; }
};

struct TakeOverDialogAddendum : IAddendum {
  // The take-over is offered because the link that the user asked for is taken.
  bool isOverWrite = false;
};

class TakeOverDialogView : public AccountDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, takeOverButton)
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, description)

 public:
  void setTitleAndDescription(bool overwrite) const;
};

class TakeOverDialogPresenter : public DialogBasePresenter<TakeOverDialogView, TakeOverDialogAddendum> {
 public:
  Task<> Initialized() override;
};

// The profile of the app account that holds the link.
struct QUOVLinkUserDataDialogAddendum : IAddendum {
  QString Name;
  QString Pseudonym;
  QString RankName;
  QString Award1;
  QString Award2;
  QString AwardConjunction;
  QString BadgeUrl;
};

class QUOVLinkUserDataDialogView : public AccountDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, okButton)
  TEMPLATE_FIELD(Label, nicknameText)
  TEMPLATE_FIELD(Label, userIdText)
  TEMPLATE_FIELD(Label, rankText)
  TEMPLATE_FIELD(Label, awardText)
  TEMPLATE_FIELD(Picture, badgeImage)
  TEMPLATE_FIELD(QQuickItem, emptyBadge)

 public:
  void Show(const QUOVLinkUserDataDialogAddendum& profile) const;
};

class QUOVLinkUserDataDialogPresneter
    : public DialogBasePresenter<QUOVLinkUserDataDialogView, QUOVLinkUserDataDialogAddendum> {
 public:
  Task<> Initialized() override;
};

class MyPageQUOVLinkConfirmDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, closeButton)
  TEMPLATE_FIELD(Button, linkButton)

 public:
  void Initialized() override;

  Event<> OnLinkButrton;
};

class MyPageQUOVLinkConfirmDialogPresneter : public DialogBasePresenter<MyPageQUOVLinkConfirmDialogView> {
 public:
  Task<> Initialized() override;
};

// No app account is linked to the signed-in account.
class QUOVLinkErrorDialogView : public AccountDialogView {
  Q_OBJECT
  QML_ELEMENT
};
class QUOVLinkErrorDialogPresenter : public DialogBasePresenter<QUOVLinkErrorDialogView> {};

// The signed-in account is linked to another app account.
class QUOVActiveErrorDialogView : public AccountDialogView {
  Q_OBJECT
  QML_ELEMENT
};
class QUOVActiveErrorDialogPresenter : public DialogBasePresenter<QUOVActiveErrorDialogView> {};

}  // namespace korvel::start
