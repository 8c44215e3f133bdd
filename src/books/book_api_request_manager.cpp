/*
 * Sends requests to the book server and sorts its responses. `AsyncRequest` chooses the sender by
 * `TransrateType`, and each sender puts the query into the address through `Merge`. `CheckReply`
 * turns a response into JSON, an empty reply or a failure that the user has been told of.
 */
#include "contracts/books.h"
#include "framework/device/log_utility.h"
#include "framework/dialogs/messages.h"
#include "platform/device/configuration.h"
#include "platform/text/text_table.h"

namespace korvel::books {
namespace {

const AddressKey kBasePath("books.base-url", "/viewer");

// In the order of `BookApiPaths`.
constexpr std::array kPaths{
    "/api/top",           "/api/titles/history", "/api/titles/favorites", "/api/titles/all",
    "/api/title/detail",  "/api/title/favorite", "/api/comment",          "/api/comment/like",
    "/api/ng_word_check", "/api/viewer",         "/api/chapter/like",     "/api/novel_viewer",
    "/api/user_comment",
};

}  // namespace

QString BookApiPath::GetName(BookApiPaths path) {
  // The enum value is the index into `kPaths`, so a new path goes to the same place in both: value
  // 4 gives "/api/title/detail". A value past the end gives a null string.
  const auto index = static_cast<size_t>(path);
  return index < kPaths.size() ? kPaths[index] : QString();
}

QString BookApiRequestManager::BasePath() { return kBasePath.Get(); }

// Keys are the code's own names, so only values are escaped.
QString BookApiRequestManager::Merge(const QString& uri, const HttpFields& queryParameters) {
  QStringList pairs;
  for (const auto& [key, value] : queryParameters)
    pairs << key + "=" + QString::fromLatin1(QUrl::toPercentEncoding(value));
  // The value "a&b" under the key `q` gives "?q=a%26b", so it cannot be taken for a second pair.
  // The "?" is added without a look at `uri`, which must not carry a query already.
  return pairs.isEmpty() ? uri : uri + "?" + pairs.join('&');
}

Task<std::optional<HttpResponse>> BookApiRequestManager::AsyncRequest(QString uri, HttpFields queryParameters,
                                                                      HttpFields formFields,
                                                                      TransrateType transrateType) {
  // Only `Post` uses the form fields; the other kinds drop them.
  switch (transrateType) {
    case TransrateType::Put:
      co_return co_await BookPut(uri, queryParameters);
    case TransrateType::Post:
      co_return co_await BookPost(uri, queryParameters, formFields);
    case TransrateType::Get:
      co_return co_await BookGet(uri, queryParameters);
    case TransrateType::Delete:
      co_return co_await BookDelete(uri, queryParameters);
  }
  // Reached only by a value outside the four kinds, for which nothing is sent.
  co_return std::nullopt;
}

Task<HttpResponse> BookApiRequestManager::BookGet(const QString& uri, const HttpFields& queryParameters) {
  return SendHttp({Merge(uri, queryParameters)});
}

Task<HttpResponse> BookApiRequestManager::BookPut(const QString& uri, const HttpFields& queryParameters) {
  return SendHttp({Merge(uri, queryParameters), HttpMethod::Put});
}

Task<HttpResponse> BookApiRequestManager::BookPost(const QString& uri, const HttpFields& queryParameters,
                                                   const HttpFields& formFields) {
  return SendHttp(HttpRequest::PostForm(Merge(uri, queryParameters), formFields));
}

Task<HttpResponse> BookApiRequestManager::BookDelete(const QString& uri, const HttpFields& queryParameters) {
  return SendHttp({Merge(uri, queryParameters), HttpMethod::Delete});
}

Task<BookReply> BookApiRequestManager::CheckReply(HttpResponse response, TransrateType transrateType) {
  if (response.status == 200 && response.Succeeded()) {
    // The body "null" counts as empty for every kind of request, a body of no bytes only for a
    // `Delete`. From the other kinds it has to parse as JSON or it ends in the error below.
    const bool isEmpty = response.body == "null" || (transrateType == TransrateType::Delete && response.body.isEmpty());
    if (isEmpty) co_return {};
    LogUtility::Log(QString::fromUtf8(response.body));
    if (const auto json = ParseJson(response.body)) co_return {.json = json};
  }
  // A response of 200 that gets here was unreadable or did not succeed, so its code would tell the
  // user nothing and a general text is shown. A 503 is shown with its number.
  co_await ShowError(GetText("CommonNetworkErrorMessage"),
                     response.status == 200 ? GetText("CommonErrorMessage")
                                            : Format("通信エラー\nエラーコード：{0}", response.status));
  co_return {.failed = true};
}

}  // namespace korvel::books
