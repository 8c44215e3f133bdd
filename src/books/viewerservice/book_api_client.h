#pragma once

#include "framework/base.h"
#include "platform/net/http.h"
#include "platform/net/json.h"

// The viewer service and the comic browser that is built on it. Its records are not the book server's of the same
// names.
namespace korvel::books::viewerservice {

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
  JSON_FIELDS(Title, id, name, author, thumbnail_url, bookmark, update_info, description, copyright, is_bookmarked)
};

struct Chapter {
  int id = 0;  // Below 1 for no chapter.
  QString name;
  QString sub_title;
  QString thumbnail_url;
  QString point_consumption;  // "none", "ticket", or anything else for points and coins.
  QString end_of_rental_period;
  QString number_of_comments;
  QString published_date;
  int korvel_point = 0;
  int korvel_coin = 0;
  bool is_liked = false;
  bool is_new = false;
  bool is_sakiyomi = false;  // Early access.
  JSON_FIELDS(Chapter, id, name, sub_title, thumbnail_url, point_consumption, end_of_rental_period, number_of_comments,
              published_date, korvel_point, korvel_coin, is_liked, is_new, is_sakiyomi)
};

struct Page {
  QString image_url;
  JSON_FIELDS(Page, image_url)
};

struct Comment {
  int id = 0;
  QString body;
  QString user_name;
  int like_count = 0;
  QString date;
  bool is_liked = false;
  JSON_FIELDS(Comment, id, body, user_name, like_count, date, is_liked)
};

struct Tag {
  QString id;
  QString name;
  JSON_FIELDS(Tag, id, name)
};

struct InlineResponse200 {
  std::vector<Title> new_titles;
  std::vector<Title> recommend_titles;
  JSON_FIELDS(InlineResponse200, new_titles, recommend_titles)
};

struct InlineResponse2001 {
  std::vector<Chapter> chapters;
  Title title;
  JSON_FIELDS(InlineResponse2001, chapters, title)
};

struct InlineResponse2002 {
  std::vector<Title> titles;
  std::vector<Tag> recommend_tags;
  JSON_FIELDS(InlineResponse2002, titles, recommend_tags)
};

struct InlineResponse2003 {
  std::vector<Title> titles;
  JSON_FIELDS(InlineResponse2003, titles)
};

struct InlineResponse2004 {
  std::vector<Page> pages;
  Title title;
  Chapter next_chapter;
  QString share_message;
  QString questionare_url;
  Chapter chapter;
  JSON_FIELDS(InlineResponse2004, pages, title, next_chapter, share_message, questionare_url, chapter)
};

struct InlineResponse2005 {
  std::vector<Comment> comments;
  JSON_FIELDS(InlineResponse2005, comments)
};

using InlineResponse2006 = InlineResponse2003;

struct InlineResponse2007 {
  bool is_ng_word = false;
  JSON_FIELDS(InlineResponse2007, is_ng_word)
};

// One operation per endpoint. Every value travels in the query, after the user's token. Nothing is shown or retried: a
// lost connection, an error status or an unreadable answer is a `HandledError` at the await.
class DefaultApi {
 public:
  // An unset text is left out of the query; an empty one is sent.
  using Text = std::optional<QString>;

  explicit DefaultApi(QString basePath) : basePath_(std::move(basePath)) {}

  static HttpFields GlobalParameters();

  Task<InlineResponse200> GetHome() const;
  Task<InlineResponse2006> GetTitlesHistory() const;
  Task<InlineResponse2006> GetTitlesFavorites() const;
  Task<InlineResponse2006> GetTitlesAll() const;
  Task<InlineResponse2001> GetTitleDetail(int titleId) const;
  // Fails when it is given a token, since every query has one already.
  Task<InlineResponse2004> GetViewer(int chapterId, const Text& viewType, const Text& accessToken = {}) const;
  Task<InlineResponse2005> GetComment(int chapterId) const;
  Task<InlineResponse2007> GetApiNgWordCheck(const Text& word) const;
  Task<InlineResponse2002> GetSearch() const;
  Task<InlineResponse2003> GetSerial(const Text& day) const;

  Task<> PostTitleFavorite(int titleId) const;
  Task<> DeleteTitleFavorite(int titleId) const;
  Task<> PostApiChapterLike(int chapterId) const;
  Task<> DeleteApiChapterLike(int chapterId) const;
  Task<> PostComment(const Text& body, int chapterId, const Text& userName) const;
  // The service takes it as a report.
  Task<> DeleteComment(int commentId) const;
  Task<> PostCommentLike(int commentId) const;
  Task<> DeleteCommentLike(int commentId) const;

 private:
  using Query = std::vector<std::pair<QString, Text>>;

  // Gives the answer's body.
  static Task<QByteArray> Send(HttpMethod method, QString uri, Query query);
  template <class Reply>
  Task<Reply> Get(const char* path, Query query = {}) const;
  Task<> Post(const char* path, Query query) const;
  Task<> Delete(const char* path, Query query) const;

  QString basePath_;
};

struct BookApiClient {
  static QString BasePath();
  static DefaultApi Instance() { return DefaultApi(BasePath()); }
};

}  // namespace korvel::books::viewerservice
