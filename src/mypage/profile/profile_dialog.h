/*
 * Declares the profile page as a view that draws, a presenter that handles clicks and a small
 * model between them. The presenter copies its addendum into the model once, and later redraws the
 * badge or the title from the user that the model points to. That works because the pointer is
 * shared and the user is not copied.
 */
#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "mypage/my_page_addenda.h"
#include "mypage/profile/user_info_view.h"
#include "mypage/settings/setting_rows.h"

namespace korvel::mypage {

struct MyPageModel {
  static MyPageModel From(const MyPageAddendum& addendum) {
    // Filled by position, so the order must match the fields below. The two flags are both bool,
    // and swapping them would still compile.
    return {addendum.resultData, addendum.qr, addendum.is_application, addendum.alive_rank_history};
  }

  std::shared_ptr<UserModel> userInfo;
  QString qr;
  bool is_application = false;
  bool alive_rank_history = false;
};

class MyPageProfileView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(Label, userId)
  TEMPLATE_FIELD(DefaultButton, copyUserIdButton)
  TEMPLATE_FIELD(DefaultButton, qrButton)
  TEMPLATE_FIELD(Label, userName)
  TEMPLATE_FIELD(DefaultButton, editNameButton)
  TEMPLATE_FIELD(Label, userRank)
  TEMPLATE_FIELD(Picture, userRankIcon)
  TEMPLATE_FIELD(MyPageUserInfoView, userInfoView)
  TEMPLATE_FIELD(DefaultButton, userRankDescriptionLinkButton)
  TEMPLATE_FIELD(DefaultButton, userRankHistoryLinkButton)
  TEMPLATE_FIELD(Picture, badgeIcon)
  TEMPLATE_FIELD(QQuickItem, emptyBadge)
  TEMPLATE_FIELD(DefaultButton, editBadgeButton)
  TEMPLATE_FIELD(Label, awardLabel)
  TEMPLATE_FIELD(DefaultButton, editAwardButton)
  TEMPLATE_FIELD(Toggle, toggleActivityButton)
  TEMPLATE_FIELD(MyPageQUOVView, quovView)
  TEMPLATE_FIELD(DefaultButton, quovEditButton)
  VIEW_STATE(bool, hasAward, false)

 public:
  void SetData(const MyPageModel& model);
  void SetName(const QString& name);
  // Separate from SetData so that a changed badge can be redrawn without touching the rest of the
  // page.
  void UpdateBadgeView(const UserModel& user) { ShowWornBadge(user, badgeIcon, emptyBadge); }
  void UpdateAwardView(const UserModel& user);
  void setupQuovView();
};

class MyPageProfilePresenter : public DialogBasePresenter<MyPageProfileView, MyPageAddendum> {
 public:
  static Task<MyPageAddendum> FetchAddendumAsync();

  Task<> Initialized() override;

 private:
  // Copies the pseudonym, which is also what the view shows as the user id.
  void OnClickedCopyUserId() const { CopyUserId(model_.userInfo->pseudonym); }
  Task<> OnClickedQR() const;
  Task<> OnClickedEditNameAsync();
  Task<> OnClickedEditBadgeAsync();
  Task<> OnClickedEditAwardAsync();
  Task<> OnClickedSetActivityAsync(bool isOn);
  Task<> OpenLinkConfirmDialog();
  void UpdateMyBadge() { view->UpdateBadgeView(*model_.userInfo); }
  void UpdateMyAward() { view->UpdateAwardView(*model_.userInfo); }

  // userInfo is null until Initialized has filled this, so the handlers may run only after that.
  MyPageModel model_;
};

}  // namespace korvel::mypage
