/*
 * Fetches the first page of the user's point history, shows it a part at a time and asks the
 * server for later pages on demand. OpenMyPagePassbook awaits the fetch before it changes the
 * screen, so the presenter starts with that page in its addendum. Rows not yet shown wait in
 * hiddenLogs_ and the pager holds the position on the server; together they decide whether the
 * see-more button stays.
 */
#include "mypage/passbook/passbook_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "app/main_scene_model.h"
#include "contracts/mypage.h"
#include "framework/shared/rows.h"
#include "platform/text/text_table.h"
#include "platform/ui/design/theme.h"

namespace korvel::mypage {
namespace {

// The sign is written apart from the digits, which come from the absolute value. An amount of -500
// gives "-" before Grouped(500) in the danger colour, while 0 counts as a gain and gets "+".
void ShowAmount(const Ref<Label>& label, qint64 amount) {
  label->SetText((amount < 0 ? "-" : "+") + Grouped(std::abs(amount)));
  label->SetColor(amount < 0 ? Theme::dangerText : Theme::accentText);
}

Task<UsersGetPointLogsRequestData> GetPointLogs(int page) {
  return Api().Request<UsersGetPointLogsRequestData>(ApiPaths::UsersGetPointLogs,
                                                     UserGetPointLogsFormData{.Page = page});
}

}  // namespace

Task<> OpenMyPagePassbook() {
  co_await DialogManager::ChangeScreen<MyPagePassbookPresenter>(
      co_await MyPagePassbookPresenter::FetchMyPagePassbookData());
}

void MyPagePassBookPointLogView::SetDataAsync(const UsersPointLogData& log) {
  title->SetText(log.title);
  ShowAmount(point, log.point);
  date->SetText(log.created);
}

void MyPagePassBookCoinLogView::SetDataAsync(const UsersPaymentLogData& log) {
  title->SetText(log.title);
  date->SetText(log.created);
  ShowAmount(paidPoint, log.paid_num);
  ShowAmount(freePoint, log.free_num);
  paidPoint->setVisible(log.paid_num != 0);
  freePoint->setVisible(log.free_num != 0);
}

// SetDataAsync has to run first, since the title and the visibility it sets are replaced here. The
// chosen amount therefore shows even when it is 0.
void MyPagePassBookCoinLogView::SetDataAsyncSplit(const UsersPaymentLogData& log, bool isPaid) {
  SetDataAsync(log);
  title->SetText(GetText(isPaid ? "MyPagePaidCoin" : "MyPageFreeCoin", log.title));
  paidPoint->setVisible(isPaid);
  freePoint->setVisible(!isPaid);
}

void MyPagePassbookView::CreatePointLog(const std::vector<UsersPointLogData>& logs) {
  AddRows(pointListParent, pointBaseView, logs, [](const auto& row, const auto& log) { row->SetDataAsync(log); });
  // Judged by the rows in the list and not by `logs`, because a later call may bring no logs while
  // earlier rows are still there.
  pointListEmpty->setVisible(pointListParent->childItems().isEmpty());
}

// The user is awaited because Initialized reads the app-wide user without fetching it.
Task<MyPagePassbookAddendum> MyPagePassbookPresenter::FetchMyPagePassbookData() {
  co_await KnownUser();
  const auto answer = co_await Accepted(GetPointLogs(1));
  co_return MyPagePassbookAddendum{.point = answer.result.dwex_point, .pointLog = answer.result};
}

Task<> MyPagePassbookPresenter::Initialized() {
  view->helpButton->Initialized(HelpType::MypagePassbook);
  view->userInfoView->SetData(AppModel().LoggedInUser());
  RegisterClickListener(view->pointListSeeMoreBtn, this, &MyPagePassbookPresenter::SeeNextPointPage);

  const auto& logs = addendum->pointLog.logs;
  // With 50 logs, 20 become rows and 30 go to hiddenLogs_. With 12, the cut falls at the end and
  // nothing is held back.
  const auto cut = logs.begin() + std::min<qsizetype>(std::ssize(logs), LIMIT_FIRST_LOG_NUM);
  view->CreatePointLog({logs.begin(), cut});
  hiddenLogs_.assign(cut, logs.end());
  pager_.Reset(addendum->pointLog.page, addendum->pointLog.max);
  if (logs.empty()) pager_.Finish();
  UpdateSeeMore();
  co_return;
}

Task<> MyPagePassbookPresenter::SeeNextPointPage() {
  // The exchange leaves hiddenLogs_ empty, so a second press cannot add the same rows again. The
  // button is updated before the request as well as after it, since showing these rows may already
  // have used up what there was.
  view->CreatePointLog(std::exchange(hiddenLogs_, {}));
  UpdateSeeMore();
  // The page number in the answer is then held between the pager's current and last page: with 5
  // pages, an answer that says 9 counts as 5.
  const auto answer = co_await pager_.Next([](int page) { return GetPointLogs(page); });
  // The page count stays that of the first answer.
  pager_.Reset(std::clamp(answer.result.page, pager_.Page(), pager_.LastPage()), pager_.LastPage());
  view->CreatePointLog(answer.result.logs);
  UpdateSeeMore();
}

void MyPagePassbookPresenter::UpdateSeeMore() {
  view->pointListSeeMoreBtn->setVisible(!hiddenLogs_.empty() || pager_.HasMore());
}

}  // namespace korvel::mypage
