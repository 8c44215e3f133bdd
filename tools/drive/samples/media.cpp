#include "../samples.h"
#include "app/main_scene_model.h"
#include "media/browsers/browser_dialogs.h"
#include "platform/device/configuration.h"

namespace korvel::drive {
namespace {

using namespace media;

QString At(const QString& path) { return Configuration::Server() + path; }

MovieDetailsFormData MovieForm(int id) { return {.MovieId = id, .ClickArea = "Sample"}; }

Task<> OpenCustomBrowser() {
  CustomWebViewDialogAddendum addendum{.ua = "sample-agent/1.0"};
  addendum.url = At("/web/note/");
  return DialogManager::ChangeScreen<CustomWebViewDialogPresenter>(addendum);
}

// As if from the second movie's page.
Task<> OpenGroupSite() {
  AppModel().SetGroupSitesData({{.name = "シリーズガイド", .domain = QUrl(Configuration::Server()).host()}});
  DialogManager::Instance().articleDetailHistory.emplace_front(
      MoviePlayerWebViewDialogAddendum{.movieID = 2, .formData = MovieForm(2)});
  return DialogManager::ChangeScreen<CommonWebViewDialogPresenter>({.url = At("/web/guide")});
}

const Samples kSamples{
    {"WebViewDialogView", [] { return OpenWebViewDialog({.url = At("/web/guide")}); }},
    {"WebViewDialogView/anchor", [] { return OpenWebViewDialog({.url = At("/web/guide#work1#work4")}); }},
    {"WebViewDialogView/footerless",
     [] { return OpenWebViewDialog({.url = At("/web/guide"), .isDisplayFooter = false}); }},
    {"WebViewDialogView/placeholder", [] { return OpenWebViewDialog({}); }},
    {"CustomWebViewDialogView", OpenCustomBrowser},
    {"CommonWebViewDialogView", OpenGroupSite},
    {"MoviePlayerWebViewDialogView", [] { return FetchAndOpenMovie(MovieForm(1)); }},
    {"MoviePlayerWebViewDialogView/empty", [] { return FetchAndOpenMovie(MovieForm(9)); }},
    {"TRVPWebViewDialogView", [] { return FetchAndOpenPartnerMovie(MovieForm(102)); }},
};

}  // namespace
}  // namespace korvel::drive
