#pragma once

#include "api/records/books.h"
#include "framework/screens/addendum.h"
#include "platform/net/http.h"

// The book shelves and viewers.
namespace korvel::books {

class BookCommentPresenter;

enum class BookApiPaths {
  Top,
  History,
  Favorite,
  All,
  TitleDetails,
  TitleFavorite,
  Comment,
  CommentLike,
  NgWordCheck,
  ComicViewer,
  ChapterLike,
  NovelViewer,
  UserComments,
};
enum class TransrateType { Put, Post, Get, Delete };

struct BookApiPath {
  // Null for a value that is no member.
  static QString GetName(BookApiPaths path);
};

// A checked answer of the book server.
struct BookReply {
  // The user has been told.
  bool failed = false;
  // None for a failure, and for a success that carries no data.
  std::optional<QJsonValue> json;
};

// The book server's client, reached as `BookApi()`. The book service is off: every request answers with no data.
class BookApiRequestManager {
 public:
  virtual ~BookApiRequestManager() = default;

  // Null when there is no data. While the service is off it is finished at once, and nothing is sent or shown.
  template <class T>
  Task<std::shared_ptr<T>> Request(BookApiPaths apiPath, TransrateType transrateType,
                                   const HttpFields& addParameters = {}, const HttpFields& formFields = {}) const {
    return Read<T>(Send(apiPath, transrateType, addParameters, formFields));
  }
  // The same for a caller that must tell a failure from an empty success.
  virtual Task<BookReply> Send(BookApiPaths, TransrateType, const HttpFields& /*addParameters*/,
                               const HttpFields& /*formFields*/) const {
    return Completed(BookReply());
  }

  // The transport, which `Request` does not reach. The base address is the viewer service's too.
  static QString BasePath();
  // `uri` and the pairs in their order, the values escaped. Keys go as they are written, so they must be the caller's
  // own names, never outside input.
  static QString Merge(const QString& uri, const HttpFields& queryParameters);
  // The answer whatever its status; none for a method that is no member. Only a POST sends `formFields`.
  static Task<std::optional<HttpResponse>> AsyncRequest(QString uri, HttpFields queryParameters, HttpFields formFields,
                                                        TransrateType transrateType);
  static Task<HttpResponse> BookGet(const QString& uri, const HttpFields& queryParameters);
  static Task<HttpResponse> BookPut(const QString& uri, const HttpFields& queryParameters);
  static Task<HttpResponse> BookPost(const QString& uri, const HttpFields& queryParameters,
                                     const HttpFields& formFields);
  static Task<HttpResponse> BookDelete(const QString& uri, const HttpFields& queryParameters);
  // A failure is shown, and ends once the user has closed its dialog.
  static Task<BookReply> CheckReply(HttpResponse response, TransrateType transrateType);

 private:
  template <class T>
  static Task<std::shared_ptr<T>> Read(Task<BookReply> pending) {
    const BookReply reply = co_await pending;
    co_return reply.json ? std::make_shared<T>(FromJson<T>(*reply.json)) : nullptr;
  }
};

// The addendum of a shelf page; its `result` is never null.
template <class Result>
struct ShelfAddendum : IAddendum {
  std::shared_ptr<Result> result = std::make_shared<Result>();
  QString parentScreen;
};
using BookTopAddendum = ShelfAddendum<BookTopRequestData>;
using BookHistoryAddendum = ShelfAddendum<BookHistoryRequestData>;
using BookFavoriteAddendum = ShelfAddendum<BookFavoriteRequestData>;
using BookAllAddendum = ShelfAddendum<AllBookRequestData>;

Task<> OpenBookTop(BookTopAddendum addendum);
Task<> OpenBookHistory(BookHistoryAddendum addendum);
Task<> OpenBookFavorite(BookFavoriteAddendum addendum);
Task<> OpenBookAll(BookAllAddendum addendum);

struct BookDetailAddendum : IAddendum {
  Title title;
  // Null when the book server had no answer.
  std::shared_ptr<BookDetailRequestData> result;
  QString parentScreen;
};
Task<> OpenTitleDetail(std::shared_ptr<BookDetailAddendum> addendum);

struct BookCommentAddendum : IAddendum {
  // Null when the book server had no answer.
  std::shared_ptr<BookCommentRequestData> result;
  int chapter_ID = 0;
  // The comment to report.
  int comment_ID = 0;
  Title title;
  // The list to refresh after a post.
  std::weak_ptr<BookCommentPresenter> bcPresenter;
};
Task<> OpenBookComment(BookCommentAddendum addendum);

}  // namespace korvel::books
