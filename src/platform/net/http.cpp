#include "platform/net/http.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUuid>

#include "platform/async/waits.h"
#include "platform/device/configuration.h"

namespace korvel::platform {
namespace {

const ConfigKey<int> kIdleTimeoutMs(
    "http.idle-timeout-ms", 60'000, [](int ms) { return ms > 0; }, "a positive number of milliseconds");

bool IsPositive(int bytes) { return bytes > 0; }
// Well above what a real server sends of each kind, so that only a broken or hostile one meets them.
const std::array kLargestAnswers{
    ConfigKey<int>("http.largest-record-bytes", 16 << 20, IsPositive, "a positive number of bytes"),
    ConfigKey<int>("http.largest-picture-bytes", 32 << 20, IsPositive, "a positive number of bytes"),
    ConfigKey<int>("http.largest-content-bytes", 256 << 20, IsPositive, "a positive number of bytes"),
};

constexpr qint64 kReadAheadBytes = 1 << 20;

constexpr std::array kMethodNames{"GET", "POST", "PUT", "DELETE"};
constexpr auto kTimedOut = "timed out";
constexpr auto kTooLarge = "the answer is larger than its kind may be";

// Qt silently repeats a request whose connection closes without an answer, which would post a comment or an application
// twice. It cannot repeat one whose body refuses to be rewound.
class OneShotBody : public QIODevice {
 public:
  explicit OneShotBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

  qint64 size() const override { return bytes_.size(); }
  bool reset() override { return pos() == 0; }

 private:
  qint64 readData(char* data, qint64 limit) override {
    const qint64 count = std::min(limit, size() - pos());
    std::copy_n(bytes_.constData() + pos(), count, data);
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  QByteArray bytes_;
};

QNetworkReply* Start(const HttpRequest& request) {
  static QPointer<QNetworkAccessManager> network;
  if (!network) network = new QNetworkAccessManager(QCoreApplication::instance());

  QNetworkRequest outgoing{QUrl(request.url)};
  outgoing.setTransferTimeout(kIdleTimeoutMs.Get());
  // Qt would carry the request's headers, the access token among them, to wherever a redirect leads.
  outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
  for (const auto& [name, value] : request.headers) outgoing.setRawHeader(name.toUtf8(), value.toUtf8());
  // Calls that are in flight together arrive in any order; the stand-in server logs them in the order of sending.
  if (FrameClock::Instance().IsStepped()) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    outgoing.setRawHeader("x-standin-sent", QByteArray::number(static_cast<qint64>(now.count())));
  }
  if (request.method == HttpMethod::Get) return network->get(outgoing);

  auto* body = new OneShotBody(request.body);
  QNetworkReply* reply = network->sendCustomRequest(outgoing, kMethodNames[static_cast<size_t>(request.method)], body);
  body->setParent(reply);
  return reply;
}

// Takes the answer in as it comes, so that one that outgrows its limit ends before it is held whole.
class Receiver {
 public:
  Receiver(QNetworkReply& reply, qint64 limit) : reply_(reply), limit_(limit) {}

  void TakeHeaders() {
    const QVariant length = reply_.header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limit_) Refuse();
  }
  void TakeBytes() {
    if (tooLarge_) return;
    body_ += reply_.readAll();
    if (body_.size() > limit_) Refuse();
  }

  HttpResponse Response(const QString& url) {
    if (reply_.isOpen()) TakeBytes();
    // An answer cut short has no status: whatever it began with, no whole answer came.
    const int status = tooLarge_ ? 0 : reply_.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    HttpResponse response{.url = url, .status = status};
    for (const auto& [name, value] : reply_.rawHeaderPairs()) response.headers.emplace_back(name, value);
    response.body = std::move(body_);
    response.error = ErrorText(response.status);
    return response;
  }

 private:
  void Refuse() {
    tooLarge_ = true;
    body_.clear();
    reply_.abort();
  }

  QString ErrorText(int status) const {
    if (tooLarge_) return kTooLarge;
    if (status >= 400) return QString("HTTP status %1").arg(status);
    switch (reply_.error()) {
      case QNetworkReply::NoError:
        return {};
      case QNetworkReply::OperationCanceledError:
        return kTimedOut;
      case QNetworkReply::InsecureRedirectError:
        return "redirected to another origin";
      default:
        return QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply_.error());
    }
  }

  QNetworkReply& reply_;
  const qint64 limit_;
  QByteArray body_;
  bool tooLarge_ = false;
};

// Answers that arrive within one frame are handed over in the order of their requests, so that runs repeat.
void DeliverInOrder(quint64 number, std::function<void()> deliver) {
  static std::map<quint64, std::function<void()>> arrived;
  arrived.emplace(number, std::move(deliver));
  FrameClock::Instance().PostArrival([] { arrived.extract(arrived.begin()).mapped()(); });
}

Task<HttpResponse> Transfer(const HttpRequest& request) {
  static quint64 count = 0;
  const TaskSource<HttpResponse> source;
  QNetworkReply* reply = Start(request);
  // Without a bound Qt reads the connection ahead of the main thread, and holds whatever comes in the meantime. A
  // request with a body starts on a later turn of the event loop, and misses a bound that is set before it has started:
  // it is set again on the turn after, before the request can have been answered, and once it has been sent.
  const auto bound = [reply] { reply->setReadBufferSize(kReadAheadBytes); };
  bound();
  if (request.method != HttpMethod::Get) QMetaObject::invokeMethod(reply, bound, Qt::QueuedConnection);
  QObject::connect(reply, &QNetworkReply::requestSent, bound);
  if (request.onProgress) {
    QObject::connect(reply, &QNetworkReply::downloadProgress, [report = request.onProgress](qint64 got, qint64 total) {
      if (total > 0) report(static_cast<double>(got) / static_cast<double>(total));
    });
  }
  const auto receiver = std::make_shared<Receiver>(*reply, kLargestAnswers[static_cast<size_t>(request.answer)].Get());
  QObject::connect(reply, &QNetworkReply::metaDataChanged, [receiver] { receiver->TakeHeaders(); });
  QObject::connect(reply, &QNetworkReply::readyRead, [receiver] { receiver->TakeBytes(); });
  const auto work = std::make_shared<ScopeGuard>(FrameClock::Instance().BeginWork());
  QObject::connect(
      reply, &QNetworkReply::finished, [reply, receiver, source, work, url = request.url, number = ++count] {
        DeliverInOrder(number, [source, response = receiver->Response(url)] { source.SetResult(response); });
        work->Release();
        reply->deleteLater();
      });
  return source.GetTask();
}

// A stepped clock stands still during real work. So the stand-in server answers at once and names its delay or stall
// in a header, and that time passes here, in frames.
Task<HttpResponse> PlayOutDelay(HttpResponse response, std::function<void(double)> onProgress) {
  const QString delay = response.Header("x-standin-delay");
  if (delay.isEmpty()) co_return response;
  const double ms = delay.toDouble();
  if (delay == "stall" || ms >= kIdleTimeoutMs.Get()) {
    co_await IdleDelay(Owner::Forever(), kIdleTimeoutMs.Get());
    co_return HttpResponse{.url = response.url, .error = kTimedOut};
  }
  const Lifetime waiting;
  EveryFrame(waiting, [onProgress, ms, start = FrameClock::Instance().NowMs()] {
    if (onProgress && ms > 0) onProgress(std::min(1.0, (FrameClock::Instance().NowMs() - start) / ms));
  });
  co_await Delay(ms);
  co_return response;
}

}  // namespace

HttpRequest HttpRequest::PostMultipart(QString url, const HttpFields& fields) {
  const QString boundary = QUuid::createUuid().toString(QUuid::Id128);
  QString body;
  for (const auto& [name, value] : fields) {
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n";
    body += "Content-Type: text/plain; encoding=utf-8\r\n\r\n" + value + "\r\n";
  }
  body += "--" + boundary + "--\r\n";
  return {
      std::move(url), HttpMethod::Post, {{"Content-Type", "multipart/form-data; boundary=" + boundary}}, body.toUtf8()};
}

HttpRequest HttpRequest::PostForm(QString url, const HttpFields& fields) {
  return {std::move(url),
          HttpMethod::Post,
          {{"Content-Type", "application/x-www-form-urlencoded"}},
          EncodeQuery(fields).toUtf8()};
}

QString HttpResponse::Header(const QString& name) const {
  for (const auto& [key, value] : headers) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  }
  return {};
}

bool IsHttpUrl(const QString& url) {
  const QUrl parsed(url);
  return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

QString EncodeQuery(const HttpFields& fields) {
  QStringList pairs;
  for (const auto& [name, value] : fields) {
    pairs << QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
  }
  return pairs.join('&');
}

Task<HttpResponse> SendHttp(HttpRequest request) {
  if (!IsHttpUrl(request.url)) {
    co_await NextFrame();
    co_return HttpResponse{.url = request.url, .error = "not an http or https address"};
  }
  if (!FrameClock::Instance().IsStepped()) co_return co_await Transfer(request);
  const auto onProgress = std::exchange(request.onProgress, nullptr);
  co_return co_await PlayOutDelay(co_await Transfer(request), onProgress);
}

Task<QImage> DownloadPicture(QString url) { co_return (co_await DownloadStoredPicture(url)).Pixels(); }

Task<StoredImage> DownloadStoredPicture(QString url) {
  const HttpResponse response = co_await SendHttp({.url = url, .answer = HttpAnswer::Picture});
  if (!response.Succeeded()) throw HandledError("no picture at " + QUrl(url).path() + ": " + response.error);
  co_return StoredImage(co_await DecodePicture(response.body), response.body);
}

Task<QImage> DecodePicture(QByteArray bytes) {
  const QImage picture = co_await RunInBackground([bytes] { return DecodeImage(bytes); });
  if (picture.isNull()) throw HandledError("the data is no picture");
  co_return picture;
}

}  // namespace korvel::platform
