#pragma once

#include "api/records/common.h"
#include "api/records/movies.h"

// Answers about articles: the feed, details, search, rankings, likes and favourites.
namespace korvel::api {

struct UserFavoriteArticleListResultData {
  std::vector<std::shared_ptr<HomesArticle>> articles;
  int page = 0;
  int max = 0;
  JSON_FIELDS(UserFavoriteArticleListResultData, articles, page, max)
};
using UserFavoriteArticleListRequestData = ApiAnswer<UserFavoriteArticleListResultData>;

using HomesCheckRedMarkRequestData = IRequestDataBase;

using HomesDisableFavoritesRequestData = ApiAnswer<UserFavoriteArticleListResultData>;

struct AnimeResultData {
  int id = 0;
  QString title;
  int story_era = 0;
  QString story_year;
  int publish_format = 0;
  int episode_count = 0;
  QString link_url;
  bool has_valid_image = false;
  QString image_url;
  QString published_date;
  JSON_FIELDS(AnimeResultData, id, title, story_era, story_year, publish_format, episode_count, link_url,
              has_valid_image, image_url, published_date)
};

struct HomesGetAnimeListResultData {
  std::vector<AnimeResultData> animes;
  JSON_FIELDS(HomesGetAnimeListResultData, animes)
};
using HomesGetAnimeListRequestData = ApiAnswer<HomesGetAnimeListResultData>;

struct HomesArticleDetailsResultData {
  static HomesArticleDetailsResultData Sample();

  std::shared_ptr<HomesArticleDetails> article = std::make_shared<HomesArticleDetails>();
  JSON_FIELDS(HomesArticleDetailsResultData, article)
};
using HomesArticleDetailsRequestData = ApiAnswer<HomesArticleDetailsResultData>;

// An entry of the topic ranking.
using Rankings = HomesArticle;

struct HomesArticleByDate {
  std::vector<std::shared_ptr<HomesArticle>> top;
  std::vector<std::shared_ptr<HomesArticle>> campaigns;
  std::vector<DateArticles> date_articles;
  // An entry's place is its rank.
  PlacedList<std::shared_ptr<Rankings>> rankings;
  JSON_FIELDS(HomesArticleByDate, top, campaigns, date_articles, rankings)
};

// A site whose links count as the publisher's own.
struct GroupSites {
  QString name;
  QString domain;
  QString memo;
  JSON_FIELDS(GroupSites, name, domain, memo)
};

using HomeMovieAspectRatio = AspectRatio;

struct HomeMovies {
  int movie_id = 0;
  int channel_id = 0;
  bool is_live = false;
  bool is_standby = false;  // The live stream has not started.
  bool is_trvp = false;     // Plays on the partner video platform.
  QString live_start_time;
  QString url;
  QString title;
  QString thumbnail_url;
  QString published_date;
  QString playback_time;
  HomeMovieAspectRatio aspect_ratio;
  bool is_pickup = false;
  int count = 0;
  std::vector<QString> tags;
  bool is_browsed = false;
  JSON_FIELDS(HomeMovies, movie_id, channel_id, is_live, is_standby, is_trvp, live_start_time, url, title,
              thumbnail_url, published_date, playback_time, aspect_ratio, is_pickup, count, tags, is_browsed)
};

struct DateMovies {
  QString date;
  std::vector<std::shared_ptr<HomeMovies>> movies;
  JSON_FIELDS(DateMovies, date, movies)
};

using HomeMovieChannelMaster = ChannelMaster;

// A notice to open as a popup.
struct InfoPopups {
  int id = 0;
  JSON_FIELDS(InfoPopups, id)
};

struct HomesArticlesResultData {
  HomesArticleByDate articles;
  std::vector<GroupSites> group_sites;
  std::vector<HomesBanner> banners;
  std::vector<HomesBanner> schedule_banners;
  std::vector<HomesBanner> pickup_banners;
  std::vector<std::shared_ptr<HomeMovies>> movies;
  std::vector<DateMovies> date_movies;
  std::vector<std::shared_ptr<HomeMovies>> live_movies;
  std::vector<HomeMovieChannelMaster> channel_master;
  bool is_new = false;
  int new_info_count = 0;
  std::vector<Popups> pop_ups;
  std::vector<InfoPopups> info_pop_ups;
  QString start;
  QString next_since;  // Empty on the last page, like `next_until`.
  QString next_until;
  QString tessils_url;
  bool show_beginners = false;
  bool show_beginner_banner = false;
  int event_id = 0;
  JSON_FIELDS(HomesArticlesResultData, articles, group_sites, banners, schedule_banners, pickup_banners, movies,
              date_movies, live_movies, channel_master, is_new, new_info_count, pop_ups, info_pop_ups, start,
              next_since, next_until, tessils_url, show_beginners, show_beginner_banner, event_id)
};
using HomesArticlesRequestData = ApiAnswer<HomesArticlesResultData>;

struct RankingArticlesRequestData : IRequestDataBase {
  using Articles = HomesArticle;

  struct Categories {
    int id = 0;
    QString word;
    JSON_FIELDS(Categories, id, word)
  };

  struct RankingArticlesResultData {
    // An entry's place on its page gives its rank.
    PlacedList<std::shared_ptr<Articles>> articles;
    std::vector<Categories> categories;
    int page = 0;
    int max = 0;
    JSON_FIELDS(RankingArticlesResultData, articles, categories, page, max)
  };

  RankingArticlesResultData result;
  JSON_FIELDS_AFTER(IRequestDataBase, RankingArticlesRequestData, result)
};

struct HomesArticleSearchRequestData : IRequestDataBase {
  using Groupsites = GroupSites;
  using Popups = api::Popups;

  // An article of the results, which carry no labels.
  struct SearchResultArticle {
    int article_id = 0;
    OnClickType type{};
    int link_id = 0;
    QString title;
    QString subtitle;
    QString thumbnail_url;
    QString published_date;
    QString product_name;
    QString product_release_date;
    int comment_count = 0;
    int article_like_count = 0;
    bool is_browsed = false;
    std::vector<QString> tags;
    JSON_FIELDS(SearchResultArticle, article_id, type, link_id, title, subtitle, thumbnail_url, published_date,
                product_name, product_release_date, comment_count, article_like_count, is_browsed, tags)
  };

  struct DateArticle {
    QString date;
    std::vector<SearchResultArticle> articles;
    JSON_FIELDS(DateArticle, date, articles)
  };

  struct Articles {
    std::vector<DateArticle> date_articles;
    JSON_FIELDS(Articles, date_articles)
  };

  struct HomesArticleSearchResultData {
    Articles articles;
    std::vector<Groupsites> group_sites;
    bool is_new = false;
    std::vector<Popups> pop_ups;
    QString start;
    QString next_date;
    JSON_FIELDS(HomesArticleSearchResultData, articles, group_sites, is_new, pop_ups, start, next_date)
  };

  HomesArticleSearchResultData result;
  JSON_FIELDS_AFTER(IRequestDataBase, HomesArticleSearchRequestData, result)
};

struct HomesSwitchFavoriteResult {
  bool is_favorite = false;
  JSON_FIELDS(HomesSwitchFavoriteResult, is_favorite)
};
using HomesSwitchFavoriteRequestData = ApiAnswer<HomesSwitchFavoriteResult>;

struct HomesSwitchLikeResultData {
  bool is_like = false;
  JSON_FIELDS(HomesSwitchLikeResultData, is_like)
};
using HomesSwitchLikeRequestData = ApiAnswer<HomesSwitchLikeResultData>;

struct HomesCategory {
  QString name;
  std::vector<std::shared_ptr<HomesArticle>> articles;
  JSON_FIELDS(HomesCategory, name, articles)
};

using HomesDisableFavoritesResultData = NoResponseResultData;

}  // namespace korvel::api
