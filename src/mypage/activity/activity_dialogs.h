/*
 * Declares the views and presenters of the activity log dialog and the linked services dialog. A
 * presenter's `Initialized` passes records to its view, the view builds rows from a template, and
 * each row fills its own labels. The log dialog leads on to the linked services dialog, which in
 * turn leads to the game point screen.
 */
#pragma once

#include "api/records/items.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/label_button.h"

// The server offers neither of these lists, so both show the built-in samples.
namespace korvel::mypage {

class MyActivityLogItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, dateLabel)
  TEMPLATE_FIELD(Label, logLabel)

 public:
  void SetLogData(const MyActivityLogData& log);
};

class MyActivityView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, ascendingOrderBtn)
  TEMPLATE_FIELD(DefaultButton, descendingOrderBtn)
  TEMPLATE_FIELD(DefaultButton, relatedServiceStatusBtn)
  TEMPLATE_FIELD(QQuickItem, activityLogsParent)
  TEMPLATE_ROW(MyActivityLogItemView, myActivityLogItemViewTemplate)
  // The rows are in the order received.
  VIEW_STATE(bool, isAscendingOrder, true)

 public:
  void CreateActivityLogs(const std::vector<MyActivityLogData>& logs);
  // Flips the rows from whatever order they are in, so the caller has to keep `isAscendingOrder`
  // in step.
  void ReverseActivityLogsOrder();
};

class MyActivityPresenter : public DialogBasePresenter<MyActivityView> {
 public:
  Task<> Initialized() override;

 private:
  // Does nothing when that order is already shown; the first press of the ascending button
  // therefore changes nothing.
  void SetOrder(bool isAscending);
};

// Its button changes only the row itself.
class LinkedServiceItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, serviceNameLabel)
  TEMPLATE_FIELD(LabelButton, connectBtn)
  VIEW_STATE(bool, isConnected, false)

 public:
  void SetLinkedService(const LinkedService& service);

 private:
  void OnConnectBtn();
  // Sets the flag and the button text together; going through it keeps the two from disagreeing.
  void SetConnected(bool connected);
};

class LinkedServicesView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, missionScreenBtn)
  TEMPLATE_FIELD(QQuickItem, relatedServicesParent)
  TEMPLATE_ROW(LinkedServiceItemView, linkedServiceItemViewTemplate)

 public:
  void CreateRelatedServiceViews(const std::vector<LinkedService>& services);
};

class LinkedServicesPresenter : public DialogBasePresenter<LinkedServicesView> {
 public:
  Task<> Initialized() override;
};

}  // namespace korvel::mypage
