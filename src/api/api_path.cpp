/*
 * Ties each ApiPaths value to the path that a request is posted to and to a numeric id, all held
 * in one constant table. The enum value itself is the row index, so going from value to path or id
 * is a plain array access, while going from path to value scans the rows. A compile-time check
 * keeps the order of the table in step with the enum. ApiRequestManager appends the path to its
 * base address when it builds a request, and asks IsCheckApi whether the address that answered may
 * announce a new resource version.
 */
#include "api/api_path.h"

#include <algorithm>

namespace korvel::api {
namespace {

// One row of the table. The aggregate order of member, path and id is what the initialisers below
// rely on.
struct Endpoint {
  // Repeats the row's own index as an enum value, which lets the compiler verify the order and
  // gives GetEnum its result without a cast.
  ApiPaths member;
  // Starts with a slash, because the base address that it is joined to has none at its end: "/api"
  // and "/accounts/login" give "/api/accounts/login". Null only in the MAX row.
  const char* path;
  // Stays 0 for a row that names no id, as AccountsQuovCancellation, EventsDetail and EventsCancel
  // do, so 0 does not identify an endpoint.
  int id = 0;
};

using enum ApiPaths;

// Rows stand in the order of the enum's values, so a new endpoint goes to the same position here
// as in ApiPaths. The ids follow no such rule: UsersSetPushState has 320 although it comes after
// 326. Nor does a path always follow its member's name: KPIsSendLog posts to "/checkIns/sendLog"
// and CommentListByUser to "/users/getComments". MAX closes the table and has no path.
constexpr Endpoint kEndpoints[] = {
    {AccountsLogin, "/accounts/login", 101},
    {AccountsRefreshToken, "/accounts/accessToken", 102},
    {AccountsQUOVRegister, "/accounts/quovRegister", 103},
    {AccountsTakeOver, "/accounts/takeOver", 104},
    {AccountsQuovCancellation, "/accounts/quovCancellation"},
    {AccountsGetAppVersion, "/accounts/getAppVersion", 105},
    {AccountsSendApplication, "/accounts/sendApplication", 106},
    {AccountsDeleteRequest, "/accounts/deleteRequest", 107},
    {ArchivesTop, "/archives/top", 201},
    {ArchivesArticles, "/archives/articles2", 202},
    {UsersGetUserInfo, "/users/getUserInfo", 303},
    {UsersGetPaymentLogs, "/users/getPaymentLogs", 304},
    {UsersGetPointLogs, "/users/getPointLogs", 305},
    {UsersSubmitRequest, "/users/submitRequest", 306},
    {UsersChangeName, "/users/changeName", 307},
    {UsersGetRecommendTags, "/users/getRecommendTags", 308},
    {UsersRegisterBirthDay, "/users/registerBirthDay", 309},
    {UsersGetBadges, "/users/getBadges", 310},
    {UsersSetBadge, "/users/setBadge", 311},
    {UsersGetAwards, "/users/getAwards", 312},
    {UsersSetAwards, "/users/setAwards", 313},
    {UsersGetAchievementLogs, "/users/getAchievementLogs", 314},
    {UsersGetGroupAchievements, "/users/getGroupAchievements", 315},
    {UsersGetGroupAchievementDetails, "/users/getGroupAchievementDetails", 316},
    {UsersSetOpenActivity, "/users/setOpenActivity", 317},
    {UsersGetRemindTags, "/users/getRemindTags", 318},
    {UsersSetRemindTag, "/users/setRemindTag", 319},
    {UsersAddRemindSchedule, "/users/addRemindSchedule", 323},
    {UsersChangeRemindSchedule, "/users/changeRemindSchedule", 324},
    {UsersEnabledRemindSchedule, "/users/enabledRemindSchedule", 325},
    {UsersGetRemindSchedules, "/users/getRemindSchedules", 326},
    {UsersSetPushState, "/users/setPushState", 320},
    {UsersGetPushState, "/users/getPushState", 322},
    {UsersSetRecommendTag, "/users/setRecommendTag", 321},
    {UsersGetFavorites, "/users/getFavorites", 327},
    {UsersSwitchBlock, "/users/switchBlock", 328},
    {UsersGetRankLogs, "/users/getRankLogs", 329},
    {UsersCheckRankReset, "/users/checkRankReset", 330},
    {UsersCheckedUserRedMarks, "/users/checkedUserRedMarks", 331},
    {UsersUpdateUserTermVerRequestData, "/users/updateUserTermVer", 332},
    {TutorialsRecommend, "/tutorials/recommend", 401},
    {TutorialsAgreement, "/tutorials/agreement", 402},
    {TutorialsAgreementResult, "/tutorials/agreementResult", 403},
    {TutorialsGetRecommendTags, "/tutorials/getRecommendTags", 404},
    {HomesGetArticles, "/homes/getArticles", 503},
    {HomesGetArticlesByDate, "/homes/getArticles2", 504},
    {HomesGetArticleDetails, "/homes/getArticle", 505},
    {HomesGetInfoDatas, "/homes/getInfoDatas", 501},
    {HomesQuestionnaire, "/homes/questionnaire", 502},
    {HomesAnswer, "/homes/answer", 506},
    {HomesSkipAnswer, "/homes/skipAnswer", 507},
    {HomesGetMissionReward, "/homes/getMissionReward", 508},
    {HomesAllGetMissionRewards, "/homes/getAllMissionRewards", 509},
    {HomesGetMissionRewardsAll, "/homes/getMissionRewardsAll", 531},
    {HomesMissions, "/homes/missions", 510},
    {HomesIsNewInfo, "/homes/isNewInfo", 511},
    {HomesGetInfos, "/homes/getInfos", 512},
    {HomesGetTypeInfos, "/homes/getTypeInfos", 513},
    {HomesGetInfo, "/homes/getInfo", 514},
    {HomesGetMails, "/homes/getMails", 515},
    {HomesGetMail, "/homes/getMail", 516},
    {HomesGetThreads, "/homes/getThreads", 517},
    {HomesGetThread, "/homes/getThread", 518},
    {HomesSendResponse, "/homes/sendResponse", 519},
    {HomesGetAnimeList, "/homes/getAnimeList", 520},
    {HomesSwitchLike, "/homes/switchLike", 521},
    {HomesSwitchFavorite, "/homes/switchFavorite", 522},
    {HomesDisableFavorites, "/homes/disableFavorites", 523},
    {HomesGetAllGroupMissionRewards, "/homes/getAllGroupMissionRewards", 524},
    {HomesSearchArticles, "/homes/searchArticles", 525},
    {HomesSubmitAnswers, "/homes/submitAnswers", 526},
    {HomesRankingArticles, "/homes/rankingArticles", 527},
    {HomesBeginners, "/homes/beginners", 528},
    {HomesBeginnerDetail, "/homes/beginnerDetail", 529},
    {HomesCheckRedMark, "/homes/checkRedMark", 530},
    {ToolGetCampaigns, "/tools/getCampaigns", 801},
    {ToolCheckIn, "/tools/checkIn", 802},
    {ToolCheckInInfo, "/tools/checkInInfo", 803},
    {StoresGetProductList, "/stores/getProductList", 601},
    {StoresDebugPayment, "/stores/debugPayment", 602},
    {PaymentsConfirm, "/payments/confirm", 701},
    {PaymentsVerify, "/payments/verify", 702},
    {PaymentsFinish, "/payments/finish", 703},
    {ProductCalendar, "/productCalendars/calendar", 2001},
    {GetItemsList, "/items/getList", 901},
    {ItemsConsume, "/items/consume", 902},
    {ItemsDebugAddCoin, "/items/debugAddCoin", 903},
    {ItemsDebugAddItem, "/items/debugAddItem", 904},
    {CommentGetDetail, "/comments/getDetail", 1201},
    {CommentParentList, "/comments/getComments", 1202},
    {CommentResponseList, "/comments/getResponses", 1203},
    {CommentListByUser, "/users/getComments", 1204},
    {CommentWrite, "/comments/write", 1205},
    {CommentLike, "/comments/switchLike", 1206},
    {CommentDislike, "/comments/switchDislike", 1207},
    {CommentDelete, "/comments/delete", 1208},
    {CommentReportConfirm, "/comments/reportConfirm", 1209},
    {CommentReport, "/comments/report", 1210},
    {FriendsGetList, "/friends/getList", 1301},
    {FriendsSearch, "/friends/search", 1302},
    {FriendsFollow, "/friends/follow", 1303},
    {FriendsCancelFollow, "/friends/cancelFollow", 1304},
    {FriendsCancelFollower, "/friends/cancelFollower", 1305},
    {MovieList, "/movies/getMovies2", 1101},
    {MovieDetails, "/movies/getMovie", 1102},
    {MovieDetailsHtml, "/movies/getMovie2", 1103},
    {MovieGetMoviePlayer, "/movies/getMoviePlayer", 1104},
    {KPIsSetClickLogs, "/kpis/setClickLogs", 1003},
    {KPIsClickService, "/kpis/clickService", 1001},
    {KPIsPageTransition, "/kpis/pageTransition", 1004},
    {KPIsSkipQuestionary, "/kpis/skipQuestionary", 1005},
    {KPIsMovieHomeTransition, "/kpis/movieHomeTransition", 1002},
    {KPIsYoutubeTransition, "/kpis/youtubeTransition", 1006},
    {KPIsMovieFullscreen, "/kpis/movieFullScreen", 1007},
    {KPIsGeoAreaIn, "/kpis/geoAreaIn", 1008},
    {KPIsSendLog, "/checkIns/sendLog", 1009},
    {KPIsSetImpressionLogs, "/kpis/setImpressionLogs", 1010},
    {KPIsFinishedReadingArticle, "/kpis/finishedReadingArticle", 1011},
    {KPIsOpenPushNotice, "/kpis/openPushNotice", 1012},
    {KPIsSetSearchWordHistories, "/kpis/setSearchWordHistories", 1013},
    {CheckInHome, "/checkIns/home", 1401},
    {CheckInAreaDetail, "/checkIns/areaDetail", 1402},
    {CheckInLimitedAreaDetail, "/checkIns/limitedAreaDetail", 1403},
    {CheckInsGetDetail, "/checkIns/getDetail", 1404},
    {CheckInsGetDetailsByGeoAreaTags, "/checkIns/getDetails", 1405},
    {CheckInsExecute, "/checkIns/execute", 1406},
    {GetPresentableSouvenirs, "/souvenirs/getPresentables", 1501},
    {SouvenirsGetDetail, "/souvenirs/getDetail", 1502},
    {SendPresentsToFriend, "/souvenirs/sendPresents", 1503},
    {SouvenirsGetLogs, "/souvenirs/getLogs", 1504},
    {CategoryTabsGetList, "/categoryTabs/getList", 1601},
    {CategoryTabsAdd, "/categoryTabs/add", 1602},
    {CategoryTabsUpdate, "/categoryTabs/update", 1603},
    {CategoryTabsDelete, "/categoryTabs/delete", 1604},
    {CategoryTabsChangeOrder, "/categoryTabs/changeOrder", 1605},
    {CategoryTabsGetTags, "/categoryTabs/getTags", 1606},
    {CategoryTabsGetArticles, "/categoryTabs/getArticles", 1607},
    {CategoryTabsGetArticlesByWord, "/categoryTabs/getArticlesByWord", 1608},
    {CategoryAddSearchWord, "/categoryTabs/addSearchWord", 1609},
    {RelatedServicesCategories, "/relatedServices/categories", 1701},
    {RelatedServices, "/relatedServices/services", 1702},
    {EventsTopIndex, "/events/index", 1801},
    {EventsTicketAll, "/events/ticketAll", 1802},
    {EventsExecute, "/events/execute", 1804},
    {EventsDetail, "/events/detail"},
    {EventsCancel, "/events/cancel"},
    {HelpsGetImages, "/helps/getImages", 1901},
    {MAX, nullptr, 9999},
};

// Walks the table with a running count and compares each row's enum value with its position. If
// the second and third rows were swapped, the row at index 1 would hold the value 2 and the result
// would be false.
constexpr bool IsIndexedByMember() {
  int index = 0;
  // The counter is captured by reference so that it carries over from row to row, and it is raised
  // after the comparison, so the first row is compared with 0.
  return std::ranges::all_of(kEndpoints, [&](const Endpoint& row) { return static_cast<int>(row.member) == index++; });
}
// A misplaced row stops the build here; otherwise the lookups by index would quietly return
// another endpoint's path and id. As MAX is the last row, passing also proves that every value
// from 0 to MAX has a row.
static_assert(IsIndexedByMember());

}  // namespace

// Gives the path without the server's base address, or a null string for MAX. The value is used as
// an index without a range test, so it must lie between 0 and MAX.
QString ApiPath::GetName(ApiPaths path) {
  const char* name = kEndpoints[static_cast<int>(path)].path;
  return name ? QString(name) : QString();
}

// Indexes the table under the same precondition as GetName. MAX gives 9999, and a row without an
// id gives 0.
int ApiPath::GetID(ApiPaths path) { return kEndpoints[static_cast<int>(path)].id; }

// The reverse of GetName, by linear search. The whole text must match, including case:
// "/homes/getArticles" gives HomesGetArticles and "/homes/getArticles2" gives
// HomesGetArticlesByDate. A full address with the base in front matches nothing.
ApiPaths ApiPath::GetEnum(const QString& path) {
  const auto row = std::ranges::find_if(
      kEndpoints, [&](const Endpoint& row) { return row.path && path == QLatin1String(row.path); });
  // MAX doubles as the answer for an unknown or empty path, so callers have to test for it before
  // they treat the result as an endpoint.
  return row == std::end(kEndpoints) ? MAX : row->member;
}

// Takes the full address of a response, not the bare path that GetEnum expects, and compares its
// end with the path of each member of Apis.
bool ResourceVersionCheckApiPath::IsCheckApi(const QString& url) {
  return std::ranges::any_of(Apis, [&](ApiPaths api) {
    const QString path = ApiPath::GetName(api);
    // Testing the end keeps "/api/homes/getArticles2" from passing for "/homes/getArticles", which
    // a plain substring search would accept. An address with a query after the path does not
    // match, nor does one that holds the path twice.
    return url.endsWith(path) && url.count(path) == 1;
  });
}

}  // namespace korvel::api
