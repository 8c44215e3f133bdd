// The stand-in answers every call with every key that the app's record declares, each of the declared type, so that
// the app's reading of each is used.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <boost/mp11/algorithm.hpp>
#include <set>

#include "api/records/accounts.h"
#include "api/records/archives.h"
#include "api/records/category_tabs.h"
#include "api/records/check_ins.h"
#include "api/records/comments.h"
#include "api/records/events.h"
#include "api/records/friends.h"
#include "api/records/homes.h"
#include "api/records/items.h"
#include "api/records/kpis.h"
#include "api/records/missions.h"
#include "api/records/movies.h"
#include "api/records/notices.h"
#include "api/records/questionnaire.h"
#include "api/records/tools.h"
#include "api/records/users.h"
#include "drive/harness/standin.h"
#include "platform/net/http.h"
#include "support/fixtures.h"

namespace korvel::drive {
namespace {

using namespace api;

// These two traits let `Walk` see through a wrapper. Their specializations match the plain wrapper
// type alone, not a const or a reference to it, so `Walk` strips both from a field's type before
// it asks.
template <class T>
constexpr bool kIsSharedPtr = false;
template <class T>
constexpr bool kIsSharedPtr<std::shared_ptr<T>> = true;
template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

// Whether an element of a list is a record, held directly or through a shared pointer; the
// recursion unwraps the pointer first. A list of strings or numbers gives false: it has no keys
// that would go unchecked while the list is empty.
template <class T>
constexpr bool HoldsRecords() {
  if constexpr (kIsSharedPtr<T>) return HoldsRecords<typename T::element_type>();
  return platform::detail::JsonRecord<T>;
}

// What one answer lacks. Lists are named without their indices; an element path such as "result.days[]" is filled
// when some answer had an element there.
struct Findings {
  // Paths of keys that were absent or null though their field is not optional. As paths carry no
  // index, ten elements that lack the same key leave one entry here.
  std::set<QString> missing;
  // Keys that the record does not declare, even those that hold nothing, such as a "result" of the bare base record.
  std::set<QString> undeclared;
  // One path can stand in both sets: if the first of two days has an empty inner list and the
  // second a filled one, the inner list is entered in each. Whoever compares them must let
  // "filled" win.
  std::set<QString> filledLists;
  std::set<QString> emptyLists;
};

// A key with null is as good as missing: it carries no value of its type. An optional field may be left out.
template <class T>
void Walk(const QJsonValue& value, const QString& path, Findings& findings) {
  // The type `T`, not the JSON value, picks the branch at compile time, and the walk goes down as
  // the record's fields do. A string, number or boolean matches no branch and ends the walk, so a
  // value of the wrong type is not noticed here; `mismatches` in `Reading` is there for that.
  if constexpr (platform::detail::JsonRecord<T>) {
    // A value that is no object becomes an empty one, so each field of the record that is not
    // optional is then listed as missing.
    const QJsonObject object = value.toObject();
    const QStringList keys = object.keys();
    // Begins as all keys of the answer; each declared field strikes out its own name below, and
    // what is left over is undeclared.
    std::set<QString> undeclared(keys.begin(), keys.end());
    // Calls the lambda once for each field type in the record's list, with a value of that type.
    // The field's own type is thus known at compile time, which the nested `Walk<Field>` needs.
    boost::mp11::mp_for_each<platform::detail::JsonFields<T>>([&](auto field) {
      undeclared.erase(QLatin1String(field.name));
      using Field = std::remove_cvref_t<decltype(std::declval<T>().*field.pointer)>;
      // The path grows by one step at each level: "result" at the top, then "result.days",
      // "result.days[]" for its elements, and "result.days[].x" for a field x of an element.
      const QString key = path.isEmpty() ? QString(field.name) : path + u'.' + field.name;
      const QJsonValue member = object.value(QLatin1String(field.name));
      // An absent key reads as undefined and an explicit null as null. Neither is walked further,
      // so a missing "result" is reported as that one key and not once more for everything beneath
      // it.
      if (member.isUndefined() || member.isNull()) {
        if (!kIsOptional<Field>) findings.missing.insert(key);
      } else {
        Walk<Field>(member, key, findings);
      }
    });
    for (const QString& key : undeclared) findings.undeclared.insert(path.isEmpty() ? key : path + u'.' + key);
  } else if constexpr (kIsSharedPtr<T>) {
    // A pointer, like the optional below, is a matter of the C++ type alone and adds no level to
    // the JSON, so the path stays as it is.
    Walk<typename T::element_type>(value, path, findings);
  } else if constexpr (kIsOptional<T>) {
    Walk<typename T::value_type>(value, path, findings);
  } else if constexpr (std::ranges::range<T> && !std::same_as<T, QString>) {
    // A QString is a range of characters too, hence its exclusion above: in JSON it is one value,
    // not a list.
    const QString element = path + "[]";
    const QJsonArray array = value.toArray();
    using Element = std::ranges::range_value_t<T>;
    // Judges this one array. Something that is not an array reads as an empty one and so counts as
    // an empty list.
    if (HoldsRecords<Element>()) (array.isEmpty() ? findings.emptyLists : findings.filledLists).insert(element);
    // Every element is walked, under the same path, so one element that lacks a key is enough to
    // have it reported. A null among records reads as an empty object and lacks all keys that are
    // not optional.
    for (const QJsonValue entry : array) Walk<Element>(entry, element, findings);
  }
}

// The keys that an answer lacks, and the keys and values that the app's checked reading would report.
struct Reading {
  // Plain function pointers keep the record's type out of `Reading`, so that rows for different
  // records can stand in one array.
  void (*walk)(const QJsonValue&, const QString&, Findings&);
  QStringList (*mismatches)(const QJsonValue&, const QString&);
};

struct Row {
  // Without the leading "/api", which `Post` puts before it. The same path may stand in several
  // rows; what their lists held is then judged together.
  const char* path;
  Reading reading;
  // The form fields sent with the call. The login's row leaves them out, because the test sends
  // `kDevice` for it.
  HttpFields fields = {};
  // Lists that the answer legitimately leaves empty in the state that the table reaches, by JSON path.
  std::vector<QString> emptyByState = {};
};

// Naming a record here fixes both functions for the row: the walk over that record's fields and
// the app's own check of the same type. A call whose answer changes its record needs another name
// in its row.
template <class Record>
constexpr Reading kReads{&Walk<Record>, &platform::MismatchesOf<Record>};

// In calling order: the calls that change the account come after those that read what they change.
const Row kRows[] = {
    {"/accounts/login", kReads<AccountsLoginRequestData>},
    {"/accounts/getAppVersion", kReads<AccountsGetAppVersionRequestData>},
    {"/accounts/accessToken", kReads<AccountsRefreshTokenRequestData>},
    {"/tutorials/agreement", kReads<TutorialsAgreementRequestData>},
    {"/tutorials/agreementResult",
     kReads<TutorialsAgreementResultRequestData>,
     {{"questionary_id", "1"}, {"ids[0]", "1"}}},
    {"/tutorials/getRecommendTags", kReads<UsersGetRecommendTagsRequestData>},
    {"/homes/questionnaire", kReads<StartQuestionnaireRequestData>},
    {"/homes/getArticles2", kReads<HomesArticlesRequestData>},
    // The answer to a questionnaire is the bare base record.
    {"/homes/answer", kReads<IRequestDataBase>, {{"questionary_id", "1"}, {"ids[0]", "1"}}},
    {"/homes/skipAnswer", kReads<IRequestDataBase>, {{"questionary_id", "2"}}},
    {"/homes/getArticle", kReads<HomesArticleDetailsRequestData>, {{"article_id", "103"}, {"click_area", "1"}}},
    {"/homes/switchLike", kReads<HomesSwitchLikeRequestData>, {{"article_id", "103"}}},
    {"/homes/switchFavorite", kReads<HomesSwitchFavoriteRequestData>, {{"article_id", "103"}}},
    {"/users/getFavorites", kReads<UserFavoriteArticleListRequestData>, {{"page", "1"}}},
    {"/homes/disableFavorites", kReads<HomesDisableFavoritesRequestData>, {{"article_ids[0]", "103"}}},
    {"/kpis/finishedReadingArticle", kReads<KPIsFinishedReadingArticleRequestData>, {{"article_id", "103"}}},
    {"/homes/submitAnswers", kReads<KPIsFinishedReadingArticleRequestData>, {{"article_id", "103"}, {"a1", "1"}}},
    {"/homes/searchArticles",
     kReads<HomesArticleSearchRequestData>,
     {{"word", "コルヴェル"}},
     {"result.group_sites[]", "result.pop_ups[]"}},
    {"/homes/rankingArticles",
     kReads<RankingArticlesRequestData>,
     {{"category_id", "1"}, {"count", "10"}, {"page", "1"}}},
    {"/homes/getInfos", kReads<HomesGetInfosRequestData>},
    {"/homes/isNewInfo", kReads<HomesIsNewInfoRequestData>},
    {"/homes/getTypeInfos", kReads<HomesGetTypeInfosRequestData>, {{"type", "1"}, {"page", "1"}}},
    {"/homes/getInfo", kReads<HomesGetInfoRequestData>, {{"info_id", "1"}}},
    {"/homes/getMails", kReads<HomesGetMailsRequestData>, {{"page", "1"}}},
    {"/homes/getMail", kReads<HomesGetMailRequestData>, {{"mail_id", "1"}}},
    {"/homes/getThreads", kReads<HomesGetThreadsRequestData>, {{"page", "1"}}},
    {"/homes/getThread", kReads<HomesGetThreadRequestData>, {{"thread_id", "1"}, {"page", "1"}}},
    {"/homes/sendResponse", kReads<HomesSendResponseRequestData>, {{"thread_id", "1"}, {"comment", "ありがとう"}}},
    {"/homes/getAnimeList", kReads<HomesGetAnimeListRequestData>},
    {"/homes/beginners", kReads<BeginnersRequestData>},
    {"/homes/beginnerDetail", kReads<BeginnerDetailRequestData>, {{"id", "1"}}},
    {"/homes/missions", kReads<HomesMissionRequestData>, {{"category", "1"}}},
    {"/homes/missions", kReads<HomesMissionRequestData>, {{"category", "3"}}},
    // The login's mission pays points alone.
    {"/homes/getMissionReward",
     kReads<HomesGetMissionRewardRequestData>,
     {{"mission_id", "1"}, {"category", "1"}},
     {"result.get_reward.badges[]", "result.get_reward.awards[]"}},
    {"/homes/getMissionRewardsAll", kReads<HomesGetAllMissionRewardsRequestData>},
    {"/comments/getComments", kReads<CommentsListRequestData>, {{"article_id", "103"}, {"page", "1"}}},
    {"/comments/getResponses",
     kReads<CommentsListRequestData>,
     {{"article_id", "103"}, {"comment_id", "103011"}, {"page", "1"}},
     {"result.res_comments[]"}},
    {"/comments/getDetail", kReads<CommentsDetailRequestData>, {{"article_id", "103"}, {"comment_id", "103012"}}},
    {"/comments/switchLike", kReads<CommentsSwitchLikeRequestData>, {{"article_id", "103"}, {"comment_id", "103013"}}},
    {"/comments/switchDislike",
     kReads<CommentsSwitchDislikeRequestData>,
     {{"article_id", "103"}, {"comment_id", "103010"}}},
    {"/comments/reportConfirm",
     kReads<CommentsReportConfirmRequestData>,
     {{"article_id", "103"}, {"comment_id", "103013"}}},
    {"/comments/write", kReads<CommonResponseRequestData>, {{"article_id", "103"}, {"comment", "楽しみです"}}},
    {"/comments/report",
     kReads<CommonErrorRequestData>,
     {{"article_id", "103"}, {"comment_id", "103013"}, {"type", "1"}}},
    {"/users/getComments", kReads<CommentsListByUserRequestData>, {{"page", "1"}}},
    {"/archives/top",
     kReads<ArchivesTopRequestData>,
     {{"count_ms", "6"}, {"count_chara", "6"}, {"count_other", "6"}, {"count_sd", "6"}}},
    {"/archives/articles2", kReads<ArchivesArticlesRequestData>, {{"archive_id", "3"}, {"type", "1"}}},
    // An entry without a movie.
    {"/archives/articles2", kReads<ArchivesArticlesRequestData>, {{"archive_id", "2"}, {"type", "1"}}},
    {"/items/getList", kReads<ItemRequestData>},
    {"/categoryTabs/getList", kReads<NewsCategoryGetListRequestData>},
    {"/categoryTabs/getTags", kReads<NewsCategorySelectTagsRequestData>},
    {"/categoryTabs/getArticles", kReads<HomesCategroizedNewsRequestData>, {{"tab_id", "2"}}},
    {"/categoryTabs/getArticlesByWord", kReads<HomePickupWordDialogRequestData>, {{"word_id", "1"}}},
    {"/categoryTabs/add", kReads<UsersChangeNameRequestData>, {{"name", "ラジオ番組"}, {"tag_ids[0]", "34"}}},
    {"/categoryTabs/update",
     kReads<UsersChangeNameRequestData>,
     {{"tab_id", "2"}, {"name", "模型"}, {"tag_ids[0]", "2"}}},
    {"/categoryTabs/changeOrder", kReads<NewsCategoryGetListRequestData>, {{"tab_id", "3"}, {"index", "0"}}},
    {"/categoryTabs/addSearchWord", kReads<NewsCategoryGetListRequestData>, {{"word", "ノクス"}}},
    {"/categoryTabs/delete", kReads<CommonResponseRequestData>, {{"tab_id", "3"}}},
    {"/checkIns/home", kReads<SouvenirHomeRequestData>},
    {"/checkIns/areaDetail", kReads<SouvenirCheckInAreaDetailRequestData>, {{"area_id", "1"}}},
    {"/checkIns/limitedAreaDetail", kReads<SouvenirCheckInLimitedAreaDetailRequestData>, {{"is_active", "1"}}},
    {"/checkIns/getDetail", kReads<SouvenirCheckInsGetDetailRequestData>, {{"checkin_id", "1"}}},
    {"/checkIns/getDetails",
     kReads<SouvenirCheckInsGetDetailsByGeoAreaTagsRequestData>,
     {{"geo_area_names[0]", "星環ミュージアム"}}},
    {"/checkIns/execute",
     kReads<SouvenirCheckInsExecuteRequestData>,
     {{"checkin_id", "1"}, {"geo_area_id", "11"}, {"geo_area_tag_names[0]", "星環ミュージアム"}}},
    {"/souvenirs/getPresentables", kReads<SouvenirPresentRequestData>},
    {"/souvenirs/sendPresents",
     kReads<UsersChangeNameRequestData>,
     {{"display_id", "100007919"}, {"souvenir_ids[0]", "3"}}},
    {"/souvenirs/getDetail", kReads<SouvenirsGetDetailRequestData>, {{"souvenir_id", "3"}}},
    {"/souvenirs/getLogs", kReads<SouvenirCheckInLogsRequestData>},
    {"/events/index", kReads<EventsTopRequestData>, {{"page", "1"}}},
    {"/events/ticketAll", kReads<EventsTicketAllRequestData>, {{"type", "1"}, {"page", "1"}, {"sort_type", "1"}}},
    {"/events/detail", kReads<EventsInfoRequestData>, {{"id", "1"}}},
    {"/helps/getImages", kReads<HelpsGetImagesRequestData>, {{"page_id", "1"}}},
    {"/friends/getList", kReads<FriendsGetListRequestData>, {{"type", "1"}, {"page", "1"}}},
    {"/friends/search", kReads<FriendsSearchRequestData>, {{"name", "ノクス"}}},
    {"/movies/getMovies2", kReads<MovieListRequestData>, {{"page", "1"}, {"count", "10"}}},
    {"/movies/getMovie",
     kReads<MovieDetailsRequestData>,
     {{"movie_id", "1"}, {"is_recommend", "0"}, {"click_area", "1"}}},
    {"/movies/getMovie2",
     kReads<MovieDetailsHtmlRequestData>,
     {{"movie_id", "1"}, {"is_recommend", "0"}, {"click_area", "1"}}},
    {"/movies/getMoviePlayer",
     kReads<MovieGetMoviePlayerRequestData>,
     {{"movie_id", "1"}, {"is_recommend", "0"}, {"click_area", "1"}}},
    {"/users/getUserInfo", kReads<UsersGetUserInfoRequestData>},
    {"/users/getBadges", kReads<UsersGetBadgesRequestData>},
    {"/users/getAwards", kReads<UsersGetAwardsRequestData>},
    {"/users/setBadge", kReads<UsersGetUserInfoRequestData>},
    {"/users/setAwards", kReads<UsersSetAwardsRequestData>},
    {"/users/getPointLogs", kReads<UsersGetPointLogsRequestData>, {{"page", "1"}}},
    // Coins are not sold.
    {"/users/getPaymentLogs", kReads<UsersGetPaymentLogsRequestData>, {{"page", "1"}}, {"result.logs[]"}},
    {"/users/getRankLogs", kReads<MyPageRankHistoryRequestData>},
    {"/users/getAchievementLogs", kReads<UsersGetAchievementLogsRequestData>},
    {"/users/getGroupAchievements", kReads<UsersGetGroupAchievementsRequestData>},
    {"/users/getGroupAchievementDetails",
     kReads<UsersGetGroupAchievementDetailsRequestData>,
     {{"group_id", "1"}, {"page", "1"}}},
    {"/relatedServices/categories", kReads<RelatedServicesCategoriesRequestData>},
    {"/relatedServices/services", kReads<RelatedServicesRequestData>, {{"category_id", "1"}}},
    {"/productCalendars/calendar", kReads<ProductCalendarRequestData>, {{"year", "2025"}, {"month", "6"}}},
    {"/users/getPushState", kReads<ApiAnswer<UsersGetPushStateResultData>>},
    {"/users/setPushState", kReads<CommonResponseRequestData>, {{"is_on", "1"}}},
    {"/users/getRecommendTags", kReads<UsersGetRecommendTagsRequestData>},
    {"/users/setOpenActivity", kReads<UsersGetRecommendTagsRequestData>, {{"is_open", "0"}}},
    {"/users/setRecommendTag", kReads<CommonResponseRequestData>, {{"tag_id", "3"}, {"state", "on"}}},
    {"/users/setRemindTag", kReads<CommonResponseRequestData>, {{"tag_id", "2"}, {"state", "on"}}},
    {"/users/getRemindTags", kReads<UsersGetRemindTagsRequestData>},
    {"/users/addRemindSchedule",
     kReads<UsersCommonRemindScheduleRequestData>,
     {{"message", "発売日です"}, {"reminder_date", "2025/06/10 10:00:00"}, {"article_id", "103"}}},
    {"/users/getRemindSchedules", kReads<ApiAnswer<UsersGetRemindSchedulesResultData>>},
    {"/users/checkRankReset", kReads<NoResponseRequestData>},
    {"/users/checkedUserRedMarks", kReads<NoResponseRequestData>, {{"ids[0]", "101"}}},
    {"/kpis/movieHomeTransition", kReads<CommonResponseRequestData>},
    {"/kpis/setSearchWordHistories", kReads<NoResponseRequestData>, {{"words[0]", "ノクス"}}},
    {"/users/changeRemindSchedule",
     kReads<UsersCommonRemindScheduleRequestData>,
     {{"schedule_id", "1"}, {"message", "予約開始です"}, {"reminder_date", "2025/06/09 10:00:00"}}},
    {"/users/enabledRemindSchedule",
     kReads<UsersCommonRemindScheduleRequestData>,
     {{"schedule_id", "1"}, {"is_on", "0"}}},
    {"/users/changeName", kReads<UsersChangeNameRequestData>, {{"name", "ソラノ"}}},
    {"/friends/follow", kReads<FriendsFollowRequestData>, {{"display_id", "100015838"}, {"route", "1"}}},
    {"/friends/cancelFollow", kReads<FriendsCancelRequestData>, {{"display_ids[0]", "100015838"}}},
    {"/friends/cancelFollower", kReads<FriendsCancelRequestData>, {{"display_ids[0]", "100007919"}}},
    {"/events/execute", kReads<TicketExecuteRequestData>, {{"id", "1011"}, {"num", "1"}}},
    {"/events/cancel", kReads<EventsCancelApplicationRequestData>, {{"id", "5021"}}, {"result.clear_missions[]"}},
    {"/users/switchBlock", kReads<UsersSwitchBlockRequestData>, {{"display_id", "100007919"}}},
    {"/accounts/sendApplication",
     kReads<AccountsApplicationRequestData>,
     {{"id", "1"}, {"type", "1"}, {"is_cancel", "0"}}},
    {"/kpis/clickService", kReads<CommonResponseRequestData>, {{"site_id", "1"}}},
    {"/homes/checkRedMark", kReads<HomesCheckRedMarkRequestData>},
    {"/users/submitRequest",
     kReads<UsersSubmitRequestRequestData>,
     {{"category", "1"}, {"body", "通知の時刻を選べるようにしてください"}}},
    {"/users/registerBirthDay", kReads<UsersRegisterBirthDayRequestData>, {{"birthday", "20000101"}}},
    {"/tutorials/recommend", kReads<TutorialsRecommendRequestData>, {{"ids[0]", "1"}}},
    {"/users/updateUserTermVer", kReads<UsersUpdateUserTermVerRequestData>},
    {"/accounts/deleteRequest", kReads<AccountsDeleteRequestData>},
};

// The paged lists, each followed to its next page by what the page before names.
const Row kPagedRows[] = {
    {"/homes/getArticles2", kReads<HomesArticlesRequestData>},
    {"/categoryTabs/getArticles", kReads<HomesCategroizedNewsRequestData>, {{"tab_id", "2"}}},
    {"/categoryTabs/getArticlesByWord", kReads<HomePickupWordDialogRequestData>, {{"word_id", "1"}}},
};

// The states of the stand-in that change the shape of an answer, each with a call that shows it. A state stays set for
// the rows below it, so that those also meet it together with their own.
struct StateRow {
  const char* key;
  const char* value;
  Row row;
};
// For "questionnaire" and "mission_news" the first test sets the other value, "1" and "true", so
// the two tests together meet the answers in both states.
const StateRow kStateRows[] = {
    {"recommend_tag", "false", {"/users/getRecommendTags", kReads<UsersGetRecommendTagsRequestData>}},
    {"questionnaire", "0", {"/homes/questionnaire", kReads<StartQuestionnaireRequestData>}},
    {"feed_links", "true", {"/homes/getArticles2", kReads<HomesArticlesRequestData>}},
    {"title_images", "false", {"/accounts/getAppVersion", kReads<AccountsGetAppVersionRequestData>}},
    {"mission_news", "false", {"/homes/missions", kReads<HomesMissionRequestData>, {{"category", "1"}}}},
    {"help_pictures", "false", {"/helps/getImages", kReads<HelpsGetImagesRequestData>, {{"page_id", "1"}}}},
    {"sample_friends",
     "false",
     {"/friends/getList", kReads<FriendsGetListRequestData>, {{"type", "1"}, {"page", "1"}}}},
    {"movie_count", "0", {"/movies/getMovies2", kReads<MovieListRequestData>, {{"page", "1"}, {"count", "10"}}}},
    {"dayless_feed", "true", {"/homes/getArticles2", kReads<HomesArticlesRequestData>}},
};

// Checks the form alone: "2025/06/10" matches, while "2025/6/10" and "2025/06/10 10:00:00" do not.
// A month of 13 would pass.
const QRegularExpression kDay(R"(^\d{4}/\d{2}/\d{2}$)");

class AnswerKeys : public testing::Test {
 protected:
  // Sends one call and waits for its answer. The HTTP status is not looked at, so a failure's body
  // comes back like any other, which the end of the second test relies on. A body that is not a
  // JSON object comes back as an empty object.
  QJsonObject Post(const QString& path, HttpFields fields) const {
    HttpRequest request = HttpRequest::PostMultipart(server.Url() + "/api" + path, fields);
    request.headers.emplace_back("appVersion", "1.0.0");
    // Before the login, and again once a test clears the token, the header is left out altogether
    // rather than sent empty.
    if (!token.isEmpty()) request.headers.emplace_back("accessToken", token);
    return QJsonDocument::fromJson(Await(SendHttp(request)).body).object();
  }

  // Returns nothing and leaves the token in the member, since ASSERT macros can only be used in a
  // function that returns void.
  void LogIn() {
    token = Post("/accounts/login", kDevice)["result"].toObject()["access_token"].toString();
    ASSERT_FALSE(token.isEmpty());
  }

  // The answer, once it has been found to hold every key of its record and nothing that the record lacks.
  QJsonObject Check(const Row& row, const HttpFields& fields, Findings& findings) const {
    // The fields come apart from the row because they can differ from the row's own: the login
    // sends the device, and a later page adds its paging fields.
    const QJsonObject answer = Post(row.path, fields);
    // A refusal ends the check here, so that it is reported once with its message and not as a
    // long list of missing keys. An answer without "result_status" reads as 0 and goes on to the
    // walk, which reports what it lacks.
    if (answer["result_status"].toInt() != 0) {
      ADD_FAILURE() << row.path << " was refused: " << answer["result"]["message"].toString().toStdString();
      return answer;
    }
    // The walk adds to `findings`, so the caller must pass a fresh one for each call; otherwise
    // the keys that an earlier answer lacked would be held against this row as well.
    row.reading.walk(answer, {}, findings);
    EXPECT_EQ(row.reading.mismatches(answer, row.path).join(", "), "") << row.path;
    // These are EXPECTs, so a row with several faults shows them all and the rows after it are
    // still checked.
    EXPECT_TRUE(findings.missing.empty())
        << row.path << " lacks "
        << QStringList(findings.missing.begin(), findings.missing.end()).join(", ").toStdString();
    EXPECT_TRUE(findings.undeclared.empty())
        << row.path << " holds "
        << QStringList(findings.undeclared.begin(), findings.undeclared.end()).join(", ").toStdString();
    return answer;
  }

  // Sent by both ways to log in: `LogIn()` and the login row of `kRows`.
  static inline const HttpFields kDevice = {
      {"os", "Android"}, {"os_ver", "14"}, {"app_ver", "1.0.0"}, {"device_id", "d"}, {"ad_id", "a"}};

  // Must stay above `server`. Members are built in the order of their declaration, and the server
  // is started on this folder; they are destroyed in reverse, so the server object goes before the
  // folder is removed.
  QTemporaryDir data;
  StandIn server = StandIn::Start(data.path());
  QString token;
};

// `Check` judges each answer by itself. Whether a list of records ever held an element is judged
// only after the last row, because a list that is empty in one answer may be filled in another, as
// with "/homes/missions", which is called for two categories.
TEST_F(AnswerKeys, EveryAnswerHoldsEveryKeyOfItsRecord) {
  // Lists of records by endpoint and path: those seen, those that held an element, those excused.
  std::set<QString> lists, filled, excused;
  // The states in which the optional parts of the answers are there.
  for (const auto& [key, value] : {std::pair("mission_news", "true"),
                                   {"info_popup", "2"},
                                   {"questionnaire", "1"},
                                   {"rank_reset", "true"},
                                   {"popups", "sample"},
                                   {"linked", "consented"}}) {
    // The first entry is spelled out as a `std::pair` so that the element type of the braced list
    // can be deduced from it; bare braces alone would not compile. The states are set before the
    // first call, so all rows meet them.
    server.Control("set", {{"key", key}, {"value", value}});
  }
  for (const Row& row : kRows) {
    // `path` is a `const char*`, so it is made a QString to compare the text and not the
    // addresses.
    const bool isLogin = QString(row.path) == "/accounts/login";
    Findings findings;
    const QJsonObject answer = Check(row, isLogin ? kDevice : row.fields, findings);
    // Filled by the first answer that carries a token, which is why the login stands first in the
    // table. Once it is set it stays, and a token in a later answer is not taken over.
    if (token.isEmpty()) token = answer["result"]["access_token"].toString();
    // The fields of every answer are one record, whichever call filled them.
    const auto named = [&row](const QString& list) {
      // Only paths at the top of the answer are shared. "clear_missions[]" becomes "every answer:
      // clear_missions[]" for any row, while "result.clear_missions[]" of "/events/cancel" keeps
      // the name of its call and so meets the excuse in that row.
      const bool shared = list.startsWith("clear_missions") || list.startsWith("new_flags");
      return (shared ? QString("every answer") : QString(row.path)) + ": " + list;
    };
    // `lists` takes the filled and the empty ones, so it names every list that was seen, and
    // `filled` is a part of it.
    for (const QString& list : findings.filledLists) filled.insert(named(list));
    for (const QString& list : findings.filledLists) lists.insert(named(list));
    for (const QString& list : findings.emptyLists) lists.insert(named(list));
    // Excuses get their names the same way, so they hold for their own call only. An excused list
    // that does hold an element passes too.
    for (const QString& list : row.emptyByState) excused.insert(named(list));
  }
  QStringList neverFilled;
  for (const QString& list : lists) {
    // For example, "/homes/searchArticles: result.pop_ups[]" may be seen and never filled, but is
    // excused. A list nested in one that stayed empty is never reached, so only the outer one is
    // reported.
    if (!filled.contains(list) && !excused.contains(list)) neverFilled.append(list);
  }
  EXPECT_EQ(neverFilled.join('\n'), "") << "these lists never held an element to check";
  EXPECT_EQ(server.TakeProblems().join('\n'), "");
}

TEST_F(AnswerKeys, LaterPagesAndOtherStatesHoldEveryKeyToo) {
  // This test does not go through `kRows`, so it has to fetch its token itself before the first
  // call.
  LogIn();
  // A day list's "start" is its first day.
  for (const Row& row : kPagedRows) {
    HttpFields fields = row.fields;
    for (int page = 1; page <= 2; ++page) {
      Findings findings;
      const QJsonObject result = Check(row, fields, findings)["result"].toObject();
      EXPECT_TRUE(kDay.match(result["start"].toString()).hasMatch())
          << row.path << " starts at " << result["start"].toString().toStdString();
      // Without a "next_since" the second request would not ask for a further page, and the test
      // would prove nothing about one. Page 2 may be the last, so it is not held to this.
      if (page == 1) ASSERT_FALSE(result["next_since"].toString().isEmpty()) << row.path << " has one page";
      // Starts again from the row's own fields, so that the paging fields are added once and do
      // not pile up. For "/categoryTabs/getArticles" page 2 is asked with "tab_id" 2 and then
      // "start", "since" and "until" from page 1.
      fields = row.fields;
      fields.insert(fields.end(), {{"start", result["start"].toString()},
                                   {"since", result["next_since"].toString()},
                                   {"until", result["next_until"].toString()}});
    }
  }
  for (const auto& [key, value, row] : kStateRows) {
    server.Control("set", {{"key", key}, {"value", value}});
    Findings findings;
    const QJsonObject result = Check(row, row.fields, findings)["result"].toObject();
    // Only an answer that carries a "start" is held to the form of a day; the others have none to
    // check.
    if (result.contains("start")) EXPECT_TRUE(kDay.match(result["start"].toString()).hasMatch()) << key;
  }
  // A refusal, with HTTP 200, and a failure, with HTTP 500, are the failure's record.
  Findings refused;
  // Goes through `Post` and `Walk`, because `Check` would count the refusal as a failed test. Both
  // answers add to the same `refused`, so a key that either lacks is reported below.
  Walk<CommonErrorRequestData>(Post("/comments/delete", {{"article_id", "103"}, {"comment_id", "1"}}), {}, refused);
  // Makes the next call go out without the accessToken header. The token is not fetched again, so
  // calls that need the login belong above this line.
  token.clear();
  Walk<CommonErrorRequestData>(Post("/users/getUserInfo", {}), {}, refused);
  EXPECT_EQ(QStringList(refused.missing.begin(), refused.missing.end()).join(", "), "");
  EXPECT_EQ(QStringList(refused.undeclared.begin(), refused.undeclared.end()).join(", "), "");
  EXPECT_EQ(server.TakeProblems().join('\n'), "");
}

}  // namespace
}  // namespace korvel::drive
