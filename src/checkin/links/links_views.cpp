/*
 * Builds the pages, tab buttons and filter chips of the links dialog, and applies filters to links
 * already on a page. A page and its button share one index, which also addresses the pager.
 * Filtering only hides and shows items, so nothing is fetched or rebuilt for it. After a page turn
 * the scroll event goes out before the new page becomes active, and listeners rely on that order.
 */
#include "checkin/links/links_views.h"

#include "framework/screens/button_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"
#include "platform/device/opener.h"

namespace korvel::checkin {

void ToolLinkPreviewView::SetUp(const RelatedService& service, const std::vector<RelatedServiceTag>& categoryTags) {
  title = service.name;
  QStringList names;
  for (const int id : service.tag_ids) {
    const auto tag = std::ranges::find(categoryTags, id, &RelatedServiceTag::id);
    if (tag != categoryTags.end()) names.append(tag->name);
  }
  tags = names;
  ShowServerPicture(imagePicture, service.thumbnail_url);

  const bool isApp = !service.android_store_link.isEmpty();
  // A store link takes precedence over the web address. The `market` scheme is accepted only from
  // the store link; in the plain address it leaves the button disabled.
  const QString url = isApp ? service.android_store_link : service.url;
  if (isApp) button->label->SetTextKey("ToolRelatedServiceAppStore");
  button->interactable = IsWebUrl(url) || (isApp && QUrl(url).scheme() == "market");
  RegisterClickListener(button, onButton, url, service.name, service.id);
}

// Adds to the list without emptying it, so a page should get its links once. Headings and links
// become siblings, each heading directly before its own links.
void ToolLinkTabView::Build(const RelatedServicesResultData& services) {
  for (const RelatedServiceGroup& group : services.groups) {
    groupItem.Instantiate(list)->groupTitle = group.name;
    for (const RelatedService& service : group.services) CreateService(service, services.tags);
  }
  noLinks->setVisible(services.groups.empty());
}

void ToolLinkTabView::CreateService(const RelatedService& service, const std::vector<RelatedServiceTag>& categoryTags) {
  const auto link = previewItem.Instantiate(list);
  link->SetUp(service, categoryTags);
  link->onButton.Forward(this, OnOpenLinkEvent);
}

QStringList ToolLinkTabView::GetUniqueTags() const {
  QStringList all;
  for (const auto& link : Children<ToolLinkPreviewView>(list)) all += link->tags.Get();
  all.removeDuplicates();
  return all;
}

void ToolLinkTabView::FilterItems(const QStringList& selectedTags) {
  const bool showsAll = selectedTags.isEmpty();
  const auto isSelected = [&](const QString& tag) { return selectedTags.contains(tag); };
  for (const auto& link : Children<ToolLinkPreviewView>(list)) {
    // One shared tag is enough: with A and B selected, a link tagged B and C stays, and one tagged
    // only C goes.
    link->setVisible(showsAll || std::ranges::any_of(link->tags.Get(), isSelected));
  }
  // The group headings give way to a single one that names the selected tags, since a group may
  // have no link left.
  for (const auto& heading : Children<ToolLinkGroupView>(list)) heading->setVisible(showsAll);
  filterGroupItem->groupTitle = selectedTags.join("、");
  filterGroupItem->setVisible(!filterGroupItem->groupTitle.Get().isEmpty());
  if (!showsAll) SetVerticalNormalizedPosition(1);
}

void ToolLinksDialogView::CreateTabs(const std::vector<RelatedServicesCategory>& categories) {
  tabCount = static_cast<int>(categories.size());
  noCategories->setVisible(categories.empty());
  if (categories.empty()) return;

  for (int index = 0; index < tabCount; ++index) {
    tabsOrder_.push_back(tabBase.Instantiate(tabRow));
    const Ref<LabelButton> button = tabButtonsOrder_.emplace_back(tabButtonBase.Instantiate(tabButtonRow))->button;
    button->label->SetText(categories[index].name);
    RegisterClickListener(button, [this, index] {
      // The pager takes a distance, not a target: from page 3 to page 1 it is -2. The active index
      // is read at the click.
      if (index != activeIndex_) TurnPages(tabsHorizontalScroll, index - activeIndex_);
    });
  }
  tabsHorizontalScroll->maxPage = tabCount;
  tabsHorizontalScroll->OnPageChanged.Subscribe(this, &ToolLinksDialogView::LoadTabAfterScroll);
  Activate(0);
}

void ToolLinksDialogView::LoadTabAfterScroll() {
  // Raised first so that listeners can still reset the page being left; after `Activate` they
  // would reach the new one.
  OnScrolledEvent.Raise(tabsHorizontalScroll->page);
  Activate(tabsHorizontalScroll->page);
}

void ToolLinksDialogView::Activate(int index) {
  // Deselecting comes before selecting, so activating the current page again leaves its button
  // selected.
  tabButtonsOrder_.at(std::exchange(activeIndex_, index))->button->selected = false;
  const auto& tab = tabButtonsOrder_.at(index);
  tab->button->selected = true;
  // The position and width read below must be up to date.
  LayoutNow(tabButtonRow);
  // A tab at 500, 100 wide, in a view of 300 gives 400. With a maximum offset of 350 that becomes
  // 350, and a first tab at 0 gives -100, which becomes 0.
  const qreal centred = tab->x() + (tab->width() - tabButtonsScroll->width()) / 2;
  tabButtonsScroll->SetOffset({std::max(0.0, std::min(centred, tabButtonsScroll->MaxOffset().x())), 0});
}

void ToolLinksDialogView::FilterItems(const QStringList& selectedTags) {
  ActiveTab()->FilterItems(selectedTags);
  filterButton->selected = !selectedTags.isEmpty();
  filterButton->label->SetTextKey(selectedTags.isEmpty() ? "ToolRelatedServiceFilterOff"
                                                         : "ToolRelatedServiceFilterOn");
}

void ToolLinksFilterDialogView::SetupView(const QStringList& uniqueTags, const QStringList& currentlySelectedTags) {
  selectedTags.clear();
  const auto bind = [&](const Ref<ToolLinksFilterDialogTagView>& chip, const QString& tag) {
    chip->tagName = tag;
    // A new chip starts unselected, so the toggle selects it and adds its name, which must already
    // be set. Earlier choices thus return in the order of the chips.
    if (currentlySelectedTags.contains(tag)) OnSelectedFilter(chip);
    RegisterClickListener(chip->button, this, &ToolLinksFilterDialogView::OnSelectedFilter, chip);
  };
  FillRows(tagList, tagTemplate, uniqueTags, bind, noTags);
}

// Choosing A, then B, then A twice more ends with B, A, because a tag chosen again goes to the
// end.
void ToolLinksFilterDialogView::OnSelectedFilter(const Ref<ToolLinksFilterDialogTagView>& chip) {
  chip->isSelected = !chip->isSelected;
  if (chip->isSelected) {
    selectedTags.append(chip->tagName.Get());
  } else {
    selectedTags.removeOne(chip->tagName.Get());
  }
}

}  // namespace korvel::checkin
