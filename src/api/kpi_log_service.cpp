/*
 * Records page changes and card impressions, keeps them in the settings as comma-separated text
 * and turns them into request fields. A tap stores its position and arms a flag; the next page
 * change rebuilds the access data and, if armed, appends one click record. Impressions gather in
 * memory and reach the settings only when saved. `RequestSections` attaches the access data and
 * stored impressions to a request, while `SendLogs` posts both logs on their own. Sent records are
 * removed by comparing text, so those saved in the meantime survive.
 */
#include "api/kpi_log_service.h"

#include <QQuickWindow>

#include "api/api_request_manager.h"
#include "api/bodies/kpis.h"
#include "api/records/friends.h"
#include "api/records/kpis.h"
#include "api/settings_store.h"
#include "app/main_scene_presenter.h"
#include "framework/services/client_time_manager.h"
#include "platform/device/system_services.h"
#include "platform/device/wall_clock.h"
#include "platform/scene/scene.h"

namespace korvel::api {
namespace {

// By value, from `Debug` on.
constexpr std::array kScreenBaseTypeNames{"Debug", "Start",  "Home",  "Book",         "Archive",
                                          "Tool",  "MyPage", "Movie", "UserComments", "Souvenir"};

// The fields of a stored click record in order, each with the text that is sent for an empty one.
using ClickForm = KPIsSetClickLogsFormData;
// The order matches `ClickRecord`: two page names, the time, then three parts for each page.
// `not-webview:2:Home` thus fills the URL, contents id and contents category lists. The length,
// nine, is also the field count by which a stored record is accepted, so the two must change
// together.
constexpr std::array kClickFields{
    std::pair{&ClickForm::CurrentPages, "not-log-currentpage"},
    std::pair{&ClickForm::NextPages, "not-log-nextpage"},
    std::pair{&ClickForm::Times, "not-log-time"},
    std::pair{&ClickForm::CurrentPageUrls, "not-log-currentpageurl"},
    std::pair{&ClickForm::CurrentPageContentsIds, "not-log-currentpagecontentid"},
    std::pair{&ClickForm::CurrentPageContentsCategories, "not-log-currentpagecontentscategory"},
    std::pair{&ClickForm::clickPageUrls, "not-log-clickpageurl"},
    std::pair{&ClickForm::clickPageContentsIds, "not-log-clickpagecontentid"},
    std::pair{&ClickForm::clickPageContentsCategories, "not-log-clickpagecontentscategory"},
};

// A number outside the table comes back as its digits, so the result is never empty: 12 gives
// "12".
QString NameOf(ScreenBaseType type) {
  if (type == ScreenBaseType::None) return "None";
  const auto index = static_cast<size_t>(type);
  return index < kScreenBaseTypeNames.size() ? kScreenBaseTypeNames[index] : ToText(type);
}

QString Or(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

QStringList Records(const QString& log) { return log.split(',', Qt::SkipEmptyParts); }

// Takes out one stored copy per sent record, so of two identical records with one sent, one stays.
// Stored `a,b,c` less sent `a,b` leaves `c`.
QStringList Unsent(const QString& log, const QString& sent) {
  QStringList records = Records(log);
  for (const QString& record : Records(sent)) records.removeOne(record);
  return records;
}

QString ClickRecord(const QString& currentPage, const QString& nextPage) {
  const auto describe = [](const QString& page) {
    const ScreenBaseType type = ScreenBaseTypes::GetScreenBaseType(page);
    return Format("not-webview:{0}:{1}", type, NameOf(type));
  };
  return QStringList{currentPage, nextPage, ToText(WallClock::Now().ToUnixSeconds()), describe(currentPage),
                     describe(nextPage)}
      .join(':');
}

}  // namespace

ScreenBaseType ScreenBaseTypes::GetScreenBaseType(const QString& name) {
  // The table's order decides between several matches: a name with both "Book" and "Archive" gives
  // `Book`, index 3. The match is case-sensitive.
  const auto found =
      std::ranges::find_if(kScreenBaseTypeNames, [&](const char* member) { return name.contains(member); });
  if (found == kScreenBaseTypeNames.end()) return ScreenBaseType::None;
  return static_cast<ScreenBaseType>(found - kScreenBaseTypeNames.begin());
}

FormSections KpiLogService::RequestSections(ApiPaths apiPath) const {
  // That endpoint has the impressions in its own body.
  const auto impressions = (apiPath == ApiPaths::KPIsSetImpressionLogs ? std::nullopt : GetImpressionLogsFormData())
                               .value_or(KPIsSetImpressionLogsFormData());
  // A list with no entries adds no sections, so without stored impressions just the eight access
  // fields go out.
  return Form({{"kpi_page", accessData_.page},
               {"kpi_page_title", accessData_.pageTitle},
               {"kpi_page_type", accessData_.pageType},
               {"kpi_position", accessData_.position},
               {"kpi_referer", accessData_.referer},
               {"kpi_referer_title", accessData_.refererTitle},
               {"kpi_global_referer", accessData_.globalReferer},
               {"kpi_device", accessData_.device},
               {"kpi_impression_articles_nums", impressions.ArticlesNums},
               {"kpi_impression_article_ids", impressions.ArticleIds},
               {"kpi_impression_times", impressions.Times},
               {"kpi_impression_types", impressions.Types}});
}

void KpiLogService::SetButtonPosition(QPointF scenePoint) {
  isNeedSaveLog_ = true;
  // The server counts from the bottom left.
  buttonPosition_ = {scenePoint.x(), Scene::Instance().Window().height() - scenePoint.y()};
}

void KpiLogService::AddClickLog(const QString& refererTitle, const QString& nextPage, bool isDialog) {
  const QString pageType = NameOf(ScreenBaseTypes::GetScreenBaseTypes(static_cast<int>(Main().screenName)));
  // An empty value cannot be sent, and would fail every request.
  const AccessData initial;
  // Assigning the whole struct also resets what is not named here, so `globalReferer` goes back to
  // its placeholder.
  accessData_ = {
      .page = pageType + (isDialog ? "/Dialog/" : "/Screen/") + nextPage,
      .pageTitle = Or(nextPage, initial.pageTitle),
      .pageType = pageType,
      .position = Format("{0},{1}", static_cast<float>(buttonPosition_.x()), static_cast<float>(buttonPosition_.y())),
      .referer = Or(refererTitle, initial.referer),
      .refererTitle = Or(refererTitle, initial.refererTitle),
      .device = Or(DeviceInfo::Model(), initial.device),
  };
  // The flag is cleared as it is read, so one tap yields at most one click record; the access data
  // above changes either way.
  if (!std::exchange(isNeedSaveLog_, false)) return;
  SettingsStore::SetClickLog((Records(SettingsStore::GetClickLogs()) << ClickRecord(refererTitle, nextPage)).join(','));
}

void KpiLogService::SetScrollViewImpressionLogs(int articlesId, int articlesIndex, MoveType swipeType) {
  if (articlesId < 0 || articlesIndex < 0) return;
  // Each record starts with a comma, so the buffer can be appended to the stored log as it is;
  // `Records` drops the empty part in front.
  tempKpiImpressionScrollLog_ +=
      Format(",{0}|{1}|{2}|{3}", articlesIndex, ServerNow().ToUnixSeconds(), articlesId, swipeType);
}

void KpiLogService::SaveScrollImpressionLogs() {
  SettingsStore::SetImpressionLog(SettingsStore::GetImpressionLog() + std::exchange(tempKpiImpressionScrollLog_, {}));
}

std::optional<KPIsSetImpressionLogsFormData> KpiLogService::GetImpressionLogsFormData() {
  const QString log = SettingsStore::GetImpressionLog();
  if (log.isEmpty()) return std::nullopt;
  KPIsSetImpressionLogsFormData form;
  for (const QString& record : Records(log)) {
    const QStringList fields = record.split('|');
    // Skipping a damaged record whole keeps the four lists the same length, and an empty text
    // would make `TextSection` throw. `3|1700000000|42|2` gives article 42 at index 3, with type 2
    // for `ImageSwipe`.
    if (fields.size() != 4 || fields.contains("")) continue;
    form.ArticlesNums.push_back(fields[0]);
    form.Times.push_back(fields[1]);
    form.ArticleIds.push_back(fields[2]);
    form.Types.push_back(fields[3]);
  }
  return form;
}

std::optional<KPIsSetClickLogsFormData> KpiLogService::GetClickLogsFormData() {
  const QString log = SettingsStore::GetClickLogs();
  if (log.isEmpty()) return std::nullopt;
  ClickForm form;
  for (const QString& record : Records(log)) {
    QStringList fields = record.split(':');
    if (fields.size() != std::ssize(kClickFields)) continue;
    // `takeFirst` walks the record in step with the table; an empty part becomes its placeholder,
    // since an empty section cannot be sent.
    for (const auto& [list, placeholder] : kClickFields) (form.*list).push_back(Or(fields.takeFirst(), placeholder));
  }
  return form;
}

void KpiLogService::ClearLog(const QString& sentImpressions, const QString& sentClicks) {
  if (!sentClicks.isEmpty()) SettingsStore::SetClickLog(Unsent(SettingsStore::GetClickLogs(), sentClicks).join(','));
  if (sentImpressions.isEmpty()) return;
  if (const QStringList left = Unsent(SettingsStore::GetImpressionLog(), sentImpressions); !left.isEmpty()) {
    SettingsStore::SetImpressionLog(',' + left.join(','));
  } else {
    SettingsStore::DeleteImpressionLog();
  }
}

Task<> KpiLogService::SendLogs() {
  // Every request clears the impressions that it has carried.
  if (const auto impressions = GetImpressionLogsFormData()) {
    co_await Api().Request<KPIsSetImpressionLosgRequestData>(ApiPaths::KPIsSetImpressionLogs, *impressions);
  }
  if (const auto clicks = GetClickLogsFormData()) {
    // Read before the wait, with no suspension since the form was built, so it is the text that
    // the form came from. Clicks stored during the request are not in it and stay; if the request
    // throws, no click is cleared.
    const QString sent = SettingsStore::GetClickLogs();
    co_await Api().Request<FriendsCancelRequestData>(ApiPaths::KPIsSetClickLogs, *clicks);
    ClearLog({}, sent);
  }
}

ScreenName KpiLogService::GetScreenNameFromPresenter(const QString& presenterName) {
  if (const auto screenName = ParseScreenName(GetObjectNameFromPresenter(presenterName))) return *screenName;
  throw Error(presenterName + " is no screen's presenter");
}

void KPIUtility::ReportKPITransition(TransitionType type, int pageID, const QString& link) {
  // `kNoPage` and a blank link become empty texts, while a link with any visible character is
  // passed on untrimmed.
  Api().Request(ApiPaths::KPIsPageTransition,
                KPIsPageTransitionFormData{.Type = static_cast<int>(type),
                                           .PageID = pageID == kNoPage ? QString() : ToText(pageID),
                                           .Link = link.trimmed().isEmpty() ? QString() : link});
}

}  // namespace korvel::api
