/*
 * Registers a handler for each usage log from a table of paths, required fields and fixed answers;
 * a handler reads the required fields, reports the path as an action and returns the answer.
 */
#include "standin/standin.h"

namespace korvel::standin {
namespace {

// Where the table gives no result, the default-constructed one is answered, which is JSON null.
struct UsageLog {
  std::string path;
  std::vector<std::string> requiredFields;
  Json result;
};

// Usage logs are checked and acknowledged. Each is also reported as an action, under its path.
const Feature kUsageLogs([] {
  const Json message = {{"message", "ok"}};
  const UsageLog logs[] = {{"/kpis/setClickLogs", {}, Json::object()},
                           {"/kpis/setImpressionLogs", {}, Json::object()},
                           {"/kpis/setSearchWordHistories", {}, Json::object()},
                           {"/kpis/finishedReadingArticle", {"article_id"}, message},
                           {"/kpis/openPushNotice", {"push_id"}, message},
                           {"/kpis/clickService", {"site_id"}, "ok"},
                           {"/kpis/movieHomeTransition", {}, "ok"},
                           {"/kpis/pageTransition", {"type"}},
                           {"/kpis/skipQuestionary", {"questionary_id"}},
                           {"/kpis/youtubeTransition", {"movie_id"}},
                           {"/kpis/movieFullScreen", {"movie_id"}},
                           {"/kpis/geoAreaIn", {"geo_area_tag_name", "geo_area_name", "latitude", "longitude"}},
                           {"/checkIns/sendLog", {"checkin_id", "latitude", "longitude"}}};
  for (const UsageLog& log : logs) {
    // The entry is captured by value because the table is local and gone once registration ends,
    // while the handler runs later.
    Api(log.path, [log](Call& call) {
      // The values are dropped; reading them is the check, and it comes before the report.
      for (const std::string& field : log.requiredFields) call.Text(field);
      call.Report(log.path);
      return log.result;
    });
  }
});

}  // namespace
}  // namespace korvel::standin
