/*
 * Opens announcements, management threads, replies and reminders. Lists and threads are requested
 * from the server and passed on in an addendum, while single rows go through the same click
 * handler as a tap on an announcement. The reminder samples differ in what they leave behind: the
 * filled list adds schedules on the server and in the local store before it opens, and the plain
 * row is only drawn into an open dialog.
 */
#include "api/api_request_manager.h"
#include "api/bodies/homes.h"
#include "api/bodies/users.h"
#include "app/main_scene_model.h"
#include "drive/samples.h"
#include "notices/announcements/announcement_list_dialog.h"
#include "notices/chat/management_chat_dialog.h"
#include "notices/chat/management_reply_dialog.h"
#include "notices/reminders/reminder_dialog.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"

namespace korvel::drive {
namespace {

using namespace notices;

// The reminder dialog and the schedules added for the list all refer to this article.
constexpr int kArticleId = 101;

Task<> OpenList() {
  auto answer = co_await Api().Request<HomesGetInfosRequestData>(ApiPaths::HomesGetInfos);
  // Changes the result in place, which is why the answer isn't const, and must come before the
  // result is handed to the dialog.
  AdjustGetInfosResult(answer.result);
  co_await OpenAnnouncementListDialog({.announcementsData = answer.result});
}

// The total is given by the caller and not counted from the rows, because only the first page is
// fetched: 25 can be announced while the dialog starts with fewer rows.
Task<> OpenCategory(AnnouncementCategories category, int total) {
  const Announcements rows = co_await AnnouncementUtility::FetchPage(category, 1);
  co_await DialogManager::ChangeScreen<AnnouncementCategoryListDialogPresenter>(
      {.announcementTotal = total, .category = category, .announcements = rows});
}

Task<> OpenRow(int id, AnnouncementActionTypes type) {
  // The handler gets an announcement with nothing but an id and a type, which is enough to choose
  // between web view and thread. The type field is an int, hence the cast.
  return AnnouncementUtility::OnClickAnnouncement({.id = id, .type = static_cast<int>(type)}, {});
}

Task<> OpenNativeChat() {
  const ManagementThread thread = (co_await AnnouncementUtility::FetchThread(2, 1)).mail;
  // The view is loaded without a presenter, so the back button, page buttons, header and replies
  // are all set up here.
  const auto view = co_await DialogManager::Load<ManagementChatDialogView>();
  view->CloseOnClick(view->footer->backButton);
  view->SetUpPageButtons(1, 1);
  view->SetUpHeader(thread);
  // One reply from the user and one from the other side, told apart by name. Both reuse the
  // thread's creation time, and only the second is marked new.
  view->SetUpReplies(
      {{.body = "全画面にすると止まります。", .created = thread.created, .name = AppModel().Account->user->pseudonym},
       {.body = "ありがとうございます。調査いたします。",
        .is_new = true,
        .created = thread.created,
        .name = thread.name}});
}

Task<> OpenReply() {
  const auto thread = co_await AnnouncementUtility::FetchThread(1, 1);
  co_await DialogManager::ChangeScreen<ManagementReplyDialogPresenter>(
      {.AnnouncementID = 1, .OriginalMessage = thread.mail});
}

Task<> OpenReminder() {
  const auto answer = co_await Api().Request<HomesArticleDetailsRequestData>(
      ApiPaths::HomesGetArticleDetails, HomesGetArticleDetailsFormData{.ArticleId = kArticleId, .ClickArea = "Home"});
  // Refers into the answer, which lives in the coroutine's frame and so outlasts the await below.
  const HomesArticleDetails& article = *answer.result.article;
  co_await OpenReminderDialog({.tags = article.tag_details,
                               .title = article.title,
                               .thumbnailUrl = article.thumbnail_url,
                               .publishedDate = article.published_date,
                               .articleId = kArticleId});
}

Task<> OpenFilledReminderList() {
  Schedules schedules;
  // The second value is the number of days from today: the reminders fall 1 and 12 days ahead,
  // each moved on by 10 hours. The requests run one after the other, so the list keeps this order.
  for (const auto& [message, days] : {std::pair{"先行上映会の受付開始", 1}, {"新作プラモデルの発売日", 12}}) {
    const auto answer = co_await Api().Request<UsersCommonRemindScheduleRequestData>(
        ApiPaths::UsersAddRemindSchedule,
        UsersAddRemindScheduleFormData{message, WallClock::Today().AddDays(days).AddHours(10).ToString(), kArticleId});
    // Built from the schedule the server returned, not from the text sent, so it carries whatever
    // the server filled in.
    schedules.push_back(std::make_shared<ScheduleData>(ScheduleData::From(*answer.result.schedule)));
  }
  // Stored before the dialog opens, so that the new entries are there when it reads the list.
  AddScheduleList(schedules);
  co_await OpenReminderListDialog();
}

Task<> OpenPlainScheduleRow() {
  co_await OpenReminderListDialog();
  // The dialog's view isn't returned by the call above, so it is looked up among the children of
  // the DialogManager; the last one is the one just opened.
  const auto list = Children<ReminderListDialogView>(&DialogManager::Instance()).back();
  // The note for an empty list would otherwise stay visible beside the row added by hand.
  list->scheduleNoText->setVisible(false);
  const auto row = GetTemplate<ScheduleDialogOptionView>().Instantiate(list->scheduleListParent);
  row->Initialized("先行上映会の受付開始", "2025/06/03 10:00", true);
}

Task<> OpenResult(ReminderResultPopupDialogAddendum addendum) {
  return DialogManager::ChangeScreen<ReminderResultPopupDialogPresneter>(std::move(addendum));
}

const Samples kSamples{
    {"AnnouncementListDialogView", OpenList},
    {"AnnouncementCategoryListDialogView", [] { return OpenCategory(AnnouncementCategories::Important, 25); }},
    {"AnnouncementCategoryListDialogView/services",
     [] { return OpenCategory(AnnouncementCategories::RelatedServices, 0); }},
    {"AnnouncementDialogView", [] { return OpenRow(1, AnnouncementActionTypes::OpenWebView); }},
    {"ManagementChatDialogView", [] { return OpenRow(2, AnnouncementActionTypes::OpenThread); }},
    {"ManagementChatDialogView/locked", [] { return OpenRow(3, AnnouncementActionTypes::OpenThread); }},
    {"ManagementChatDialogView/native", OpenNativeChat},
    {"ManagementReplyDialogView", OpenReply},
    {"NoticeDialogView", OpenNoticeDialog},
    {"ReminderDialogView", OpenReminder},
    {"ReminderListDialogView", OpenFilledReminderList},
    {"ReminderListDialogView/stored", OpenReminderListDialog},
    {"ScheduleDialogOptionView", OpenPlainScheduleRow},
    {"ReminderResultPopupDialogView", [] { return OpenResult({.title = GetText("ReminderScheduleSetSuccess")}); }},
    {"ReminderResultPopupDialogView/settings", [] {
       // The texts are looked up when the sample is opened, not while this table is being built.
       return OpenResult({.title = GetText("ReminderNoticeBaseOptionAlertTitle"),
                          .content = GetText("ReminderNoticeBaseOptionAlertContent"),
                          .isDisplaySettingsButton = true});
     }}};

}  // namespace
}  // namespace korvel::drive
