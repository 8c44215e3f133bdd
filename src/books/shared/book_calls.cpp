/*
 * Wraps the book server calls that several screens share, so that paths, methods and parameter
 * names stay in one place. The three marks go through SendMark, while the fetch and the word check
 * return something for the caller to act on.
 */
#include "books/shared/book_calls.h"

#include "app/shell.h"
#include "framework/shared/refusal.h"
#include "platform/text/format.h"

namespace korvel::books {
namespace {

// Adding and removing a mark use the same path and id and differ only in the method, Post or
// Delete.
Task<> SendMark(BookApiPaths path, bool isOn, const char* key, int id) {
  return IgnoreResult(BookApi().Request<CommonErrorRequestData>(
      path, isOn ? TransrateType::Post : TransrateType::Delete, {{key, ToText(id)}}));
}

}  // namespace

Task<> SendBookmark(bool isOn, int titleId) { return SendMark(BookApiPaths::TitleFavorite, isOn, "title_id", titleId); }

Task<> SendChapterLike(bool isOn, int chapterId) {
  return SendMark(BookApiPaths::ChapterLike, isOn, "chapter_id", chapterId);
}

Task<> SendCommentLike(bool isOn, int commentId) {
  return SendMark(BookApiPaths::CommentLike, isOn, "comment_id", commentId);
}

Task<std::shared_ptr<BookCommentRequestData>> FetchComments(int chapterId) {
  return BookApi().Request<BookCommentRequestData>(BookApiPaths::Comment, TransrateType::Get,
                                                   {{"chapter_id", ToText(chapterId)}});
}

// The text is taken by value because a coroutine keeps its parameters across a wait, where a
// reference could outlive the caller's string.
Task<bool> PassesWordCheck(QString text) {
  const auto check =
      co_await BookApi().Request<BookNgRequestData>(BookApiPaths::NgWordCheck, TransrateType::Get, {{"word", text}});
  // No answer counts as not passed, so callers stop before sending unchecked text.
  if (!check) co_return false;
  RequireAccepted(check->result_status);
  co_return !check->NgWordResult.is_ng_word;
}

}  // namespace korvel::books
