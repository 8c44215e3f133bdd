#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

#include "platform/async/task.h"
#include "platform/ui/stored_image.h"

namespace korvel::platform {

enum class HttpMethod { Get, Post, Put, Delete };

// Names and values, in the order in which they are sent.
using HttpFields = std::vector<std::pair<QString, QString>>;

// What an answer is, which bounds its size: `http.largest-record-bytes`, `http.largest-picture-bytes` and
// `http.largest-content-bytes`.
enum class HttpAnswer { Record, Picture, ContentFile };

// `co_await SendHttp({url})` is a GET; `{url, HttpMethod::Delete}` a DELETE.
struct HttpRequest {
  static HttpRequest PostMultipart(QString url, const HttpFields& fields);
  static HttpRequest PostForm(QString url, const HttpFields& fields);

  QString url;
  HttpMethod method = HttpMethod::Get;
  HttpFields headers;
  QByteArray body;
  // Hears the received share of the answer, from 0 to 1. It may be called between frames.
  std::function<void(double)> onProgress;
  HttpAnswer answer = HttpAnswer::Record;
};

struct HttpResponse {
  // No whole answer came: the connection failed, broke or stayed silent.
  bool IsNetworkError() const { return !error.isEmpty() && !IsHttpError(); }
  bool IsHttpError() const { return status >= 400; }
  bool Succeeded() const { return error.isEmpty(); }
  // Whatever the case of its name; null when it is absent.
  QString Header(const QString& name) const;
  QString Text() const { return QString::fromUtf8(body); }

  // The request's.
  QString url;
  int status = 0;
  HttpFields headers;
  QByteArray body;
  // Safe to log: it never holds the address, whose query may carry a token.
  QString error;
};

// Whether `url` is absolute, with a host and the scheme http or https. Nothing else is ever fetched.
bool IsHttpUrl(const QString& url);
// "a=1&b=x%20y"
QString EncodeQuery(const HttpFields& fields);

// Finishes on a later frame and never throws: the response tells what went wrong. A connection without any bytes for
// `http.idle-timeout-ms`, an answer larger than its kind's limit and a redirect to another origin (scheme, host and
// port) are network errors; a redirect within the origin is followed, so request headers such as the access token
// reach no other address. A POST is never sent twice.
Task<HttpResponse> SendHttp(HttpRequest request);

// Decode off the main thread. They throw a `HandledError` when there is no picture.
Task<QImage> DownloadPicture(QString url);
// Keeps the bytes too, so that its pixels can go while nothing draws them.
Task<StoredImage> DownloadStoredPicture(QString url);
Task<QImage> DecodePicture(QByteArray bytes);

}  // namespace korvel::platform
