/*
 * Runs two dialogs: one with the newest rows of three categories, and one that lists a single
 * category page by page. The first draws from its addendum without a request; asking for a full
 * list fetches page 1 and passes it to the second. Each gives a reload action to whatever it
 * opens. In the first that action refreshes only the new marks, while in the second it fetches the
 * loaded pages again and rebuilds the rows. Leaving the second runs the first one's reload, so
 * marks stay in step on both.
 */
#include "notices/announcements/announcement_list_dialog.h"

#include "api/api_request_manager.h"
#include "framework/device/log_utility.h"
#include "framework/services/loading/loading_service.h"
#include "framework/shared/rows.h"

namespace korvel::notices {
namespace {

// False for an empty list, which hides the badge.
bool HasNew(const Announcements& rows) { return std::ranges::any_of(rows, &AnnouncementData::is_new); }

}  // namespace

void AnnouncementListDialogView::Initialized() {
  BindTabs(snapScrollView, {announcementsTabButton, notificationsTabButton});
  // A block must know its category before it gets rows, since the category decides how many rows
  // it takes and which button leads to more.
  important->SetUpCategory(AnnouncementCategories::Important);
  threads->SetUpCategory(AnnouncementCategories::ManagementThreads);
  notifications->SetUpCategory(AnnouncementCategories::PersonalNotifications);
}

void AnnouncementListDialogView::SetUpAnnouncementCategories(const HomesGetInfosResultData& data,
                                                             const AnnouncementAction& onClick) {
  // Each list travels with its own total, which the block compares with the rows it shows to
  // decide whether there are more.
  important->SetUpAnnouncements(data.appInfos, data.appInfoNum, onClick);
  threads->SetUpAnnouncements(data.threads, data.threadNum, onClick);
  notifications->SetUpAnnouncements(data.mails, data.mailNum, onClick);
  SetTabsNewBadges(data);
}

void AnnouncementListDialogView::UpdateAnnouncementNewBadges(const HomesGetInfosResultData& data) {
  important->UpdateNewBadges(data.appInfos);
  threads->UpdateNewBadges(data.threads);
  notifications->UpdateNewBadges(data.mails);
  SetTabsNewBadges(data);
}

void AnnouncementListDialogView::SetTabsNewBadges(const HomesGetInfosResultData& data) {
  // The first tab holds two lists, so a new row in either one lights its badge.
  announcementNewBadge->setVisible(HasNew(data.appInfos) || HasNew(data.threads));
  notificationNewBadge->setVisible(HasNew(data.mails));
}

Task<> AnnouncementListDialogPresenter::Initialized() {
  if (!HasAddendum()) {
    LogUtility::Print(this, "Init", "No Addendum received. Closing...");
    co_return view->Close();
  }
  view->OnClose.Subscribe(view, addendum->closeAction);
  view->footer->OnClickBackButton(this, &AnnouncementListDialogPresenter::CloseAnnouncementListDialog);
  // The reload is made once here, and taps in all three lists share it.
  view->SetUpAnnouncementCategories(addendum->announcementsData, [reload = Reload()](const AnnouncementData& data) {
    AnnouncementUtility::OnClickAnnouncement(data, reload);
  });
  // The notifications block is left out because it loads further pages in place and does not show
  // the button that raises this event.
  for (const auto& block : {view->important, view->threads}) {
    block->OnClickList.Subscribe(this, &AnnouncementListDialogPresenter::OpenAnnouncementCategoryList);
  }
}

void AnnouncementListDialogPresenter::CloseAnnouncementListDialog() {
  // Started but not awaited, so the dialog closes without waiting for the server.
  AnnouncementUtility::UpdateInfoCount();
  view->Close();
}

Task<> AnnouncementListDialogPresenter::OpenAnnouncementCategoryList(AnnouncementCategories category) {
  // Fetched before the screen changes: a refusal throws here, and the user stays on this list.
  const Announcements firstPage = co_await Within(view, AnnouncementUtility::FetchPage(category, 1));
  const HomesGetInfosResultData& data = addendum->announcementsData;
  // Two outcomes are enough, because only the important and threads blocks raise the event that
  // leads here.
  const int total = category == AnnouncementCategories::Important ? data.appInfoNum : data.threadNum;
  co_await DialogManager::ChangeScreen<AnnouncementCategoryListDialogPresenter>(
      {.announcementTotal = total, .category = category, .announcements = firstPage, .onBackAction = Reload()});
}

AsyncAction AnnouncementListDialogPresenter::Reload() {
  // The action carries its own reference to this presenter, so it can run later, when the opened
  // dialog calls it.
  return [self = Shared(this)] { return self->OnBackReload(); };
}

Task<> AnnouncementListDialogPresenter::OnBackReload() {
  const auto answer = co_await Accepted(Api().Request<HomesGetInfosRequestData>(ApiPaths::HomesGetInfos));
  // Rows stay as they are, including notification pages loaded since the dialog opened. If the
  // request is refused, this line is not reached and the old marks remain.
  view->UpdateAnnouncementNewBadges(answer.result);
}

Task<> AnnouncementCategoryListDialogPresenter::Initialized() {
  if (!HasAddendum()) {
    LogUtility::Print(this, "InitAddendum", "Addendum was null. Closing.");
    co_return view->Close();
  }
  // Rounds the number of pages up: 10 rows give 9 / 10 + 1 = 1 page, 11 give 10 / 10 + 1 = 2. A
  // total of 0 gives -1 / 10 + 1 = 1, since the division truncates towards zero. This must come
  // before ShowAnnouncements, which reads the pager to show or hide the button for more.
  pager_.Reset(1, (addendum->announcementTotal - 1) / PAGE_SIZE + 1);
  view->subtitleLabel->SetText(AnnouncementUtility::GetCategoryLabel(addendum->category));
  ShowAnnouncements(addendum->announcements);
  view->footer->OnClickBackButton(this, &AnnouncementCategoryListDialogPresenter::OnBack);
  view->footer->OnClickCloseButton(this, &AnnouncementCategoryListDialogPresenter::OnHardExit);
  RegisterClickListener(view->seeMoreButton, this, &AnnouncementCategoryListDialogPresenter::OnClickSeeMore);
}

void AnnouncementCategoryListDialogPresenter::ShowAnnouncements(const Announcements& announcements) {
  ClearRows(view->announcementsContainer);
  view->emptyState->setVisible(announcements.empty());
  AddAnnouncements(announcements);
}

void AnnouncementCategoryListDialogPresenter::AddAnnouncements(const Announcements& announcements) {
  AddRows(view->announcementsContainer, view->rowTemplate, announcements, [this](const auto& row, const auto& data) {
    row->SetUpAnnouncementLink(*data, [this](const AnnouncementData& tapped) { OnClickAnnouncement(tapped); });
  });
  view->seeMoreButton->setVisible(pager_.HasMore());
}

void AnnouncementCategoryListDialogPresenter::OnClickAnnouncement(const AnnouncementData& data) {
  AnnouncementUtility::OnClickAnnouncement(data, [self = Shared(this)] { return self->OnBackReload(); });
}

Task<> AnnouncementCategoryListDialogPresenter::OnClickSeeMore() {
  // The pager supplies the page number, and the rows that come back go below those already shown.
  AddAnnouncements(
      co_await pager_.Next([this](int page) { return AnnouncementUtility::FetchPage(addendum->category, page); }));
}

// The rows change only when every page has come again.
Task<> AnnouncementCategoryListDialogPresenter::OnBackReload() {
  // Held until the coroutine ends, so the overlay also goes away when one of the fetches throws.
  const ScopeGuard overlay = ForceLoading();
  Announcements announcements;
  // Fetches as far as the user has read: after two uses of the button for more, pages 1, 2 and 3
  // are fetched in that order. The pager itself does not move, so the button then continues with
  // page 4.
  for (int page = 1; page <= pager_.Page(); ++page) {
    const Announcements rows = co_await AnnouncementUtility::FetchPage(addendum->category, page);
    announcements.insert(announcements.end(), rows.begin(), rows.end());
  }
  ShowAnnouncements(announcements);
  LogUtility::Print(this, "Refresh Operation", "Finished.");
}

Task<> AnnouncementCategoryListDialogPresenter::OnBack() {
  // Closes the dialog once the opener's reload has ended, whether it succeeded or threw.
  const ScopeGuard close([this] { view->Close(); });
  co_await Invoke(addendum->onBackAction);
}

void AnnouncementCategoryListDialogPresenter::OnHardExit() {
  // Not awaited, unlike in OnBack: every dialog closes at once while the reload runs on.
  Invoke(addendum->onBackAction);
  view->CloseAll();
}

Task<> OpenAnnouncementListDialog(AnnouncementListAddendum addendum) {
  return DialogManager::ChangeScreen<AnnouncementListDialogPresenter>(std::move(addendum));
}

}  // namespace korvel::notices
