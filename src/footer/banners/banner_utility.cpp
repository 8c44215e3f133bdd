/*
 * Turns a tapped banner's type and link into the dialog, page or web address it leads to.
 * BannerUtility::OnClickBanner waits for OpenTarget and then writes the usage log, so a target
 * that throws leaves no entry. Targets that hand back a task delay the entry until that task ends;
 * the others are started and count as done at once. Main pages are reached through one function
 * shared by the whole file, which Setup must have stored first.
 */
#include "footer/banners/banner_utility.h"

#include "api/api_request_manager.h"
#include "api/bodies/archives.h"
#include "api/kpi_log_service.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "contracts/archive.h"
#include "contracts/articles.h"
#include "contracts/checkin.h"
#include "contracts/events.h"
#include "contracts/footer.h"
#include "contracts/home.h"
#include "contracts/media.h"
#include "contracts/mypage.h"
#include "framework/device/log_utility.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/device/web_links.h"
#include "framework/dialogs/messages.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/refusal.h"
#include "home/rows/article_block_view.h"
#include "platform/text/text_table.h"

namespace korvel::footer {
namespace {

// The click areas of articles, whichever banner was tapped; of a word's articles; and of everything else.
constexpr auto kBannerArea = "ScheduleBannerPresenter";
constexpr auto kPickupWordArea = "PickupWordBanner";
constexpr auto kOwnArea = "BannerUtility";

// Valid categories run from 0 to 2.
constexpr int kMissionCategories = 3;

// Empty until Setup is called, and until then GoToScreen does nothing.
std::function<void(ScreenName)> goToScreenAction;

void GoToScreen(ScreenName page) {
  if (goToScreenAction) goToScreenAction(page);
}

// Throws rather than returning a default, so that a link such as "abc" ends the tap before
// anything opens.
int IdIn(const QString& link) {
  if (const auto id = ParseInt(link)) return *id;
  throw HandledError("the banner's link is no id: " + link);
}

Task<> RequireOpened(Task<bool> opening) {
  // Turns a plain false into a failure, because the usage log is skipped only when something
  // throws.
  if (!co_await opening) throw HandledError("the server refused the banner's target");
}

Task<> OpenArticle(int id, const QString& area) {
  // The smallest int stands for no article: nothing opens, yet the task completes normally and the
  // tap is still logged.
  if (id == std::numeric_limits<int>::min()) return Completed();
  return RequireOpened(articles::FetchAndOpenArticle({.ArticleId = id, .ClickArea = Main().GetScreenName(area)}));
}

Task<> OpenMovie(int id) {
  // A link of "0" therefore leads to the movie list, and "7" to movie 7.
  if (id < 1) {
    GoToScreen(ScreenName::MovieList);
    return Completed();
  }
  return media::FetchAndOpenMovie({.MovieId = id, .ClickArea = Main().GetScreenName(kOwnArea)});
}

// The link is the asset's type and its id: "1,25".
Task<> OpenArchiveDetails(QString link) {
  // For "1,25" the type is 1 and the id 25. Both are read before the first wait, so a link that
  // does not parse fails without a request.
  const int type = IdIn(link.section(',', 0, 0));
  const int id = IdIn(link.section(',', 1, 1));
  // The archive's data has to be ready before the detail opens, so this wait comes first.
  co_await archive::ArchiveDatainitializedAsync();
  const auto answer = co_await Accepted(Api().Request<ArchivesArticlesRequestData>(
      ApiPaths::ArchivesArticles, ArchivesArthiclesFormData(type, id, Main().GetScreenName(kOwnArea))));
  archive::OpenArchiveDetail({.id = id, .type = static_cast<ArchiveAssetType>(type), .result = answer.result});
}

Task<> OpenMissionList(int category) {
  // Category 2 opens the list. Category 3 or -1 opens nothing but completes, so it is logged like
  // any other tap.
  return category >= 0 && category < kMissionCategories ? mypage::OpenMyPageGamePoint(category) : Completed();
}

Task<> GoBookErrorMessage() {
  return ShowError(GetText("HomeArticleGoBookErrorTitle"), GetText("HomeArticleGoBookErrorBody"));
}

void OpenInWebView(const QString& link) {
  // A link that is no valid URL is dropped silently, and the tap still counts as a transition.
  if (UrlParameterUtility::IsValidURL(link)) media::OpenWebViewDialog({.url = UrlParameterUtility::SetParameter(link)});
}

void ConfirmOpenWebBrowser(const QString& link) {
  // The address that opens carries the added parameters, while the site's name is looked up by the
  // bare link.
  ConfirmOpenOutside(UrlParameterUtility::SetParameter(link), AppModel().GroupSiteName(link));
}

// Passes the link on as it came, without the parameters that the other two web targets add.
void OpenInCsutomView(const QString& link) { LanchWebUrl::OpenUrl(link); }

// Runs when a row in the pickup word dialog is tapped. Nothing waits for the tasks it starts, and
// it writes no transition to the usage log.
void OpenArticleDetail(const Ref<home::ArticleBlockView>& row) {
  const HomesArticle& article = *row->article;
  switch (article.type) {
    case OnClickType::OldAPI:
    case OnClickType::OpenLimitedArticle:
    case OnClickType::OpenByHTML:
      OpenArticle(article.article_id, kPickupWordArea);
      break;
    case OnClickType::OpenMovie:
      OpenMovie(article.article_id);
      break;
    default:
      LogUtility::Log(Format("ExecuteArticleOpenAction: {0} Action not implemented.", article.type));
  }
}

Task<> OpenPickupWordDialog(int wordId, const QString& title) {
  return home::OpenHomePickupWordDialog(
      {.wordId = wordId, .onClickedSearchResultItem = OpenArticleDetail, .tabTitle = title});
}

// The task is what the usage log waits for.
Task<> OpenTarget(const HomesBanner& banner) {
  // Only a reference into the banner, so the caller must keep the banner alive while the task
  // runs. The coroutine below does so with its own copy.
  const QString& link = banner.link_url;
  switch (banner.type) {
    case OnClickType::OpenLimitedArticle:
    case OnClickType::OpenArticle:
      return OpenArticle(IdIn(link), kBannerArea);
    case OnClickType::OpenBook:
      return GoBookErrorMessage();
    case OnClickType::OpenMovie:
      return OpenMovie(IdIn(link));
    case OnClickType::OpenArchive:
      return OpenArchiveDetails(link);
    case OnClickType::OpenMissionList:
      return OpenMissionList(IdIn(link));
    case OnClickType::OpenSouvenirTop:
      return checkin::OpenSouvenirCheckInTopDialog();
    case OnClickType::PickupWordBanner:
      return OpenPickupWordDialog(IdIn(link), banner.text);
    case OnClickType::OpenAnimeList:
      return archive::OpenAnimeListDialog();
    case OnClickType::OpneBeginnerPage:
      return mypage::OpenBeginnerDialog();
    // From here on the targets give no task to wait for, so these cases break and share the
    // completed task at the end.
    case OnClickType::OpenTicket:
      events::OpenEventsInfoDialog({.eventId = IdIn(link)});
      break;
    case OnClickType::OpenEventTop:
      events::OpenEventsTopDialog();
      break;
    case OnClickType::OpenInWebView:
      OpenInWebView(link);
      break;
    case OnClickType::OpenInWebBrowser:
      ConfirmOpenWebBrowser(link);
      break;
    case OnClickType::PickupWebBanner:
      OpenInCsutomView(link);
      break;
    case OnClickType::GoSceneArchive:
      GoToScreen(ScreenName::Archive);
      break;
    case OnClickType::OpenRequest:
      mypage::OpenRequestDialog();
      break;
    case OnClickType::OpenServiceList:
      checkin::OpenToolLinksDialog();
      break;
    // An unknown type opens nothing, but its transition is recorded.
    default:
      break;
  }
  return Completed();
}

}  // namespace

void BannerUtility::Setup(std::function<void(ScreenName)> goToScreen) { goToScreenAction = std::move(goToScreen); }

Task<> BannerUtility::OnClickBanner(HomesBanner banner) {
  // OpenTarget is no coroutine, so a bad link throws straight out of it. Here that becomes the
  // failure of this task, not an exception in the caller's face.
  co_await OpenTarget(banner);
  KPIUtility::ReportKPITransition(KPIUtility::TransitionType::BannerLink, static_cast<int>(banner.type),
                                  banner.link_url);
}

Task<> OnClickBanner(HomesBanner banner) { return BannerUtility::OnClickBanner(std::move(banner)); }

}  // namespace korvel::footer
