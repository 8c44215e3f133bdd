/*
 * Fills the rank reset notice and the history of past ranks from data handed to them in their
 * addenda. The history builds a row for each log at once and hides those beyond the limit, so
 * seeing more only makes rows visible.
 */
#include "mypage/rank/rank_dialogs.h"

#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {

Task<> OpenRankResetDialog(RankResetAddendum addendum) {
  return DialogManager::ChangeScreen<RankResetDialogPresenter>(std::move(addendum));
}

Task<> RankResetDialogPresenter::Initialized() {
  const BeforeRank& before = addendum->requestData.result.before_rank;
  // Widened before 1 is added, so the sum cannot overflow a narrower type. A limit_date of 7 is
  // shown as 8.
  view->headerText->SetText(GetText("RankResetHeader", qint64{before.limit_date} + 1));
  ShowServerPicture(view->oldRankImage, before.rank_url);
  ShowServerPicture(view->newRankImage, RankResetDialogView::RANK_ONE_ICON);
  view->OnClose.Subscribe(view, addendum->closeEvent);
  co_return;
}

void MyPagePassBookRankLogView::SetDataAsync(const RankLog& log) {
  constexpr int kNameWidth = 5;
  constexpr QChar kIdeographicSpace(0x3000);
  // Pads short names with full-width spaces so that what follows lines up: a name of 2 characters
  // gets 3 of them. Longer names are not cut.
  title->SetText(GetText("RankHistory-Rank", log.rank_name.leftJustified(kNameWidth, kIdeographicSpace), log.rank_id));
  point->SetText(GetText("RankHistory-Kxp", Grouped(log.now_rank_point)));
  date->SetText(GetText("RankHistory-Period", log.limit_date));
  ShowServerPicture(rankImage, log.rank_url);
}

void MyPageRankHistoryView::Initialized() {
  footer->SetActiveCloseButton(false);
  RegisterClickListener(seeMoreButton, this, &MyPageRankHistoryView::SeeNextPointPage);
}

void MyPageRankHistoryView::CreateRankLog(const std::vector<RankLog>& logs) {
  const auto fill = [](const auto& row, const RankLog& log) { row->SetDataAsync(log); };
  // With 25 logs, rows 21 to 25 are hidden and the button shows; with exactly 20 there is nothing
  // to hide and no button.
  const auto rows = FillRows(pointListParent, pointBaseView, logs, fill, pointListEmpty);
  for (const auto& row : rows | std::views::drop(LIMIT_FIRST_LOG_NUM)) row->setVisible(false);
  seeMoreButton->setVisible(rows.size() > LIMIT_FIRST_LOG_NUM);
}

void MyPageRankHistoryView::SeeNextPointPage() {
  for (const Ref<Item>& row : Children(pointListParent)) row->setVisible(true);
  seeMoreButton->setVisible(false);
}

Task<> MyPageRankHistoryPresenter::Initialized() {
  view->CloseOnClick(view->footer->closeButton);
  view->helpButton->Initialized(HelpType::MypagePassbook);
  qint64 total = 0;
  // Summed over the whole list, including logs whose rows are still hidden, and in 64 bits so that
  // many large values fit.
  for (const RankLog& log : addendum->rankLogs) total += log.now_rank_point;
  view->SetPoint(total);
  view->CreateRankLog(addendum->rankLogs);
  co_return;
}

}  // namespace korvel::mypage
