#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "api/form_data.h"
#include "platform/net/json.h"
#include "platform/text/date_time.h"

// The records that every answer, or several groups of calls, share.
// Field names are the keys on the wire, misspellings included. What several holders edit in place is a `shared_ptr`.
namespace korvel::api {

// A mission that the call has just cleared. A rank id of 0 means none.
struct ClearMissionsRequestData {
  static bool HasClearMissions(const std::vector<ClearMissionsRequestData>& missions) { return !missions.empty(); }
  QString ToString() const;

  int mission_id = 0;
  int mission_category = 0;  // 1 daily, 2 monthly, 3 achievement.
  int reward_item_id = 0;
  int reward_item_num = 0;
  bool is_instant = false;
  int get_point = 0;
  int before_rank_id = 0;
  int before_rank_point = 0;
  QString before_rank_name;
  int after_rank_id = 0;
  int after_rank_point = 0;
  QString after_rank_name;
  JSON_FIELDS(ClearMissionsRequestData, mission_id, mission_category, reward_item_id, reward_item_num, is_instant,
              get_point, before_rank_id, before_rank_point, before_rank_name, after_rank_id, after_rank_point,
              after_rank_name)
};

// The state of one kind of red mark.
struct NewFlagRequestData {
  int id = 0;
  bool is_new = false;
  JSON_FIELDS(NewFlagRequestData, id, is_new)
};

// What every answer carries beside its payload.
struct IRequestDataBase {
  static IRequestDataBase MakeMockData(const IFormData& = {}) { return {}; }

  int result_status = 0;  // 0 is success.
  std::vector<ClearMissionsRequestData> clear_missions;
  bool is_mission_reward = false;             // A reward waits to be claimed.
  std::vector<NewFlagRequestData> new_flags;  // The whole set, not a change.
  JSON_FIELDS(IRequestDataBase, result_status, clear_missions, is_mission_reward, new_flags)
};

// An answer with its payload. In a paged payload `page` counts from 1 and `max` is the last page.
template <class Result>
struct ApiAnswer : IRequestDataBase {
  // A successful answer, with the payload's `Sample` if it has one.
  static ApiAnswer MakeMockData(const IFormData& = {}) {
    ApiAnswer answer;
    if constexpr (requires { Result::Sample(); }) answer.result = Result::Sample();
    return answer;
  }

  Result result;
  JSON_FIELDS_AFTER(IRequestDataBase, ApiAnswer, result)
};

// The payload is a message that nobody reads.
using CommonResponseRequestData = ApiAnswer<QString>;

struct CommonResponseResultData {
  QString message;
  JSON_FIELDS(CommonResponseResultData, message)
};
using CommonErrorRequestData = ApiAnswer<CommonResponseResultData>;

using UsersChangeNameResultData = CommonResponseResultData;
using UsersChangeNameRequestData = ApiAnswer<UsersChangeNameResultData>;

struct NoResponseResultData {
  JSON_FIELDS(NoResponseResultData)
};
using NoResponseRequestData = ApiAnswer<NoResponseResultData>;

struct RecommendTagData {
  static RecommendTagData Sample(int id);

  int id = 0;
  QString word;
  QString gp_tag_id;  // The push tag, and the settings key of the tag's notification option.
  bool is_recommend = false;
  JSON_FIELDS(RecommendTagData, id, word, gp_tag_id, is_recommend)
};

// What a tap on an article, a banner or a popup does. A number that is no member is kept.
enum class OnClickType {
  OldAPI = 0,
  OpenLimitedArticle = 1,
  OpenBook = 2,
  OpenMovie = 3,
  OpenTool = 4,
  OpenArchive = 5,
  OpenHome = 6,
  OpenMissionList = 7,
  OpenArticle = 8,
  OpenNotification = 9,
  OpenTicket = 10,
  OpenTessilsNote = 11,
  OpenSouvenirTop = 51,
  OpenEventTop = 52,
  OpenInWebView = 101,
  OpenInWebBrowser = 102,
  OpenByHTML = 103,
  OpenInCustomTag = 104,
  PickupWordBanner = 201,
  PickupWebBanner = 202,
  GoSceneArchive = 401,
  OpenRequest = 501,
  OpenAnimeList = 502,
  OpenServiceList = 503,
  OpneBeginnerPage = 601,
};

// An article in a list.
struct HomesArticle {
  static constexpr auto DATE_FORMAT = DateTime::kDatePattern;

  int article_id = 0;
  OnClickType type{};
  int link_id = 0;
  QString title;
  QString subtitle;
  QString thumbnail_url;
  QString published_date;
  QString product_name;
  QString product_release_date;
  std::vector<int> labels;
  int comment_count = 0;
  int article_like_count = 0;
  std::vector<QString> tags;
  bool is_browsed = false;
  JSON_FIELDS(HomesArticle, article_id, type, link_id, title, subtitle, thumbnail_url, published_date, product_name,
              product_release_date, labels, comment_count, article_like_count, tags, is_browsed)
};

// One day of articles.
struct DateArticles {
  static constexpr auto DATE_FORMAT = DateTime::kDatePattern;

  QString date;
  std::vector<std::shared_ptr<HomesArticle>> articles;
  JSON_FIELDS(DateArticles, date, articles)
};

// An article as the reader shows it.
struct HomesArticleDetails {
  // What the messages of the article's page begin with.
  static constexpr auto WEBVIEW_RELATED_ARTICLE_ID_PREFIX = "articleId@";
  static constexpr auto kLikePrefix = "like@";
  static constexpr auto kDislikePrefix = "dislike@";
  static constexpr auto kCommentDetailPrefix = "detail@";
  static constexpr auto kUserProfilePrefix = "openuserprofile@";
  static constexpr auto kArticleLikePrefix = "articleLike@";

  bool CanWriteNewComment() const { return can_write && !was_write; }

  QString title;
  QString body;
  QString css;
  QString url;
  QString site_name;
  QString published_date;
  int comment_count = 0;
  int article_like_count = 0;
  QString thumbnail_url;
  std::vector<std::shared_ptr<RecommendTagData>> tag_details;
  bool can_write = false;
  bool was_write = false;
  JSON_FIELDS(HomesArticleDetails, title, body, css, url, site_name, published_date, comment_count, article_like_count,
              thumbnail_url, tag_details, can_write, was_write)
};

struct HomesBanner {
  QString image;
  int place = 0;
  OnClickType type{};
  int link_id = 0;
  QString text;
  QString link_url;
  QString open_date;
  QString close_date;
  JSON_FIELDS(HomesBanner, image, place, type, link_id, text, link_url, open_date, close_date)
};

// A popup that the server offers. Its id and period identify it in the stored suppression lists.
struct Popups {
  int id = 0;
  QString start;
  QString end;
  QString img;  // A path on the content server.
  OnClickType type{};
  QString link;  // An address or an id, by `type`.
  JSON_FIELDS(Popups, id, start, end, img, type, link)
};

// A user's profile.
struct UserModel {
  QString display_id;
  QString name;
  QString pseudonym;
  bool is_open_activity = false;
  int rank_id = 0;
  QString rank_name;
  QString rank_url;
  int now_rank_point = 0;
  int base_rank_point = 0;
  int next_rank_point = 0;
  int paid_coin = 0;
  int free_coin = 0;
  int dwex_point = 0;
  int ticket_count = 0;
  QString app_ver;
  std::vector<QString> links;  // The linked account services.
  int master_badge_id = 0;
  QString master_badge_name;
  QString master_badge_url;
  int master_award_id1 = 0;
  QString master_award_name1;
  QString master_award_url1;
  int master_award_id2 = 0;
  QString master_award_name2;
  QString master_award_url2;
  int master_conjunction_id = 0;
  QString master_conjunction_text;
  JSON_FIELDS(UserModel, display_id, name, pseudonym, is_open_activity, rank_id, rank_name, rank_url, now_rank_point,
              base_rank_point, next_rank_point, paid_coin, free_coin, dwex_point, ticket_count, app_ver, links,
              master_badge_id, master_badge_name, master_badge_url, master_award_id1, master_award_name1,
              master_award_url1, master_award_id2, master_award_name2, master_award_url2, master_conjunction_id,
              master_conjunction_text)
};

}  // namespace korvel::api
