#pragma once

#include "framework/scroll/nested_scroll_rects.h"
#include "platform/ui/label_button.h"

namespace korvel::footer {

// As wide as its name.
class FooterCategoriesButtonView : public LabelButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Initialized(const QString& name);
  void SetChoice(bool chosen) { selected = chosen; }
};

// The home screen's row of category tabs, and the button that edits them.
class FooterCategoriesView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_ROW(korvel::footer::FooterCategoriesButtonView, buttonView)
  TEMPLATE_FIELD(korvel::framework::ChildScrollRect, scrollRect)
  TEMPLATE_FIELD(QQuickItem, buttons)
  TEMPLATE_FIELD(korvel::platform::DefaultButton, addCategoryButton)
  // Fills the bar until the first tabs arrive.
  TEMPLATE_FIELD(QQuickItem, addCategoryButtonObject)

 public:
  void DeleteButtons();
  Ref<FooterCategoriesButtonView> AddCategories(const QString& name);
  // Both select a tab and scroll to it. Nothing when there is no such tab.
  void SetupChiledScroll(const Ref<FooterCategoriesButtonView>& button);
  void SetupChoiceButton(int index);
  // From 0 at the left end to 1 at the right, once new tabs have been laid out.
  Task<> SetScrollPosition(qreal position);

 private:
  void ScrollToCore(int index);

  std::vector<Ref<FooterCategoriesButtonView>> buttonViewList_;
};

}  // namespace korvel::footer
