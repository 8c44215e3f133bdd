/*
 * Describes the book answers as plain structs that stand for the whole answer, with no `ApiAnswer`
 * alias. Three of them, for comments, the word check and the page viewer, derive from
 * `IRequestDataBase` and use `JSON_FIELDS_AFTER` to name that base along with their own fields;
 * the others stand alone. `Title` and `Chapter` are held by value in several answers, so they must
 * be defined before those, and a change to either reaches all of them.
 */
#pragma once

#include "api/records/common.h"

// Answers of the book server, which has no "result" envelope.
namespace korvel::api {

struct AllTitles {
  int id = 0;
  QString name;
  QString author;
  QString thumbnail_url;
  // A number here but text in `Title`, as is `description`, so the two structs cannot be copied
  // member by member.
  int bookmark = 0;
  QString update_info;
  int description = 0;
  bool is_bookmarked = false;
  QString type;
  bool is_new = false;
  JSON_FIELDS(AllTitles, id, name, author, thumbnail_url, bookmark, update_info, description, is_bookmarked, type,
              is_new)
};

struct AllBookRequestData {
  std::vector<AllTitles> titles;
  JSON_FIELDS(AllBookRequestData, titles)
};

struct All_Comments {
  int id = 0;
  QString body;
  QString user_name;
  int like_count = 0;
  QString date;
  bool is_liked = false;
  JSON_FIELDS(All_Comments, id, body, user_name, like_count, date, is_liked)
};

struct BookCommentRequestData : IRequestDataBase {
  std::vector<All_Comments> comments;
  JSON_FIELDS_AFTER(IRequestDataBase, BookCommentRequestData, comments)
};

struct Chapter {
  int id = 0;
  QString name;
  QString sub_title;
  QString thumbnail_url;
  // This and the comment count are text, while `korvel_point`, `korvel_coin` and the like count
  // are numbers.
  QString point_consumption;
  QString end_of_rental_period;
  QString number_of_comments;
  QString published_date;
  int korvel_point = 0;
  int korvel_coin = 0;
  bool is_liked = false;
  bool is_new = false;
  bool is_sakiyomi = false;  // Early access.
  bool has_viewed = false;
  bool is_campaign = false;
  int number_of_likes = 0;
  JSON_FIELDS(Chapter, id, name, sub_title, thumbnail_url, point_consumption, end_of_rental_period, number_of_comments,
              published_date, korvel_point, korvel_coin, is_liked, is_new, is_sakiyomi, has_viewed, is_campaign,
              number_of_likes)
};

struct Title {
  int id = 0;
  QString name;
  QString author;
  QString thumbnail_url;
  QString bookmark;
  QString update_info;
  QString description;
  QString copyright;
  bool is_bookmarked = false;
  bool is_new = false;
  bool is_campaign = false;
  QString type;
  int number_of_free_chapters = 0;
  bool has_updated_chapter = false;
  bool first_episode_free = false;
  bool updated_chapter_free = false;
  bool all_chapters_free = false;
  JSON_FIELDS(Title, id, name, author, thumbnail_url, bookmark, update_info, description, copyright, is_bookmarked,
              is_new, is_campaign, type, number_of_free_chapters, has_updated_chapter, first_episode_free,
              updated_chapter_free, all_chapters_free)
};

struct BookDetailRequestData {
  std::vector<Chapter> chapters;
  Title title;
  // Held by value, so a missing next chapter cannot show as null: left unfilled, it has id 0 and
  // empty texts.
  Chapter next_chapter;
  JSON_FIELDS(BookDetailRequestData, chapters, title, next_chapter)
};

// Has only four of the fields of `Title`; the history list below carries full titles.
struct FavTitles {
  int id = 0;
  QString name;
  QString author;
  QString thumbnail_url;
  JSON_FIELDS(FavTitles, id, name, author, thumbnail_url)
};

struct BookFavoriteRequestData {
  std::vector<FavTitles> titles;
  JSON_FIELDS(BookFavoriteRequestData, titles)
};

struct BookHistoryRequestData {
  std::vector<Title> titles;
  JSON_FIELDS(BookHistoryRequestData, titles)
};

struct NgResult {
  // False is also the starting value, so false alone does not prove that an answer was read.
  bool is_ng_word = false;
  JSON_FIELDS(NgResult, is_ng_word)
};

struct BookNgRequestData : IRequestDataBase {
  NgResult NgWordResult;
  JSON_FIELDS_AFTER(IRequestDataBase, BookNgRequestData, NgWordResult)
};

struct BookTopRequestData {
  std::vector<Title> new_titles;
  std::vector<Title> recommend_titles;
  JSON_FIELDS(BookTopRequestData, new_titles, recommend_titles)
};

struct Page {
  QString image_url;
  JSON_FIELDS(Page, image_url)
};

struct BookViewerRequestData : IRequestDataBase {
  std::vector<Page> pages;
  Title title;
  Chapter next_chapter;
  QString share_message;
  QString questionare_url;
  Chapter chapter;
  JSON_FIELDS_AFTER(IRequestDataBase, BookViewerRequestData, pages, title, next_chapter, share_message, questionare_url,
                    chapter)
};

struct EpubWebViewerRequestData {
  // Takes the place of the page list in `BookViewerRequestData`; the title and both chapters have
  // the same types there.
  QString url;
  Title title;
  Chapter chapter;
  Chapter next_chapter;
  JSON_FIELDS(EpubWebViewerRequestData, url, title, chapter, next_chapter)
};

struct UserComment {
  // The entry has no id of its own, unlike `All_Comments`, so two comments on one chapter cannot
  // be told apart by id.
  int chapter_id = 0;
  QString thumbnail_url;
  QString title;
  QString body;
  QString date;
  int like_count = 0;
  bool is_liked = false;
  JSON_FIELDS(UserComment, chapter_id, thumbnail_url, title, body, date, like_count, is_liked)
};

struct BookCommentsListByUserResultData {
  std::vector<UserComment> user_comments;
  JSON_FIELDS(BookCommentsListByUserResultData, user_comments)
};

}  // namespace korvel::api
