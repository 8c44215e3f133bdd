#pragma once

#include "contracts/books.h"

// The book server's calls that several screens make.
namespace korvel::books {

// Each adds the mark when `isOn`, else takes it away. The answer is not examined: a success carries no data either.
Task<> SendBookmark(bool isOn, int titleId);
Task<> SendChapterLike(bool isOn, int chapterId);
Task<> SendCommentLike(bool isOn, int commentId);

// Null without an answer.
Task<std::shared_ptr<BookCommentRequestData>> FetchComments(int chapterId);

// False for a text with a forbidden word, and when the check has no answer.
Task<bool> PassesWordCheck(QString text);

}  // namespace korvel::books
