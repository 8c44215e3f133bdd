/*
 * Declares the help page as a pair: a view that holds the buttons its template fills in, and a
 * presenter that subscribes to them once in Initialized and decides what each click opens.
 */
#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "mypage/settings/setting_rows.h"

namespace korvel::mypage {

class MyPageHelpView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(MyPageButtonView, beginnerButton)
  TEMPLATE_FIELD(MyPageButtonView, faqButton)
  TEMPLATE_FIELD(MyPageButtonView, contactButton)
  TEMPLATE_FIELD(MyPageButtonView, requestButton)
  TEMPLATE_FIELD(MyPageButtonView, otherContactButton)
  TEMPLATE_FIELD(MyPageButtonView, tessilsButton)
  TEMPLATE_FIELD(DefaultButton, copyUserIdButton)
};

// The user's door to support.
class MyPageHelpPresenter : public DialogBasePresenter<MyPageHelpView> {
 public:
  Task<> Initialized() override;

 private:
  // Both inform the footer before they open their dialog.
  Task<> OpenRequestDialog();
  Task<> OpenBeginnersDialog();
};

}  // namespace korvel::mypage
