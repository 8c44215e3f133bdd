/*
 * Fills the row for one pack of coins: its price, its limited offer and the reason it cannot be
 * bought. The shop dialog around it hides and destroys itself on initialization.
 */
#include "books/purchase/billing_dialog.h"

#include "platform/scene/items.h"
#include "platform/text/text_table.h"

namespace korvel::books {

void BillingItemView::OnCreated() {
  // The action is looked up at the tap, so SetExecAction may be called after the row is created.
  RegisterClickListener(execButton, [this] { Invoke(OnExecButton); });
}

void BillingItemView::SetCoin(int coins) const { coinText->SetText(GetText("BillingSystemDialogKcoinFormat", coins)); }

void BillingItemView::SetPrice(int price) const {
  priceText->SetText(GetText("BillingSystemDialogPriceFormat", price));
}

void BillingItemView::SetTag(bool flag, const QString& title, const QString& endDate, int leftCount) const {
  tagObject->setVisible(flag);
  titleText->SetText(title);
  // Cuts the seconds: "2021-04-05 10:30:00" becomes "2021-04-05 10:30". A text of three characters
  // or fewer becomes empty, which SetEndDateText shows as no line.
  SetEndDateText(endDate.size() > 3 ? endDate.chopped(3) : QString());
  leftCountText->SetText(GetText("BillingSystemDialogLeftCountFormat", leftCount));
  SetIgnoreText(leftCount);
}

void BillingItemView::SetEndDateText(const QString& viewEndDate) const {
  endDateText->SetText(viewEndDate.trimmed().isEmpty() ? QString()
                                                       : GetText("BillingSystemDialogEndDateFormat", viewEndDate));
}

// Only picks the wording, by whether the count is 0. SetIgnore decides whether it is seen.
void BillingItemView::SetIgnoreText(int timesLeft) const {
  ignoreText->SetTextKey(timesLeft != 0 ? "BillingSystemDialogItemIgnoreAge" : "BillingSystemDialogItemIgnoreCount");
}

void BillingItemView::SetIgnore(bool flag) const {
  ignoreObject->setVisible(flag);
  execButton->interactable = !flag;
}

void BillingItemView::ResetLayout() { LayoutNow(this); }

void BillingSystemDialogView::Initialized() {
  setVisible(false);
  Destroy(this);
}

}  // namespace korvel::books
