/*
 * Fills two dialogs from built-in samples and answers their buttons: a list of activity logs that
 * can be turned round, and a list of linked services that can be switched on and off. Each
 * presenter registers its listeners and then hands the sample records to its view, which makes one
 * row per record. What the buttons change afterwards lives in the views alone and is not written
 * back to the records.
 */
#include "mypage/activity/activity_dialogs.h"

#include "contracts/mypage.h"
#include "framework/device/log_utility.h"
#include "framework/shared/rows.h"

namespace korvel::mypage {

void MyActivityLogItemView::SetLogData(const MyActivityLogData& log) {
  dateLabel->SetText(log.created);
  logLabel->SetText(log.logTitle);
}

void MyActivityView::CreateActivityLogs(const std::vector<MyActivityLogData>& logs) {
  AddRows(activityLogsParent, myActivityLogItemViewTemplate, logs,
          [](const auto& row, const auto& log) { row->SetLogData(log); });
}

// Moves each row to the front in turn, which turns the list round: A, B, C becomes B, A, C and
// then C, B, A. It is a flip, not a sort, so a second call restores the first order.
void MyActivityView::ReverseActivityLogsOrder() {
  for (const Ref<Item>& row : Children(activityLogsParent)) SetSiblingIndex(row, 0);
}

Task<> MyActivityPresenter::Initialized() {
  RegisterClickListener(view->ascendingOrderBtn, this, &MyActivityPresenter::SetOrder, true);
  RegisterClickListener(view->descendingOrderBtn, this, &MyActivityPresenter::SetOrder, false);
  RegisterClickListener(view->relatedServiceStatusBtn, [] { DialogManager::ChangeScreen<LinkedServicesPresenter>(); });
  view->CreateActivityLogs(MyActivityGetLogsRequestData::MakeMockData().result.activityLogs);
  co_return;
}

void MyActivityPresenter::SetOrder(bool isAscending) {
  // Without this check, pressing the button of the present order would flip the rows the wrong
  // way.
  if (view->isAscendingOrder == isAscending) return;
  view->isAscendingOrder = isAscending;
  view->ReverseActivityLogsOrder();
}

void LinkedServiceItemView::SetLinkedService(const LinkedService& service) {
  serviceNameLabel->SetText(service.serviceName);
  SetConnected(service.connected);
  RegisterClickListener(connectBtn, this, &LinkedServiceItemView::OnConnectBtn);
}

void LinkedServiceItemView::OnConnectBtn() {
  LogUtility::Log("LinkedServiceItemView.OnConnectBtn");
  SetConnected(!isConnected);
}

void LinkedServiceItemView::SetConnected(bool connected) {
  isConnected = connected;
  // The label names what a press will do, not the present state: a connected service offers the
  // delete text.
  connectBtn->label->SetTextKey(connected ? "LinkedServicesDialogDelete" : "LinkedServicesDialogConnect");
}

void LinkedServicesView::CreateRelatedServiceViews(const std::vector<LinkedService>& services) {
  AddRows(relatedServicesParent, linkedServiceItemViewTemplate, services,
          [](const auto& row, const auto& service) { row->SetLinkedService(service); });
}

Task<> LinkedServicesPresenter::Initialized() {
  RegisterClickListener(view->missionScreenBtn, [] { OpenMyPageGamePoint(); });
  view->CreateRelatedServiceViews(LinkedServicesRequestData::MakeMockData().result.linkedServices);
  co_return;
}

}  // namespace korvel::mypage
