/*
 * Declares two dialogs, each split into a view that holds the template's fields and a presenter
 * that reacts to taps and fetches data. A presenter gets its input through an addendum, which
 * already carries the first rows, so a dialog has something to draw as soon as it opens. Reload
 * actions travel the same way, from the list that opens a dialog to the dialog that will later be
 * closed.
 */
#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/shared/tabs.h"
#include "notices/announcements/announcement_rows.h"

namespace korvel::notices {

// Two tabs: the important announcements and the threads share the first, and the notifications
// have the second.
class AnnouncementListDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(BaseSnapScrollView, snapScrollView)
  TEMPLATE_FIELD(LabelButton, announcementsTabButton)
  TEMPLATE_FIELD(LabelButton, notificationsTabButton)
  TEMPLATE_FIELD(QQuickItem, announcementNewBadge)
  TEMPLATE_FIELD(QQuickItem, notificationNewBadge)
  TEMPLATE_FIELD(AnnouncementCategoryView, important)
  TEMPLATE_FIELD(AnnouncementCategoryView, threads)
  TEMPLATE_FIELD(AnnouncementCategoryView, notifications)

 public:
  void Initialized() override;
  // Rows in all three blocks report their taps through the same `onClick`.
  void SetUpAnnouncementCategories(const HomesGetInfosResultData& data, const AnnouncementAction& onClick);
  // Changes the new marks of rows and tabs, and nothing else.
  void UpdateAnnouncementNewBadges(const HomesGetInfosResultData& data);

 private:
  void SetTabsNewBadges(const HomesGetInfosResultData& data);
};

// The notification centre behind the home header's bell.
class AnnouncementListDialogPresenter
    : public DialogBasePresenter<AnnouncementListDialogView, AnnouncementListAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void CloseAnnouncementListDialog();
  Task<> OpenAnnouncementCategoryList(AnnouncementCategories category);
  // Makes the action that refreshes this list's marks when the user returns from something opened
  // on top of it.
  AsyncAction Reload();
  Task<> OnBackReload();
};

struct AnnouncementCategoryListAddendum : IAddendum {
  // Counts the rows of all pages, not those in `announcements`.
  int announcementTotal = 0;
  AnnouncementCategories category{};
  // The first page.
  Announcements announcements;
  // Run when the user leaves by the back button and also by the close button.
  AsyncAction onBackAction;
};

class AnnouncementCategoryListDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, subtitleLabel)
  TEMPLATE_FIELD(QQuickItem, announcementsContainer)
  TEMPLATE_ROW(AnnouncementLinkView, rowTemplate)
  TEMPLATE_FIELD(DefaultButton, seeMoreButton)
  TEMPLATE_FIELD(QQuickItem, emptyState)
};

// All rows of one category, a page at a time.
class AnnouncementCategoryListDialogPresenter
    : public DialogBasePresenter<AnnouncementCategoryListDialogView, AnnouncementCategoryListAddendum> {
 public:
  // Turns the total into a number of pages. The requests name a page but no size, so this has to
  // equal the number of rows that the server sends per page.
  static constexpr int PAGE_SIZE = 10;

  Task<> Initialized() override;

 private:
  // Replaces the rows, whereas AddAnnouncements appends to them.
  void ShowAnnouncements(const Announcements& announcements);
  void AddAnnouncements(const Announcements& announcements);
  void OnClickAnnouncement(const AnnouncementData& data);
  Task<> OnClickSeeMore();
  Task<> OnBackReload();
  Task<> OnBack();
  void OnHardExit();

  // Also tells OnBackReload how many pages to fetch again.
  Pager pager_;
};

}  // namespace korvel::notices
