/*
 * Fills single rows and the category blocks that hold them. A block is told its category first,
 * then gets its first page, and keeps each row by id so that later data can change its mark.
 * Whether more rows exist follows from comparing the rows shown with the server's total.
 */
#include "notices/announcements/announcement_rows.h"

#include "framework/screens/button_utility.h"
#include "framework/shared/rows.h"

namespace korvel::notices {

void AnnouncementLinkView::SetUpAnnouncementLink(const AnnouncementData& data, AnnouncementAction onClickBtn) {
  titleLabel->SetText(data.title);
  dateLabel->SetText(data.created);
  UpdateIsNewBadge(data.is_new);
  opensBrowser = AnnouncementActionTypes{data.type} == AnnouncementActionTypes::OpenExternalBrowser;
  // The capture copies the announcement, so the row can still open it after the list it came from
  // is gone.
  if (onClickBtn) RegisterClickListener(announcementBtn, [=] { onClickBtn(data); });
}

void AnnouncementCategoryView::SetUpCategory(AnnouncementCategories category) {
  category_ = category;
  categoryTitle->SetText(AnnouncementUtility::GetCategoryLabel(category));
  emptyListLabel->SetText(AnnouncementUtility::GetEmptyLabelFromCategory(category));
  RegisterClickListener(openListButton, OnClickList, category);
  RegisterClickListener(seeMoreButton, this, &AnnouncementCategoryView::AddMoreResults);
}

void AnnouncementCategoryView::SetUpAnnouncements(const Announcements& announcements, int maxAnnouncements,
                                                  AnnouncementAction onClick) {
  // Either sign of emptiness is enough, and the block then keeps no callback, total or rows.
  const bool isEmpty = announcements.empty() || maxAnnouncements == 0;
  emptyLabelContainer->setVisible(isEmpty);
  if (isEmpty) return;
  onClickAnnouncement_ = std::move(onClick);
  totalAmount_ = maxAnnouncements;
  // No last page is given, because here totalAmount_ decides whether more can be loaded.
  pager_.Reset(1);
  AddAnnouncements(announcements);
}

void AnnouncementCategoryView::AddAnnouncements(const Announcements& announcements) {
  // Notifications take 10 rows at a time and the others stop at 5, leaving the rest to their full
  // list.
  const int maxAmountPerPage = Expands() ? 10 : 5;
  AddRows(announcementContainer, rowTemplate, announcements | std::views::take(maxAmountPerPage),
          [this](const auto& row, const auto& data) {
            row->SetUpAnnouncementLink(*data, onClickAnnouncement_);
            // A multimap keeps an entry even for a repeated id, so its size equals the number of
            // rows shown. With 5 rows shown out of 7, 5 < 7 and the button appears; at 7 it goes.
            linkViewsDictionary_.emplace(data->id, row);
          });
  (Expands() ? seeMoreButton : openListButton)->setVisible(std::ssize(linkViewsDictionary_) < totalAmount_);
}

Task<> AnnouncementCategoryView::AddMoreResults() {
  AddAnnouncements(co_await pager_.Next([this](int page) { return AnnouncementUtility::FetchPage(category_, page); }));
}

void AnnouncementCategoryView::UpdateNewBadges(const Announcements& announcements) {
  for (const auto& [id, row] : linkViewsDictionary_) {
    // The search starts from the rows on screen, so an announcement that is only in the new data
    // is not added.
    const auto fresh = std::ranges::find(announcements, id, &AnnouncementData::id);
    if (fresh != announcements.end()) row->UpdateIsNewBadge((*fresh)->is_new);
  }
}

}  // namespace korvel::notices
