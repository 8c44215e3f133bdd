/*
 * Brings the rows of several server lists into one form and opens whatever a tapped row points to.
 * Each fetch passes its answer through an adjusting step that fills in the category or type that
 * the list implies. A tap then depends on these two: the type selects the target, and the category
 * selects the request that marks the row read. The lists hand in a reload action, which is passed
 * on to the target so that it can run when the user comes back.
 */
#include "notices/announcements/announcement_utility.h"

#include "api/api_request_manager.h"
#include "api/bodies/homes.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "contracts/articles.h"
#include "contracts/checkin.h"
#include "contracts/home.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/messages.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/refusal.h"
#include "platform/text/text_table.h"

namespace korvel::notices {
namespace {

using enum AnnouncementCategories;
using Type = AnnouncementActionTypes;

struct CategoryKeys {
  const char* label;
  const char* empty;
};

// The member pointer selects the label or the empty text: Important with &CategoryKeys::empty
// looks up "HomeAnnouncementCategoryImportantEmpty".
QString CategoryText(AnnouncementCategories category, const char* CategoryKeys::* key) {
  static const std::map<AnnouncementCategories, CategoryKeys> keys{
      {Important, {"HomeAnnouncementCategoryImportant", "HomeAnnouncementCategoryImportantEmpty"}},
      {RelatedServices, {"HomeAnnouncementCategoryService", "HomeAnnouncementCategoryServiceEmpty"}},
      {ManagementThreads, {"HomeAnnouncementCategoryManagement", "HomeAnnouncementCategoryManagementEmpty"}},
      {PersonalNotifications, {"HomeAnnouncementCategoryPersonal", "HomeAnnouncementCategoryPersonalEmpty"}}};
  return keys.contains(category) ? GetText(keys.at(category).*key) : QString();
}

void SetCategory(const Announcements& rows, AnnouncementCategories category) {
  // The list is const but its rows are shared pointers, so the change reaches everyone who holds
  // the same row.
  for (const auto& row : rows) row->category = category;
}

void SetType(const Announcements& rows, Type type) {
  for (const auto& row : rows) row->type = static_cast<int>(type);
}

// The server marks a row read when its detail is fetched.
void MarkNotificationAsRead(const AnnouncementData& data) {
  // An id is unique only within its category, so the request must match the list that the row came
  // from. Neither answer is awaited, and the target opens without delay.
  if (data.category == PersonalNotifications) {
    Api().Request<HomesGetMailRequestData>(ApiPaths::HomesGetMail, HomesGetMailFormData{.MailId = data.id});
  } else {
    Api().Request<HomesGetInfoRequestData>(ApiPaths::HomesGetInfo, HomesGetInfoFormData{.InfoId = data.id});
  }
}

Task<> ShowCannotOpen(const QString& reasonKey) {
  return ShowError(GetText("CommonNetworkErrorMessage"),
                   GetText("HomeArticleGoBookErrorTitle") + '\n' + GetText(reasonKey));
}

Task<> OpenWebBrowser(AnnouncementData data, AsyncAction onBack) {
  // Without a valid address there is nothing to ask the user, so the reason is shown and `onBack`
  // does not run.
  if (!UrlParameterUtility::IsValidURL(data.url)) co_return co_await ShowCannotOpen("DialogInvalidURL");
  const QString address = UrlParameterUtility::SetParameter(data.url);
  // The question shows the address with its parameters already added. The list reloads only if the
  // user agrees to leave.
  if (co_await ConfirmOpenOutside(address, AppModel().GroupSiteName(address))) Invoke(onBack);
}

Task<> OpenMainPage(ScreenName page) {
  // The dialogs are cleared after the move, so they stay open if it throws. No reload is needed,
  // because the list is closed along with them.
  co_await Main().TryMoveToPage(page);
  DialogManager::ClearDialogs();
}

Task<> OpenBook(AnnouncementData, AsyncAction onBack) {
  co_await ShowCannotOpen("HomeArticleGoBookErrorBody");
  Invoke(onBack);
}

Task<> OpenUserProfile(AnnouncementData data, AsyncAction onBack) {
  co_await articles::OpenUserComments(data.display_id, onBack);
}

Task<> OpenManagementChat(int id, AsyncAction onBack) {
  // The first page is fetched before the dialog opens. A refusal throws here and leaves the user
  // on the list.
  const auto thread = co_await AnnouncementUtility::FetchThread(id, 1);
  co_await OpenManagementChatDialog({.AnnouncementID = id, .ChatData = thread, .CloseAction = onBack});
}

Task<> OpenAnnouncementInWebView(int id, AsyncAction onBack) {
  const auto answer = co_await Accepted(
      Api().Request<HomesGetInfoRequestData>(ApiPaths::HomesGetInfo, HomesGetInfoFormData{.InfoId = id}));
  co_await OpenAnnouncementDialog(
      {.announcementData = answer.result.info, .onBackAction = onBack, .closeButtonEnable = true});
}

// The targets that do not fetch the row's own detail, and so need a read mark.
const std::map<Type, Task<> (*)(AnnouncementData, AsyncAction)> kTargets{
    {Type::OpenExternalBrowser, OpenWebBrowser},
    {Type::GoHome, [](auto, auto) { return OpenMainPage(ScreenName::Home); }},
    {Type::GoMovie, [](auto, auto) { return OpenMainPage(ScreenName::MovieList); }},
    {Type::GoBook, OpenBook},
    {Type::GoArchive, [](auto, auto) { return OpenMainPage(ScreenName::Archive); }},
    {Type::GoCheckInTop, [](auto, auto onBack) { return checkin::OpenSouvenirCheckInTopDialog(onBack); }},
    {Type::GoUserProfile, OpenUserProfile},
    {Type::GoPresentLog, [](auto, auto onBack) { return checkin::OpenSouvenirCheckInLogsDialog(onBack); }}};

}  // namespace

// Notifications get only a category, because their type comes from the server and says what a tap
// opens. The other two lists each have one fixed target, so their type is overwritten.
void AdjustGetInfosResult(HomesGetInfosResultData& result) {
  SetCategory(result.appInfos, Important);
  SetType(result.appInfos, Type::OpenWebView);
  SetCategory(result.threads, ManagementThreads);
  SetType(result.threads, Type::OpenThread);
  SetCategory(result.mails, PersonalNotifications);
}

namespace AnnouncementUtility {

QString GetCategoryLabel(AnnouncementCategories category) { return CategoryText(category, &CategoryKeys::label); }
QString GetEmptyLabelFromCategory(AnnouncementCategories category) {
  return CategoryText(category, &CategoryKeys::empty);
}

void AdjustGetTypeInfosResult(HomesGetTypeInfosRequestData& response, AnnouncementCategories category) {
  if (category == Important) SetType(response.result, Type::OpenWebView);
  if (category != RelatedServices) return;
  SetCategory(response.result, category);
  for (const auto& row : response.result) {
    // A related service that opens the browser carries its address in the body. It is copied to
    // `url`, the field that OpenWebBrowser reads; a body that is no valid address leaves `url`
    // unchanged.
    if (Type{row->type} == Type::OpenExternalBrowser && UrlParameterUtility::IsValidURL(row->body))
      row->url = row->body;
  }
}

void AdjustGetThreadsResult(HomesGetThreadsResultData& result) { SetType(result.mails, Type::OpenThread); }
void AdjustGetMailsResult(HomesGetMailsResultData& result) { SetCategory(result.mails, PersonalNotifications); }

// Three requests serve four categories, and each answer is adjusted before its rows are returned.
// An unknown category gives an empty list without a request.
Task<Announcements> FetchPage(AnnouncementCategories category, int page) {
  if (category == Important || category == RelatedServices) {
    // The category's number is sent as it is, so the enum values of these two categories are part
    // of the request.
    auto answer = co_await Accepted(Api().Request<HomesGetTypeInfosRequestData>(
        ApiPaths::HomesGetTypeInfos, HomesGetTypeInfosFormData{.Type = static_cast<int>(category), .Page = page}));
    AdjustGetTypeInfosResult(answer, category);
    co_return answer.result;
  }
  if (category == ManagementThreads) {
    auto answer = co_await Accepted(
        Api().Request<HomesGetThreadsRequestData>(ApiPaths::HomesGetThreads, HomesGetThreadsFormData{page}));
    AdjustGetThreadsResult(answer.result);
    co_return answer.result.mails;
  }
  if (category == PersonalNotifications) {
    auto answer = co_await Accepted(
        Api().Request<HomesGetMailsRequestData>(ApiPaths::HomesGetMails, HomesGetMailsFormData{page}));
    AdjustGetMailsResult(answer.result);
    co_return answer.result.mails;
  }
  co_return {};
}

Task<HomesGetThreadResultData> FetchThread(int id, int page) {
  const auto answer = co_await Accepted(Api().Request<HomesGetThreadRequestData>(
      ApiPaths::HomesGetThread, HomesGetThreadFormData{.ThreadId = id, .Page = page}));
  co_return answer.result;
}

Task<> OnClickAnnouncement(AnnouncementData data, AsyncAction onBack) {
  const Type type{data.type};
  // Checked first, because threads are not in kTargets and would otherwise be opened as a web
  // page.
  if (type == Type::OpenThread) return OpenManagementChat(data.id, onBack);
  // Type 2, GoMovie, is in the table, so it goes on to be marked read and moves to the film list.
  // Type 100, OpenWebView, is not, so its page is fetched by id, which marks it read as well.
  if (!kTargets.contains(type)) return OpenAnnouncementInWebView(data.id, onBack);
  // Sent before the target runs, so that the request goes out ahead of any reload the target
  // starts.
  MarkNotificationAsRead(data);
  return kTargets.at(type)(data, onBack);
}

Task<> UpdateInfoCount() {
  const auto home = Main().HomePresenter();
  // Without a home screen a finished task is returned, so callers can await the result either way.
  return home ? home->UpdateInfoCount() : Completed();
}

}  // namespace AnnouncementUtility
}  // namespace korvel::notices
