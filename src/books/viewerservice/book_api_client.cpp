/*
 * Calls the book service's endpoints, one method for each. The public methods name a path and its
 * query; Get, Post and Delete put the base path in front and pass both to Send, which adds the
 * global parameters, makes the request and throws if it fails. Get then has Parsed turn the body
 * into the reply type, while Post and Delete drop it.
 */
#include "books/viewerservice/book_api_client.h"

#include "api/api_request_manager.h"
#include "contracts/books.h"
#include "platform/text/format.h"

namespace korvel::books::viewerservice {
namespace {

template <class Reply>
Task<Reply> Parsed(Task<QByteArray> body) {
  // Awaiting the body here lets an error from Send pass straight through to the caller; only a
  // body that arrived but is not JSON gets the error below.
  const auto json = ParseJson(co_await body);
  if (!json) throw HandledError("the viewer service's answer is not JSON");
  co_return FromJson<Reply>(*json);
}

}  // namespace

QString BookApiClient::BasePath() { return BookApiRequestManager::BasePath(); }

// Built anew for each request, so the token is the one held at that moment.
HttpFields DefaultApi::GlobalParameters() { return {{"access_token", ApiRequestManager::Token()}, {"os", "android"}}; }

Task<QByteArray> DefaultApi::Send(HttpMethod method, QString uri, Query query) {
  HttpFields pairs = GlobalParameters();
  for (const auto& [key, value] : query) {
    // Skipped before the duplicate check, so a parameter without a value is neither sent nor
    // counted as a repeat.
    if (!value) continue;
    // The list already holds the global parameters, so a query that repeats one of their keys,
    // such as "os", throws just like one that holds its own key twice. This happens before
    // anything is sent.
    if (std::ranges::count(pairs | std::views::keys, key)) throw Error("the query holds " + key + " twice");
    pairs.emplace_back(key, *value);
  }
  const QString url = BookApiRequestManager::Merge(uri, pairs);
  const HttpResponse response =
      co_await SendHttp(method == HttpMethod::Post ? HttpRequest::PostForm(url, {}) : HttpRequest{url, method});
  if (!response.Succeeded()) throw HandledError(response.error);
  co_return response.body;
}

// Defined in this source file, so it can be instantiated only here, by the methods below.
template <class Reply>
Task<Reply> DefaultApi::Get(const char* path, Query query) const {
  return Parsed<Reply>(Send(HttpMethod::Get, basePath_ + path, std::move(query)));
}

Task<> DefaultApi::Post(const char* path, Query query) const {
  return IgnoreResult(Send(HttpMethod::Post, basePath_ + path, std::move(query)));
}

Task<> DefaultApi::Delete(const char* path, Query query) const {
  return IgnoreResult(Send(HttpMethod::Delete, basePath_ + path, std::move(query)));
}

Task<InlineResponse200> DefaultApi::GetHome() const { return Get<InlineResponse200>("/api/top"); }

// History, favorites and all titles share one reply type and differ only in the path.
Task<InlineResponse2006> DefaultApi::GetTitlesHistory() const { return Get<InlineResponse2006>("/api/titles/history"); }

Task<InlineResponse2006> DefaultApi::GetTitlesFavorites() const {
  return Get<InlineResponse2006>("/api/titles/favorites");
}

Task<InlineResponse2006> DefaultApi::GetTitlesAll() const { return Get<InlineResponse2006>("/api/titles/all"); }

Task<InlineResponse2001> DefaultApi::GetTitleDetail(int titleId) const {
  return Get<InlineResponse2001>("/api/title/detail", {{"title_id", ToText(titleId)}});
}

Task<InlineResponse2004> DefaultApi::GetViewer(int chapterId, const Text& viewType, const Text& accessToken) const {
  return Get<InlineResponse2004>(
      "/api/viewer", {{"chapter_id", ToText(chapterId)}, {"view_type", viewType}, {"access_token", accessToken}});
}

Task<InlineResponse2005> DefaultApi::GetComment(int chapterId) const {
  return Get<InlineResponse2005>("/api/comment", {{"chapter_id", ToText(chapterId)}});
}

Task<InlineResponse2007> DefaultApi::GetApiNgWordCheck(const Text& word) const {
  return Get<InlineResponse2007>("/api/ng_word_check", {{"word", word}});
}

Task<InlineResponse2002> DefaultApi::GetSearch() const { return Get<InlineResponse2002>("/api/search"); }

// A day without a value is left out of the query by Send, so the service is asked without that
// parameter.
Task<InlineResponse2003> DefaultApi::GetSerial(const Text& day) const {
  return Get<InlineResponse2003>("/api/serial", {{"day", day}});
}

// Setting and removing the mark use the same path and id; the HTTP method alone tells them apart.
// The likes below work the same way.
Task<> DefaultApi::PostTitleFavorite(int titleId) const {
  return Post("/api/title/favorite", {{"title_id", ToText(titleId)}});
}

Task<> DefaultApi::DeleteTitleFavorite(int titleId) const {
  return Delete("/api/title/favorite", {{"title_id", ToText(titleId)}});
}

Task<> DefaultApi::PostApiChapterLike(int chapterId) const {
  return Post("/api/chapter/like", {{"chapter_id", ToText(chapterId)}});
}

Task<> DefaultApi::DeleteApiChapterLike(int chapterId) const {
  return Delete("/api/chapter/like", {{"chapter_id", ToText(chapterId)}});
}

// The comment's text goes into the query like any other parameter, since Post sends no form
// fields.
Task<> DefaultApi::PostComment(const Text& body, int chapterId, const Text& userName) const {
  return Post("/api/comment", {{"body", body}, {"chapter_id", ToText(chapterId)}, {"user_name", userName}});
}

// Same path as for posting, but the key is the comment's own id, not the chapter's.
Task<> DefaultApi::DeleteComment(int commentId) const {
  return Delete("/api/comment", {{"comment_id", ToText(commentId)}});
}

Task<> DefaultApi::PostCommentLike(int commentId) const {
  return Post("/api/comment/like", {{"comment_id", ToText(commentId)}});
}

Task<> DefaultApi::DeleteCommentLike(int commentId) const {
  return Delete("/api/comment/like", {{"comment_id", ToText(commentId)}});
}

}  // namespace korvel::books::viewerservice
