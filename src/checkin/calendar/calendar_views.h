#pragma once

#include "api/records/tools.h"
#include "checkin/links/multi_scroller.h"
#include "framework/dialogs/dialog_base_view.h"
#include "platform/text/date_time.h"
#include "platform/ui/label_button.h"
#include "platform/ui/picture.h"

namespace korvel::checkin {

class ProductCalendarProductView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, thumbnail)
  TEMPLATE_FIELD(Button, button)
  VIEW_STATE(QString, articleTitle, {})
  VIEW_STATE(QString, price, {})
  // Only a day's first product has these.
  VIEW_STATE(QString, dateText, {})
  VIEW_STATE(QString, dayText, {})

 public:
  using Node::Node;

  // A day that the month does not have counts as not fixed.
  void ShowDate(DateTime month, const QString& day);
};

// The products of one month, and the way to the related services.
class ProductCalendarPageView : public ToolLinksMultiScroller {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, list)
  TEMPLATE_ROW(ProductCalendarProductView, productBase)
  TEMPLATE_FIELD(QQuickItem, noProducts)
  TEMPLATE_FIELD(QQuickItem, rslbContainer)
  TEMPLATE_FIELD(Button, rslbButton)

 public:
  void Populate(DateTime month, const std::vector<ProductCalendarRequestData::Calender>& calenders);

  // Gets the article's id.
  Event<int> OnPressedEvent;

 private:
  void AddCalendar(DateTime month, const ProductCalendarRequestData::Calender& entry);
};

class ProductCalendarDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(BaseSnapScrollView, scroll)
  TEMPLATE_FIELD(QQuickItem, pageRow)
  TEMPLATE_ROW(ProductCalendarPageView, pageBase)
  TEMPLATE_FIELD(LabelButton, prevMonthButton)
  TEMPLATE_FIELD(LabelButton, nextMonthButton)
  TEMPLATE_FIELD(Label, displayDate)
  TEMPLATE_FIELD(QQuickItem, noMonths)

 public:
  void Initialized() override;

  void InitializePages(int currentIndex, int numberOfMonths);
  // The months before, of and after the page in view. An empty one hides its button.
  void UpdateButtonTexts(const std::array<QString, 3>& dates);

  std::vector<Ref<ProductCalendarPageView>> pages;
  // After every move of the pager.
  Event<int> OnScrollEvent;

 private:
  void PointHeaderAtPage();
};

}  // namespace korvel::checkin
