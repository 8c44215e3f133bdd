#pragma once

#include "api/records/tools.h"
#include "checkin/links/multi_scroller.h"
#include "framework/dialogs/dialog_base_view.h"
#include "framework/services/help/help_button.h"
#include "platform/ui/label_button.h"
#include "platform/ui/picture.h"

namespace korvel::checkin {

// One link.
class ToolLinkPreviewView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, imagePicture)
  TEMPLATE_FIELD(LabelButton, button)
  VIEW_STATE(QString, title, {})
  VIEW_STATE(QStringList, tags, {})

 public:
  using Node::Node;

  // A tag that the category does not know is left out. A link that leads neither to the web nor to the store is
  // disabled.
  void SetUp(const RelatedService& service, const std::vector<RelatedServiceTag>& categoryTags);

  // The address, the title and the service's id.
  Event<QString, QString, int> onButton;
};

class ToolLinkGroupView : public Node {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(QString, groupTitle, {})

 public:
  using Node::Node;
};

// The page of one category.
class ToolLinkTabView : public ToolLinksMultiScroller {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, list)
  TEMPLATE_ROW(ToolLinkGroupView, groupItem)
  TEMPLATE_ROW(ToolLinkPreviewView, previewItem)
  // The one heading of a filtered list.
  TEMPLATE_FIELD(ToolLinkGroupView, filterGroupItem)
  TEMPLATE_FIELD(QQuickItem, noLinks)

 public:
  void Build(const RelatedServicesResultData& services);
  // Those of all its links, in the order in which they first appear.
  QStringList GetUniqueTags() const;
  // Leaves the links that have any of the tags; with none, all.
  void FilterItems(const QStringList& selectedTags);

  Event<QString, QString, int> OnOpenLinkEvent;

 private:
  void CreateService(const RelatedService& service, const std::vector<RelatedServiceTag>& categoryTags);
};

class ToolLinkTabButtonView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(LabelButton, button)

 public:
  using Node::Node;
};

class ToolLinksDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, buttonHelp)
  TEMPLATE_FIELD(Label, categoryName)
  TEMPLATE_FIELD(BaseSnapScrollView, tabsHorizontalScroll)
  TEMPLATE_FIELD(QQuickItem, tabRow)
  TEMPLATE_ROW(ToolLinkTabView, tabBase)
  TEMPLATE_FIELD(ScrollView, tabButtonsScroll)
  TEMPLATE_FIELD(QQuickItem, tabButtonRow)
  TEMPLATE_ROW(ToolLinkTabButtonView, tabButtonBase)
  TEMPLATE_FIELD(LabelButton, filterButton)
  TEMPLATE_FIELD(QQuickItem, noCategories)
  VIEW_STATE(int, tabCount, 0)

 public:
  // An empty page and a tab for each.
  void CreateTabs(const std::vector<RelatedServicesCategory>& categories);
  const Ref<ToolLinkTabView>& Tab(int index) const { return tabsOrder_.at(index); }
  const Ref<ToolLinkTabView>& ActiveTab() const { return Tab(activeIndex_); }
  // Of the active page.
  void FilterItems(const QStringList& selectedTags);

  // After every move of the pager, even one back to the same page, while `ActiveTab` is still the page that is left.
  Event<int> OnScrolledEvent;

 private:
  void LoadTabAfterScroll();
  void Activate(int index);

  std::vector<Ref<ToolLinkTabView>> tabsOrder_;
  std::vector<Ref<ToolLinkTabButtonView>> tabButtonsOrder_;
  int activeIndex_ = 0;
};

class ToolLinksFilterDialogTagView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, button)
  VIEW_STATE(QString, tagName, {})
  VIEW_STATE(bool, isSelected, false)

 public:
  using Node::Node;
};

// Its `backKeyButton` cancels.
class ToolLinksFilterDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, tagList)
  TEMPLATE_ROW(ToolLinksFilterDialogTagView, tagTemplate)
  TEMPLATE_FIELD(QQuickItem, noTags)
  // Applies the choice.
  TEMPLATE_FIELD(Button, closeButton)

 public:
  void SetupView(const QStringList& uniqueTags, const QStringList& currentlySelectedTags);

  // In the order in which they were chosen.
  QStringList selectedTags;

 private:
  void OnSelectedFilter(const Ref<ToolLinksFilterDialogTagView>& chip);
};

}  // namespace korvel::checkin
