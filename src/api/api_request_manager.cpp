#include "api/api_request_manager.h"

#include "api/bare_answers.h"
#include "api/bodies/accounts.h"
#include "api/kpi_log_service.h"
#include "api/location_master.h"
#include "api/records/homes.h"
#include "api/settings_store.h"
#include "app/award_banner.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "contracts/mypage.h"
#include "framework/device/log_utility.h"
#include "framework/services/client_time_manager.h"
#include "framework/services/loading/loading_service.h"
#include "framework/services/red_mark_manager.h"
#include "platform/content/content_system.h"
#include "platform/device/configuration.h"
#include "platform/device/system_services.h"
#include "platform/text/text_table.h"
#include "platform/text/version.h"

namespace korvel::api {
namespace {

const AddressKey kUrl("api.url", "/api");
const AddressKey kDomain("api.web-root", "/web/");
const AddressKey kSubUrl("api.second-url", "/api2");
const AddressKey kSubDomain("api.second-web-root", "/web/");
const ConfigKey<QString> kAppVersion(
    "app.version", "1.0.0", [](const QString& text) { return Version::Parse(text).has_value(); },
    "a version such as 1.4.0");

constexpr int kCommonErrorCode = 500;
constexpr auto kNoAdvertisingId = "00000000-0000-0000-0000-000000000000";

QString token;

bool ReportsServiceEnd(const HttpResponse& response) {
  const auto time = DateTime::Parse(response.Header("time"));
  return time && *time >= DateTime(2025, 9, 1, 13, 0, 0);
}

void EndLoading() {
  if (LoadingService* loading = LoadingService::Find()) loading->EndLoading();
}

ScopeGuard ShowConnecting() {
  if (LoadingService* loading = LoadingService::Find()) loading->StartLoading(LoadingType::Connecting);
  return ScopeGuard(EndLoading);
}

// The first version check comes before the text table, so its failure has no words to be shown with.
void PrepareForDialog(const HttpResponse& response) {
  if (!TextTable::Get().IsLoaded()) throw HandledError("the server failed during start-up: " + response.error);
  if (LoadingService* loading = LoadingService::Find()) loading->EndForceLoading();
}

bool IsRefusal(const QJsonObject& json) { return json["result_status"].toInt() != 0; }

void Report(const QStringList& mismatches) {
  for (const QString& line : mismatches) JsonMismatched().Raise(line);
}

// The member that a mismatch names: "/a/b.result.message" of "/a/b.result.message is not a text". What a line says of
// its member never holds " is ".
QString MemberOf(const QString& mismatch) { return mismatch.left(mismatch.lastIndexOf(" is ")); }

// Whether one member is the other or lies within it, so that the two readings disagree about the same value.
bool Overlap(const QString& first, const QString& second) {
  const auto within = [](const QString& inner, const QString& outer) {
    return inner.startsWith(outer) &&
           (inner.size() == outer.size() || QStringView(u".[").contains(inner[outer.size()]));
  };
  return within(first, second) || within(second, first);
}

// A refusal with HTTP 200 may be worded in the failure's record or in the call's own: a value is reported when it fits
// neither, in the failure's words. The two readings word the same fault apart ("is an unknown key" for the one that
// lacks the member, "is not a text" for the other), so they are compared by the member that they name; and the call's
// own reading names every member that its record lacks, also one that holds nothing, such as `{}`, which it would
// otherwise pass over and so take for its own.
QStringList FittingNeither(const QStringList& asFailure, const QStringList& asAnswer) {
  QStringList lines;
  for (const QString& line : asFailure) {
    const QString member = MemberOf(line);
    if (std::ranges::any_of(asAnswer, [&](const QString& other) { return Overlap(member, MemberOf(other)); }))
      lines << line;
  }
  return lines;
}

// Every answer is checked, whatever its HTTP status. A failure's body, and a refusal with any status, is the failure's
// record; with HTTP 200 a call that explains its refusal may answer with its own record instead, so only what fits
// neither is reported. A success is checked as it is read (`IsReadWhole`), or, when the caller reads only the fields
// that every answer carries, here, as the record that its endpoint answers with. What is no JSON object is left to
// the resolver.
void CheckAnswer(const HttpResponse& response, Mismatches asRecord, bool isBare, const QString& source) {
  const std::optional<QJsonValue> parsed = ParseJson(response.body);
  if (!parsed || !parsed->isObject()) return;
  const QJsonObject json = parsed->toObject();
  if (response.IsHttpError()) {
    if (response.status == kCommonErrorCode || IsRefusal(json))
      Report(MismatchesOf<CommonErrorRequestData>(json, source));
  } else if (IsRefusal(json)) {
    const QStringList asFailure = MismatchesOf<CommonErrorRequestData>(json, source);
    const EveryUnknownKeyNamed naming;
    Report(FittingNeither(asFailure, asRecord(json, source)));
  } else if (isBare) {
    Report(asRecord(json, source));
  }
}

bool IsBare(const std::type_info& record) { return record == typeid(IRequestDataBase); }

bool IsReadWhole(const QJsonObject& json, const std::type_info& record) { return !IsRefusal(json) && !IsBare(record); }

void ConfigAwardBanner(const IRequestDataBase& record) {
  const bool cleared = ClearMissionsRequestData::HasClearMissions(record.clear_missions);
  LogUtility::Print(typeid(ApiRequestManager), "Request clear_missions check",
                    Format("has clear_missions? {0}", cleared));
  // Start-up makes the banner after the first screen, and only the main scene shows it.
  AwardBannerView* banner = AwardBannerView::InScene();
  for (const ClearMissionsRequestData& mission : record.clear_missions) {
    if (banner) banner->SetUpView(mission);
    mypage::SetRankUpEffectData(mission);
  }
  if (!banner) return;
  if (Main().screenName == ScreenName::Home) {
    banner->HomePosition();
  } else {
    banner->OtherScreensPosition();
  }
  banner->ChangeActiveStatus(cleared);
}

}  // namespace

RequestOptions PagingLoad() { return {true, std::make_shared<HomesArticlesRequestResolver>()}; }

QString ApiRequestManager::Url() const { return (activeSubUrl_ ? kSubUrl : kUrl).Get(); }
QString ApiRequestManager::Domain() const { return (activeSubUrl_ ? kSubDomain : kDomain).Get(); }
QString ApiRequestManager::AssetsPath() { return ContentSystem::CatalogUrl(); }
QString ApiRequestManager::AppVersion() { return kAppVersion.Get(); }
QString ApiRequestManager::Token() { return token; }

Task<ApiRequestManager::Record> ApiRequestManager::Transmit(ApiPaths apiPath, IFormData postData,
                                                            RequestOptions options, RecordType type) {
  startTransmission.Raise();
  const ScopeGuard transmission([this] { endTransmission.Raise(); });
  if (!SettingsStore::HasAccountData())
    throw HandledError("user account does not exist : " + ApiPath::GetName(apiPath));

  FormSections sections = postData.GetFormData();
  QString impressions;
  if (const KpiLogService* usage = KpiLogService::Find()) {
    std::ranges::copy(usage->RequestSections(apiPath), std::back_inserter(sections));
    impressions = SettingsStore::GetImpressionLog();
  }

  if (IsBare(*type.id)) type.mismatches = BareAnswerCheck(apiPath);
  ScopeGuard overlay = options.noLoading ? ScopeGuard() : ShowConnecting();
  const Answer answer = co_await AsyncRequest(CreatePostWebRequest(apiPath, sections), type, options.resolver);
  overlay.Release();

  RunResponseHooks(answer);
  KpiLogService::ClearLog(impressions, {});
  if (*type.id == typeid(HomesArticlesRequestData)) {
    AppModel().SetGroupSitesData(static_cast<HomesArticlesRequestData&>(*answer.record).result.group_sites);
  }
  co_return answer.record;
}

HttpRequest ApiRequestManager::CreatePostWebRequest(ApiPaths apiPath, const FormSections& sections) const {
  HttpRequest request = HttpRequest::PostMultipart(Url() + ApiPath::GetName(apiPath), sections);
  request.headers.emplace_back("appVersion", AppVersion());
  if (!token.isEmpty()) request.headers.emplace_back("accessToken", token);
  return request;
}

Task<ApiRequestManager::Answer> ApiRequestManager::AsyncRequest(HttpRequest request, RecordType type,
                                                                std::shared_ptr<IRequestResolver> resolver) {
  if (!resolver) resolver = std::make_shared<RequestResolver>();
  LogUtility::Log(request.url);
  const HttpResponse response = co_await SendHttp(request);
  const QString source = QUrl(request.url).path();
  CheckAnswer(response, type.mismatches, IsBare(*type.id), source);
  co_await RequireSuccess(response, resolver);

  const QJsonObject json = resolver->ResolveRequest(response);
  const Record record = type.read(json, IsReadWhole(json, *type.id) ? source : QString());
  if (record->result_status != 0) co_await resolver->ResolveResultStatusError(response);
  co_return Answer{response, record};
}

Task<> ApiRequestManager::RequireSuccess(HttpResponse response, std::shared_ptr<IRequestResolver> resolver) {
  serviceEnded_ = serviceEnded_ || ReportsServiceEnd(response);
  if (serviceEnded_) {
    if (LoadingService* loading = LoadingService::Find()) loading->EndForceLoading();
    co_await resolver->ResolveServiceEnded();
    throw HandledError("the service has ended");
  }
  if (!response.Succeeded()) {
    PrepareForDialog(response);
    if (response.status == kCommonErrorCode) {
      co_await resolver->ResolveCommonError(response);
    } else if (response.IsNetworkError()) {
      resolver->ResolveNetworkError(response);
    } else {
      resolver->ResolveHttpError(response);
    }
    throw HandledError(QUrl(response.url).path() + " failed: " + response.error);
  }
  if (CheckUpdateResourceVersion(response)) {
    PrepareForDialog(response);
    co_await resolver->ResolveResourceVersion();
    throw HandledError("the downloadable content has a new version");
  }
}

// A change that another endpoint reports is not remembered, so that the next check endpoint still sees it.
bool ApiRequestManager::CheckUpdateResourceVersion(const HttpResponse& response) {
  const QString version = response.Header("resource_ver");
  if (resourceVersion_.isEmpty()) resourceVersion_ = version;
  if (version.isEmpty() || !ResourceVersionCheckApiPath::IsCheckApi(response.url)) return false;
  return std::exchange(resourceVersion_, version) != version;
}

void ApiRequestManager::RunResponseHooks(const Answer& answer) {
  ConfigAwardBanner(*answer.record);
  isMissionReward_.Set(answer.record->is_mission_reward);
  ClientTimeManager::Ensure().SetupTime(answer.response.Header("time"));
  RedMarkManager::Ensure().SetData(answer.record->new_flags);
}

Task<> ApiRequestManager::VersionCheck() {
  if (std::exchange(checkedUrl_, true)) co_return;
  LogUtility::Log("[VersionCheck] Call VersionCheck");
  co_await Succeeds(AskVersion());
}

Task<> ApiRequestManager::AskVersion() {
  const Answer answer = co_await AsyncRequest(CreatePostWebRequest(ApiPaths::AccountsGetAppVersion, {}),
                                              RecordTypeOf<AccountsGetAppVersionRequestData>());
  const auto& record = static_cast<AccountsGetAppVersionRequestData&>(*answer.record);
  if (record.result_status != 0) co_return;
  const auto known = Version::Parse(record.result.app_ver);
  if (!known) throw HandledError("the server's app version is unreadable");
  if (Version::Parse(AppVersion()) > known) {
    activeSubUrl_ = true;
    LogUtility::Log("[VersionCheck] Change Submit Address");
  }
  versionResult_ = record.result;
}

Task<std::optional<AccountsLoginRequestData>> ApiRequestManager::Login(LoginAs who) {
  const ScopeGuard callersOverlay(EndLoading);
  token.clear();
  co_return co_await Attempt(AskLogin(who));
}

Task<AccountsLoginRequestData> ApiRequestManager::AskLogin(LoginAs who) {
  const bool isGuest = who == LoginAs::Guest;
  const AccountLoginFormData body{.Guid = isGuest ? QString() : SettingsStore::Guid(),
                                  .Os = DeviceInfo::PlatformName(),
                                  .OsVersion = DeviceInfo::OperatingSystem(),
                                  .AppVersion = AppVersion(),
                                  .DeviceId = DeviceInfo::UniqueId(),
                                  .AdId = AppModel().TrackingEnabled ? AppModel().AdvertisingId : kNoAdvertisingId};
  const Answer answer = co_await AsyncRequest(CreatePostWebRequest(ApiPaths::AccountsLogin, body.GetFormData()),
                                              RecordTypeOf<AccountsLoginRequestData>());
  const auto& record = static_cast<AccountsLoginRequestData&>(*answer.record);
  if (record.result_status != 0) co_return record;

  // An answer that lacks its fields reads as a success, and must not cost the user the account.
  if (record.result.access_token.isEmpty()) throw HandledError("the login's answer has no access token");
  token = record.result.access_token;
  if (!isGuest && !record.result.guid.isEmpty()) SettingsStore::SetAccount(record.result.guid);
  AppModel().loginCount = record.result.login_count;
  AppModel().TessilsNoteUrl = record.result.tessils_url;
  co_await Succeeds(DownloadLocationMaster(answer.response.Header("loc")));
  co_return record;
}

}  // namespace korvel::api
