#pragma once

#include <QPointF>
#include <climits>
#include <optional>

#include "api/api_path.h"
#include "api/form_data.h"
#include "app/screen_name.h"
#include "framework/screens/singleton.h"
#include "platform/async/task.h"

namespace korvel::api {

struct KPIsSetClickLogsFormData;
struct KPIsSetImpressionLogsFormData;

// Where the user is and came from; it travels with every request.
struct AccessData {
  QString page = "none-page";
  QString pageTitle = "none-title";
  QString pageType = "none-type";
  QString position = "none-position";
  QString referer = "none-referer";
  QString refererTitle = "none-refererTitle";
  QString globalReferer = "none-globalReferer";
  QString device = "none-device";
};

enum class ScreenBaseType { None = -1, Debug, Start, Home, Book, Archive, Tool, MyPage, Movie, UserComments, Souvenir };

struct ScreenBaseTypes {
  // The hundreds of a `ScreenName`, whether or not they are a member.
  static ScreenBaseType GetScreenBaseTypes(int screenName) { return static_cast<ScreenBaseType>(screenName / 100); }
  // The first member whose name occurs in `name`.
  static ScreenBaseType GetScreenBaseType(const QString& name);
};

// How a carousel's card came into view.
enum class MoveType { None, IconPush, ImageSwipe, TimeCourse };

// Keeps the access data, and the click and impression records until they have been sent.
class KpiLogService : public TaggedSceneSingleton<KpiLogService> {
 public:
  // Makes the instance, unless it exists. Until then requests carry no usage fields.
  static void Initialize() { Ensure(); }

  const AccessData& AccesData() const { return accessData_; }
  // What a request to `apiPath` carries after its own body: the access data and the stored impressions.
  FormSections RequestSections(ApiPaths apiPath) const;
  // The tapped control's place in window pixels (`mapToScene`). The next page change then counts as a click.
  void SetButtonPosition(QPointF scenePoint);
  // At each screen change and dialog opening, with the names of the page left and the page opened.
  void AddClickLog(const QString& refererTitle, const QString& nextPage, bool isDialog);

  // Impressions gather in memory until they are saved.
  void SetScrollViewImpressionLogs(int articlesId, int articlesIndex, MoveType swipeType);
  void SaveScrollImpressionLogs();

  // None when nothing is stored.
  static std::optional<KPIsSetImpressionLogsFormData> GetImpressionLogsFormData();
  static std::optional<KPIsSetClickLogsFormData> GetClickLogsFormData();
  // Removes the records of these earlier states of the stored logs; those saved since then stay.
  static void ClearLog(const QString& sentImpressions, const QString& sentClicks);
  // What a pause does: sends the stored impressions, then the stored clicks, and clears what was sent.
  static Task<> SendLogs();

  static QString GetObjectNameFromPresenter(QString presenterName) { return presenterName.remove("Presenter"); }
  // Throws when the presenter is no screen's.
  static ScreenName GetScreenNameFromPresenter(const QString& presenterName);

 private:
  QString tempKpiImpressionScrollLog_;
  QPointF buttonPosition_;
  bool isNeedSaveLog_ = false;
  AccessData accessData_;
};

struct KPIUtility {
  enum class TransitionType {
    InsideArticleLink = 1,
    PublisherSite,
    BannerLink,
    RecommendedArticleDetailsLink,
    ArchiveExternalLink,
    ArchiveRelatedCharacter,
    ArchiveRelatedArticle,
    ArticleOutsideLink,
    ArticleTessilsNote,
    PopupLink,
    PopupOutsideLink,
    PopupCustomLink,
  };
  static constexpr int kNoPage = INT_MIN;

  // Reports a followed link or a jump to related content, without waiting for the answer.
  static void ReportKPITransition(TransitionType type, int pageID, const QString& link = {});
};

}  // namespace korvel::api
