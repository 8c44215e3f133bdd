/*
 * Declares two dialogs that are filled wholly from what their opener passes in: the reset notice,
 * which sets the old rank beside the first one, and the list of past ranks. In both, the presenter
 * reads the addendum and the view holds the fields. The history view also does its own paging, on
 * rows it already has.
 */
#pragma once

#include "contracts/mypage.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "mypage/my_page_addenda.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

// The notice that a new period has reset the rank, and the ranks of past periods.
namespace korvel::mypage {

class RankResetDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, headerText)
  TEMPLATE_FIELD(Picture, oldRankImage)
  TEMPLATE_FIELD(Picture, newRankImage)
  TEMPLATE_FIELD(DefaultButton, closeButton)

 public:
  // The picture of the new rank is fixed, while that of the old rank comes with the data.
  static constexpr auto RANK_ONE_ICON = "orvix-api/image/lank_001.png";
};

class RankResetDialogPresenter : public DialogBasePresenter<RankResetDialogView, RankResetAddendum> {
 public:
  // Also ties the addendum's closeEvent to the closing of the view.
  Task<> Initialized() override;
};

using RankLog = MyPageRankHistoryRequestData::Logs;

class MyPagePassBookRankLogView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, point)
  TEMPLATE_FIELD(Label, date)
  TEMPLATE_FIELD(Picture, rankImage)

 public:
  void SetDataAsync(const RankLog& log);
};

class MyPageRankHistoryView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(Label, point)
  TEMPLATE_FIELD(QQuickItem, pointListParent)
  TEMPLATE_ROW(MyPagePassBookRankLogView, pointBaseView)
  TEMPLATE_FIELD(QQuickItem, pointListEmpty)
  TEMPLATE_FIELD(Button, seeMoreButton)

 public:
  // Later rows wait behind the see-more button.
  static constexpr size_t LIMIT_FIRST_LOG_NUM = 20;

  void Initialized() override;
  void SetPoint(qint64 total) { point->SetText(Grouped(total)); }
  // Decides from the number of rows whether the see-more button shows.
  void CreateRankLog(const std::vector<RankLog>& logs);
  // Reveals all remaining rows at once, after which the button has no further use and is hidden.
  void SeeNextPointPage();
};

// Shows what it is given, and makes no request.
class MyPageRankHistoryPresenter : public DialogBasePresenter<MyPageRankHistoryView, MyPageRankHistoryAddendum> {
 public:
  Task<> Initialized() override;
};

}  // namespace korvel::mypage
