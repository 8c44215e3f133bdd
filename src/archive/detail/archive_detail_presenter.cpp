/*
 * Opens the detail dialog of an archive entry and connects its parts with what they lead to.
 * FetchDetail puts the server's answer into an addendum, and Initialized joins that with the
 * entry's data from the archive's tables, fills the view and opens the dialog last. From there,
 * clicks lead to related entries, series, articles, a movie or outside links. Related entries pass
 * through FetchDetail again, and InPlaceOf ties their addendum, like that of a series, to the
 * present view.
 */
#include "archive/detail/archive_detail_presenter.h"

#include "api/api_request_manager.h"
#include "api/bodies/archives.h"
#include "api/kpi_log_service.h"
#include "app/main_scene_model.h"
#include "archive/pieces/archive_links.h"
#include "archive/series/archive_series_details.h"
#include "contracts/articles.h"
#include "contracts/media.h"
#include "framework/device/log_utility.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/messages.h"
#include "framework/shared/refusal.h"
#include "platform/text/text_table.h"

namespace korvel::archive {
namespace {

using enum KPIUtility::TransitionType;

// Passed as the id when an outside link is reported, since such a link is known only by its url.
constexpr int kNoPageId = std::numeric_limits<int>::min();

// Falls back on the url, so a site that groupSites does not know still has a text.
QString GetNameValue(const QString& url) {
  const QString* name = AppModel().groupSites.Find(url);
  return name ? *name : url;
}

}  // namespace

Task<> OpenArchiveDetail(ArchiveDetailAddendum addendum) {
  return DialogManager::ChangeScreen<ArchiveDetailPresenter>(std::move(addendum));
}

// `clickArea` is taken by value because the coroutine may outlive the caller's string.
Task<ArchiveDetailAddendum> FetchDetail(ArchiveAssetType type, int id, QString clickArea) {
  const auto answer = co_await Accepted(Api().Request<ArchivesArticlesRequestData>(
      ApiPaths::ArchivesArticles, ArchivesArthiclesFormData(static_cast<int>(type), id, clickArea)));
  co_return ArchiveDetailAddendum{.id = id, .type = type, .result = answer.result};
}

Task<> OpenDetailAsync(ArchiveAssetType type, int id, QString clickArea) {
  // Only the fetch is awaited; the task that changes the screen is left to run by itself.
  OpenArchiveDetail(co_await FetchDetail(type, id, clickArea));
}

Task<> ArchiveDetailPresenter::Initialized() {
  const auto model = ArchiveDetailModel::CreateDetailData(Archive(), addendum->type, addendum->id);
  // The server's answer and the tables are separate sources, so an entry may have been fetched and
  // still be missing here.
  if (!model) {
    view->Close(true);
    ShowError({}, GetText("ArchiveEntryMissing"));
    co_return;
  }
  const DataInfo& detail = model->detail;
  view->SetText(detail);
  // Not awaited, so the dialog need not wait for the pictures, which are loaded one after another.
  // The strings are passed by value, as the loading may outlast `model`, a local of this method.
  view->imageStrip->SetDetailImages(detail.type, detail.id, detail.images, detail.backImgMono, detail.backImgColor);
  ShowLinks(*model);
  ShowRelations(*model);
  view->articlesList->Initialize(addendum->result.articles, [this](const auto& row) {
    LogUtility::Print(this, "OnClickArticle Thumbnail ListItem",
                      "Clicked article '" + row->article->title + "' from the thumb list.");
    FetchArticleDetails(row->Id());
  });
  if (detail.type == ArchiveAssetType::Mecha) InitViewMovieThumbnail();
  view->onBackButton.Subscribe(view, addendum->closeDetail);
  // Comes last, when the texts, lists and click handlers are in place.
  view->OpenDialog(addendum->closePreviousDialog);
}

void ArchiveDetailPresenter::ShowLinks(const ArchiveDetailModel& model) {
  const OpenLink openSeries = [this](const WebSiteInfo& series) { OpenSeriesDetailAsync(series.id); };
  view->movieSites->SetUrl(model.movieSites, OnOpenInBrowser);
  view->appearingSeries->SetUrl(model.appearingSeries, openSeries);
  view->relatedSeries->SetUrl(model.relatedSeries, openSeries);
  // An unknown series leaves appearingSeries empty, and the button is off, so the title_id bound
  // below cannot be opened from it.
  view->seriesButton->interactable = !model.appearingSeries.empty();
  RegisterClickListener(view->seriesButton, this, &ArchiveDetailPresenter::OpenSeriesDetailAsync,
                        model.detail.title_id);
}

void ArchiveDetailPresenter::ShowRelations(const ArchiveDetailModel& model) {
  // One handler serves all four lists; the kind and the id are the arguments left open.
  const OpenEntry open = std::bind_front(&ArchiveDetailPresenter::OpenRelatedAsync, this);
  view->relationMechas->Fill(model.relationMechas, open);
  view->relationCharacters->Fill(model.relationCharacters, open);
  view->relationOthers->Fill(model.relationOthers, open);
  view->relationSDs->Fill(model.relationSDs, open);
}

void ArchiveDetailPresenter::InitViewMovieThumbnail() {
  LogUtility::Print(this, "InitViewMovieThumbnail()", "called.");
  const MovieInList& movie = *addendum->result.movie;
  const ChannelMaster& channel = addendum->result.channel;
  // If one of these texts is empty, the movie is neither set up nor given a click handler.
  if (movie.title.isEmpty() || movie.thumbnail_url.isEmpty() || channel.thumbnail_url.isEmpty()) return;
  view->SetUpMovieInfo(movie, channel);
  // The listener outlives this method, so it captures the id by value and not the reference
  // `movie`.
  RegisterClickListener(view->movieButton, this, [this, id = movie.movie_id] {
    LogUtility::Print(this, "OnClickMovieThumbnail()", "called.");
    media::FetchAndOpenMovie({.MovieId = id, .ClickArea = ClickArea()});
  });
}

Task<> ArchiveDetailPresenter::OpenRelatedAsync(ArchiveAssetType type, int id) {
  ArchiveDetailAddendum related = co_await FetchDetail(type, id, ClickArea());
  // Reported once the answer has arrived, and for characters only.
  if (type == ArchiveAssetType::Character) KPIUtility::ReportKPITransition(ArchiveRelatedCharacter, id);
  OpenArchiveDetail(InPlaceOf(view, std::move(related)));
}

void ArchiveDetailPresenter::OpenSeriesDetailAsync(int seriesID) const {
  DialogManager::ChangeScreen<ArchiveSeriesDetailsPresenter>(
      InPlaceOf(view, ArchiveSeriesAddendum{.seriesId = seriesID}));
}

void ArchiveDetailPresenter::OnOpenInBrowser(const WebSiteInfo& site) {
  LogUtility::Print(typeid(ArchiveDetailPresenter), "OnOpenInBrowser", "loading to browser URL '" + site.url + "'");
  // Reported before the link is offered, so it counts the click and not whether the link is
  // followed.
  KPIUtility::ReportKPITransition(ArchiveExternalLink, kNoPageId, site.url);
  // The site's own title comes first, then the name in groupSites, and last the bare url.
  OfferOutsideLink(site.url, site.title.isEmpty() ? GetNameValue(site.url) : site.title);
}

Task<> ArchiveDetailPresenter::FetchArticleDetails(int articleId) {
  LogUtility::Print(this, "FetchArticleDetails", Format("getting details for article with id {0}", articleId));
  const auto answer = co_await Accepted(Api().Request<HomesArticleDetailsRequestData>(
      ApiPaths::HomesGetArticleDetails,
      HomesGetArticleDetailsFormData{.ArticleId = articleId, .ClickArea = ClickArea()}));
  LogUtility::Print(this, "FetchArticleDetails", "Finished API call.. Switching to Web Details...");
  // Refers into `answer`, which lives in the coroutine's frame until the end of this method.
  const HomesArticleDetails& details = *answer.result.article;
  // Has to wait for the answer, which brings the url to report.
  KPIUtility::ReportKPITransition(ArchiveRelatedArticle, articleId, details.url);
  articles::OpenArticle(std::make_shared<articles::HomeArticleWebDetailsAddendum>(
      articles::HomeArticleWebDetailsAddendum{.articleDetails = details, .articleId = articleId}));
}

}  // namespace korvel::archive
