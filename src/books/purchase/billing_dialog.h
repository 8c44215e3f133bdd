#pragma once

#include "api/records/items.h"
#include "framework/dialogs/dialog_base_view.h"
#include "platform/ui/label.h"

// The coin shop, which is switched off: nothing opens it, and its view removes itself.
namespace korvel::books {

struct BillingSystemDialogAddendum : IAddendum {
  bool isDebug = false;
};

struct BillingSystemDialogModel {
  std::vector<StoresGetProductItemResultData> product_list;
};

// One pack of coins.
class BillingItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, execButton)
  TEMPLATE_FIELD(Label, coinText)
  TEMPLATE_FIELD(Label, priceText)
  // The lines about a limited offer.
  TEMPLATE_FIELD(QQuickItem, tagObject)
  TEMPLATE_FIELD(Label, titleText)
  TEMPLATE_FIELD(Label, endDateText)
  TEMPLATE_FIELD(Label, leftCountText)
  // Why the pack cannot be bought.
  TEMPLATE_FIELD(QQuickItem, ignoreObject)
  TEMPLATE_FIELD(Label, ignoreText)

 public:
  void SetCoin(int coins) const;
  void SetPrice(int price) const;
  // `endDate` is shown without its seconds.
  void SetTag(bool flag, const QString& title, const QString& endDate, int leftCount) const;
  void SetEndDateText(const QString& viewEndDate) const;
  void SetIgnoreText(int timesLeft) const;
  void SetExecAction(Action action) { OnExecButton = std::move(action); }
  void SetIgnore(bool flag) const;
  void ResetLayout();

  Action OnExecButton;

 protected:
  void OnCreated() override;
};

class BillingSystemDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, contentRoot)
  TEMPLATE_ROW(korvel::books::BillingItemView, itemTemplate)

 public:
  void Initialized() override;
};

}  // namespace korvel::books
