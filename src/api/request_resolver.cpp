/*
 * Turns a failed or refused server call into what the user sees: a dialog, a start screen or
 * nothing. HTTP and network errors show a fixed message and throw at once, while the methods that
 * return a task let the caller wait for the screen. Status records come from the JSON body, and
 * their `result_status` picks the screen and decides whether the app returns to the start scene.
 * The dialogs go through `OpenCommonErrorDialog`, which closes web views first and changes the
 * scene last.
 */
#include "api/request_resolver.h"

#include "api/api_path.h"
#include "api/records/common.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "app/shell.h"
#include "contracts/start.h"
#include "framework/device/log_utility.h"
#include "framework/device/web_links.h"
#include "framework/dialogs/messages.h"
#include "framework/services/loading/loading_service.h"
#include "platform/text/text_table.h"

namespace korvel::api {
namespace {

using enum ApiResultStatus::Cords;

// AUTHENTICATION_FAILED and HIGH_APP_VER have no case of their own in `ResolveCommonError`, so
// this list is what sends their numbered dialog back to the start scene.
constexpr std::array kBackToTitleCommonErrors{AUTHENTICATION_FAILED, MAINTENANCE, LOW_APP_VER, HIGH_APP_VER};

// Finishes when the user has closed the dialog.
Task<> OpenCommonErrorDialog(QString title, QString message, bool goToTitle = false) {
  WebViewUtility::CloseWebViewsInHierarchy();
  co_await ShowError(title, message);
  if (goToTitle) Main().ChangeScene(ScreenName::Start);
}

// Every endpoint's path has two steps, whatever the base address before them.
ApiPaths EndpointOf(const QString& url) { return ApiPath::GetEnum('/' + url.section('/', -2)); }

// Not a coroutine itself: it reads `response` before it returns, so the reference need not outlive
// the call.
Task<> OpenNumberedDialog(const HttpResponse& response, int status, bool goToTitle) {
  const int apiId = ApiPath::GetID(EndpointOf(response.url));
  return OpenCommonErrorDialog(GetText("CommonNetworkErrorMessage"), GetText("CommonNetworkErrorCode", apiId, status),
                               goToTitle);
}

// A body that cannot be parsed becomes a null value, so callers test for an object instead of
// handling a parse failure.
QJsonValue JsonOf(const HttpResponse& response) { return ParseJson(response.body).value_or(QJsonValue()); }

}  // namespace

void RequestResolver::ResolveHttpError(const HttpResponse& response) {
  // The task is not awaited, so the exception below does not wait for the user to close the
  // dialog.
  OpenCommonErrorDialog({}, GetText("CommonErrorMessage"));
  throw HandledError(Format("http error ( status code : {0} ) \n {1}", response.status, response.error));
}

void RequestResolver::ResolveNetworkError(const HttpResponse& response) {
  OpenCommonErrorDialog({}, GetText("CommonErrorMessage"));
  throw HandledError("network error : " + response.error);
}

Task<> RequestResolver::ResolveCommonError(HttpResponse response) {
  const QJsonValue json = JsonOf(response);
  // Without a `result` object there is no usable status, so the dialog shows 999 and then leads to
  // the start scene.
  if (!json["result"].isObject()) return OpenNumberedDialog(response, UNKNOWN, true);

  const auto record = FromJson<CommonErrorRequestData>(json);
  const bool goToTitle = std::ranges::count(kBackToTitleCommonErrors, record.result_status) > 0;
  if (goToTitle) {
    Main().resetSceneArrivedHome();
    Main().ResetApiRequestManager();
  }
  switch (record.result_status) {
    case MAINTENANCE:
      AppModel().MaintenanceTime = record.result.message;
      return start::OpenStartMaintenance();
    case LOW_APP_VER:
      return start::OpenStartAppVersion();
    case ARTICLE_DISABLE:
      return OpenCommonErrorDialog(GetText("ArticleDisableTitle"), GetText("ArticleDisableMessage"));
    case MOVIE_DISABLE:
      return OpenCommonErrorDialog(GetText("MovieDisableTitle"), GetText("MovieDisableMessage"));
    default:
      return OpenNumberedDialog(response, record.result_status, goToTitle);
  }
}

Task<> RequestResolver::ResolveResultStatusError(HttpResponse response) {
  const auto record = FromJson<CommonErrorRequestData>(JsonOf(response));
  if (record.result.message.isEmpty()) co_return;
  LogUtility::Log("ResolveResultStatusError scene:" + ToString(Main().screenName));
  // Other statuses, such as NG_WORD, get no dialog here and are left to the caller.
  if (record.result_status != LOCK_ACCOUNT) co_return;
  // The call waits for this dialog, so its overlay would otherwise swallow the tap that closes it.
  if (LoadingService* loading = LoadingService::Find()) loading->EndForceLoading();
  co_await OpenCommonErrorDialog(GetText("AccountBannedTitle"), GetText("AccountBannedMessage"), true);
}

Task<> RequestResolver::ResolveServiceEnded() {
  LogUtility::Log("ResolveServiceEnded");
  return start::OpenStartServiceEnded();
}

QJsonObject RequestResolver::ResolveRequest(const HttpResponse& response) {
  const QJsonValue json = JsonOf(response);
  if (!json.isObject()) throw HandledError("Request Class Error");
  return json.toObject();
}

Task<> RequestResolver::ResolveResourceVersion() {
  return OpenCommonErrorDialog({}, GetText("ResourceUpdateDialogMessage"), true);
}

}  // namespace korvel::api
