#pragma once

#include "api/records/common.h"

// Answers of the "/movies/" calls.
namespace korvel::api {

struct AspectRatio {
  QString width;
  QString height;
  JSON_FIELDS(AspectRatio, width, height)
};

struct RelatedMovie {
  int movie_id = 0;
  int channel_id = 0;
  QString title;
  QString thumbnail_url;
  QString published_date;
  QString playback_time;
  QString count;
  std::vector<QString> tags;
  JSON_FIELDS(RelatedMovie, movie_id, channel_id, title, thumbnail_url, published_date, playback_time, count, tags)
};

struct RelatedArticle {
  int article_id = 0;
  QString title;
  QString subtitle;
  QString thumbnail_url;
  QString published_date;
  QString product_name;
  QString product_release_date;
  JSON_FIELDS(RelatedArticle, article_id, title, subtitle, thumbnail_url, published_date, product_name,
              product_release_date)
};

struct MovieDetail {
  QString title;
  QString description;
  QString url;
  QString channel_name;
  QString published_date;
  QString playback_time;
  AspectRatio aspect_ratio;
  QString count;
  std::vector<RelatedMovie> relation_movies;
  std::vector<RelatedArticle> relation_articles;
  JSON_FIELDS(MovieDetail, title, description, url, channel_name, published_date, playback_time, aspect_ratio, count,
              relation_movies, relation_articles)
};

struct ChannelMaster {
  int channel_id = 0;
  QString name;
  QString thumbnail_url;
  QString url;
  JSON_FIELDS(ChannelMaster, channel_id, name, thumbnail_url, url)
};

struct MovieDetailsResultData {
  MovieDetail movie;
  std::vector<ChannelMaster> channel_master;
  JSON_FIELDS(MovieDetailsResultData, movie, channel_master)
};
using MovieDetailsRequestData = ApiAnswer<MovieDetailsResultData>;

struct MovieDetailHtml {
  QString title;
  QString body;
  QString css;
  JSON_FIELDS(MovieDetailHtml, title, body, css)
};

struct MovieDetailsHtmlResultData {
  MovieDetailHtml movie;
  JSON_FIELDS(MovieDetailsHtmlResultData, movie)
};
using MovieDetailsHtmlRequestData = ApiAnswer<MovieDetailsHtmlResultData>;

// A movie of the partner video platform.
struct TRVPMoviePlayerData {
  QString title;
  QString description;
  QString published_date;
  int count = 0;
  QString player_body;
  JSON_FIELDS(TRVPMoviePlayerData, title, description, published_date, count, player_body)
};

struct MovieGetMoviePlayerResultData {
  TRVPMoviePlayerData movie;
  JSON_FIELDS(MovieGetMoviePlayerResultData, movie)
};
using MovieGetMoviePlayerRequestData = ApiAnswer<MovieGetMoviePlayerResultData>;

struct MovieInList {
  int movie_id = 0;
  int channel_id = 0;
  QString title;
  QString thumbnail_url;
  QString published_date;
  QString playback_time;
  bool is_pickup = false;
  int count = 0;
  bool is_browsed = false;
  std::vector<QString> tags;
  JSON_FIELDS(MovieInList, movie_id, channel_id, title, thumbnail_url, published_date, playback_time, is_pickup, count,
              is_browsed, tags)
};

struct MovieListResultData {
  std::vector<std::shared_ptr<MovieInList>> movies;
  std::vector<ChannelMaster> channel_master;
  int max_page = 0;
  JSON_FIELDS(MovieListResultData, movies, channel_master, max_page)
};
using MovieListRequestData = ApiAnswer<MovieListResultData>;

}  // namespace korvel::api
