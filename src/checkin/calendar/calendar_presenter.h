#pragma once

#include <set>

#include "checkin/calendar/calendar_views.h"
#include "contracts/checkin.h"
#include "framework/dialogs/dialog_base_presenter.h"

namespace korvel::checkin {

struct ProductCalendarDialogModel {
  ProductCalendarDialogModel() = default;
  // Starts at the month that is flagged active, or else at the first. An entry that is no month is left out.
  explicit ProductCalendarDialogModel(const std::vector<ProductCalendarRequestData::Monthlist>& monthList);

  // The previous, the current and the next, as "2025.6"; empty where there is none.
  std::array<QString, 3> GetDisplayMonths() const;

  // Their first days, ascending.
  std::vector<DateTime> months;
  int currentIndex = 0;
};

// The goods by their day of release, a page per month of the first answer. A page is fetched when it is first reached.
class ProductCalendarDialogPresenter : public DialogBasePresenter<ProductCalendarDialogView, ProductCalendarAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void OnScroll(int newPage);
  Task<> FetchPage(int index);
  void OnPressedProduct(int articleID) const;

  ProductCalendarDialogModel model_;
  // Also those that are on their way.
  std::set<int> populatedPages_;
};

}  // namespace korvel::checkin
