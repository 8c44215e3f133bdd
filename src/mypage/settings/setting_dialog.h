/*
 * Declares the settings screen: a view built mostly from shared rows, and a presenter that gives
 * those rows their actions. The addendum comes from `FetchMyPageSettingData` and must be there
 * before the screen is opened.
 */
#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "mypage/my_page_addenda.h"
#include "mypage/settings/setting_rows.h"

namespace korvel::mypage {

class MyPageSettingView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(MyPageQUOVView, quovView)
  TEMPLATE_FIELD(MyPageNoticeView, noticeView)
  TEMPLATE_FIELD(MyPageVersionView, versionView)
  TEMPLATE_FIELD(MyPageButtonView, appReviweButton)
  TEMPLATE_FIELD(MyPageButtonView, termsButton)
  TEMPLATE_FIELD(MyPageButtonView, pointTermsButton)
  TEMPLATE_FIELD(MyPageButtonView, privacyPolicyButton)
  TEMPLATE_FIELD(MyPageButtonView, privacyOptionButton)
  TEMPLATE_FIELD(MyPageButtonView, licenseButton)
  TEMPLATE_FIELD(MyPageButtonView, deleteAccountButton)

 public:
  void Initialized() override;
};

class MyPageSettingPresenter : public DialogBasePresenter<MyPageSettingView, MyPageSettingAddendum> {
 public:
  // Static, because the data is fetched before there is a presenter to hold it.
  static Task<MyPageSettingAddendum> FetchMyPageSettingData();

  Task<> Initialized() override;

 private:
  // The part of `Initialized` that covers the version, store, legal and privacy rows.
  void WireAppInfo();
  // Goes on after the dialog to refresh the link row, unlike the two handlers below.
  Task<> OpenLinkConfirmDialog();
  Task<> OpenNoticeDialog();
  Task<> OnClickedDeleteAccountConfirmDialog();
};

}  // namespace korvel::mypage
