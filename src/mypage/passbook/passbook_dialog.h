#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "framework/shared/pager.h"
#include "mypage/my_page_addenda.h"
#include "mypage/profile/user_info_view.h"

namespace korvel::mypage {

class MyPagePassBookPointLogView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, point)
  TEMPLATE_FIELD(Label, date)

 public:
  void SetDataAsync(const UsersPointLogData& log);
};

// A line of the coin log, which no dialog shows at present.
class MyPagePassBookCoinLogView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, paidPoint)
  TEMPLATE_FIELD(Label, freePoint)
  TEMPLATE_FIELD(Label, date)

 public:
  void SetDataAsync(const UsersPaymentLogData& log);
  // Shows only one of the two amounts, and says which in the title.
  void SetDataAsyncSplit(const UsersPaymentLogData& log, bool isPaid);
};

class MyPagePassbookView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(MyPageUserInfoView, userInfoView)
  TEMPLATE_FIELD(QQuickItem, pointListParent)
  TEMPLATE_ROW(MyPagePassBookPointLogView, pointBaseView)
  TEMPLATE_FIELD(QQuickItem, pointListEmpty)
  TEMPLATE_FIELD(DefaultButton, pointListSeeMoreBtn)

 public:
  void CreatePointLog(const std::vector<UsersPointLogData>& logs);
};

// The history of the user's points.
class MyPagePassbookPresenter : public DialogBasePresenter<MyPagePassbookView, MyPagePassbookAddendum> {
 public:
  static Task<MyPagePassbookAddendum> FetchMyPagePassbookData();

  Task<> Initialized() override;

 private:
  // The rows that show before the user asks for more.
  static constexpr qsizetype LIMIT_FIRST_LOG_NUM = 20;

  Task<> SeeNextPointPage();
  void UpdateSeeMore();

  Pager pager_;
  // The rest of the first page.
  std::vector<UsersPointLogData> hiddenLogs_;
};

}  // namespace korvel::mypage
