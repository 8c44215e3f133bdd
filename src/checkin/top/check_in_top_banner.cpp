// The check-in top's banner, and where it leads.

#include "api/api_request_manager.h"
#include "api/bodies/archives.h"
#include "api/kpi_log_service.h"
#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "checkin/top/check_in_top_presenter.h"
#include "contracts/archive.h"
#include "contracts/articles.h"
#include "contracts/media.h"
#include "framework/device/log_utility.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/refusal.h"
#include "platform/device/opener.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"

namespace korvel::checkin {
namespace {

using TopPresenter = SouvenirCheckInTopDialogPresenter;

// Throws rather than returning 0, because FollowBanner gives 0 a meaning of its own. The exception
// also passes through OnClickBanner before the transition is reported.
int LinkedId(const HomesBanner& banner) {
  if (const auto id = ParseInt(banner.link_url)) return *id;
  throw HandledError("the banner's link is no id: " + banner.link_url);
}

void GoBookErrorMessage() { ShowError(GetText("HomeArticleGoBookErrorTitle"), GetText("HomeArticleGoBookErrorBody")); }

Task<> OpenArchive() {
  // The archive opens with the reply already in hand, so a failed request opens nothing.
  const auto answer = co_await Accepted(
      Api().Request<ArchivesTopRequestData>(ApiPaths::ArchivesTop, ArchivesTopFormData{.IsTop = true}));
  archive::OpenArchive(std::make_shared<archive::ArchiveAddendum>(archive::ArchiveAddendum{.result = answer.result}));
}

}  // namespace

void TopPresenter::InitBanner() {
  // Within a day of the user closing the banner, neither its pictures nor its listeners are set
  // up.
  if (SettingsStore::GetDaysSinceLastClosedCheckInBanner() < 1) return;
  view->InitCheckInBanner(Home().pop_ups, [this] { OnClickBanner(); });
  RegisterClickListener(view->closeBannerButton, this, &TopPresenter::OnClickCloseBannerButton);
}

void TopPresenter::OnClickCloseBannerButton() const {
  view->SetBannerInactive();
  // InitBanner measures from this time at the next opening, which is what keeps the banner away
  // after this dialog has gone.
  SettingsStore::SetLastClosedCheckInBanner(WallClock::Now());
}

Task<> TopPresenter::OnClickBanner() {
  // Kept by value, so that the report after the await names the banner that was clicked.
  const HomesBanner banner = view->GetBanner();
  LogUtility::Print(this, "OnClickBanner",
                    Format("Type: {0} | Image: {1} | Url: {2}", banner.type, banner.image, banner.link_url));
  // Reported only once the link has been followed: a false result or an exception leaves the
  // transition out.
  if (co_await FollowBanner(banner)) {
    KPIUtility::ReportKPITransition(KPIUtility::TransitionType::BannerLink, banner.link_id, banner.link_url);
  }
}

Task<bool> TopPresenter::FollowBanner(HomesBanner banner) {
  switch (banner.type) {
    case OnClickType::OpenBook:
      GoBookErrorMessage();
      // Ends in the co_return true below, so showing this message still counts as following the
      // banner.
      break;
    case OnClickType::OpenMovie:
      // A link of "12" opens movie 12, "0" goes to the list of movies, and text that is no number
      // throws in LinkedId.
      if (const int movieId = LinkedId(banner); movieId >= 1) {
        media::FetchAndOpenMovie({.MovieId = movieId, .ClickArea = ClickArea()});
      } else {
        Main().TryMoveToPage(ScreenName::MovieList);
      }
      break;
    case OnClickType::OpenArticle:
      // The only case that can return false, as it passes on the article's own result. The others
      // end in true or in an exception.
      co_return co_await articles::FetchAndOpenArticle({.ArticleId = LinkedId(banner), .ClickArea = ClickArea()});
    case OnClickType::OpenInWebBrowser:
      // Not awaited, so the transition is reported without waiting for the user's answer.
      ConfirmOpenWebBrowser(banner);
      break;
    case OnClickType::OpenByHTML:
      articles::OpenArticle(nullptr);
      break;
    case OnClickType::GoSceneArchive:
      co_await OpenArchive();
      break;
    default:
      // Types without a case of their own open only if the link is a web address. Otherwise
      // nothing opens, though the result is still true.
      if (IsWebUrl(banner.link_url)) {
        media::OpenWebViewDialog({.url = UrlParameterUtility::SetParameter(banner.link_url)});
      }
  }
  co_return true;
}

// Takes its own copy of the banner, because FollowBanner does not wait and its copy is gone by the
// time the user answers.
Task<> TopPresenter::ConfirmOpenWebBrowser(HomesBanner banner) {
  const QString target = UrlParameterUtility::SetParameter(banner.link_url);
  // The address with the added parameters is the one to be opened, while the site's name and the
  // log use the plain link.
  if (co_await ConfirmOpenOutside(target, AppModel().GroupSiteName(banner.link_url))) {
    LogUtility::Print(this, "OnOpenInBrowser", "loading to browser URL '" + banner.link_url + "'");
  }
}

}  // namespace korvel::checkin
