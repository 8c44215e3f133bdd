/*
 * Answers HTTP requests on a local port from a table that the test fills, and records each
 * complete request. Bytes stay in the socket until a request parses as whole; then it is taken
 * out, recorded, looked up by path and answered, and the connection is closed unless the answer is
 * to be silence. Publishing content fills the same table, both for the file and for the catalogue
 * that lists it.
 */
#include "support/fake_server.h"

#include <QBuffer>
#include <QTcpSocket>

#include "platform/content/crypto.h"

namespace korvel {
namespace {

// None until the whole request has arrived.
std::optional<FakeServer::Request> ParseRequest(const QByteArray& bytes) {
  const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
  if (headEnd < 0) return std::nullopt;
  QStringList lines = QString(bytes.left(headEnd)).split("\r\n");
  const QStringList start = lines.takeFirst().split(' ');
  // The query is dropped here, so answers and counts go by the bare path.
  FakeServer::Request request{start[0], QUrl(start[1]).path()};
  for (const QString& line : lines) request.headers[line.section(':', 0, 0).toLower()] = line.section(": ", 1);

  const QByteArray body = bytes.mid(headEnd + 4);
  // Counted in bytes, before any decoding. Without a length header the value is 0, so a request
  // with no body is complete at its blank line.
  if (body.size() < request.headers.value("content-length").toInt()) return std::nullopt;
  const QString boundary = request.headers.value("content-type").section("boundary=", 1);
  const QRegularExpression part(
      "name=\"(.*?)\"\r\nContent-Type: text/plain; encoding=utf-8\r\n\r\n(.*?)\r\n--" + boundary,
      QRegularExpression::DotMatchesEverythingOption);
  for (const auto& match : part.globalMatch(QString(body)))
    request.fields.emplace_back(match.captured(1), match.captured(2));
  return request;
}

}  // namespace

FakeServer::FakeServer(Configuration::Values configuration) {
  // No port is given, so the system picks a free one; the address put into the configuration below
  // is known only after this.
  server_.listen(QHostAddress::LocalHost);
  QObject::connect(&server_, &QTcpServer::newConnection, [this] {
    QTcpSocket* socket = server_.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(*socket); });
  });
  configuration["server"] = Url("");
  Configuration::Load({}, configuration);
}

FakeServer::~FakeServer() { Configuration::Load({}); }

QString FakeServer::Url(const QString& path) const {
  return "http://127.0.0.1:" + QString::number(server_.serverPort()) + path;
}

int FakeServer::CountOf(const QString& path) const {
  return static_cast<int>(std::ranges::count(received, path, &Request::path));
}

void FakeServer::Publish(const QString& address, const QByteArray& bytes, const QStringList& labels) {
  answers["/content/" + address] = {bytes};
  catalog_[address] = {{"address", address},
                       {"path", address},
                       {"size", bytes.size()},
                       {"sha256", Sha256Hex(bytes)},
                       {"labels", QJsonArray::fromStringList(labels)}};
  // The catalogue is built anew from all entries each time, so its answer always matches what has
  // been published.
  QJsonArray entries;
  for (const QJsonObject& entry : catalog_) entries.append(entry);
  answers["/content/catalog.json"] = {QJsonDocument(QJsonObject{{"entries", entries}}).toJson()};
}

void FakeServer::Serve(QTcpSocket& socket) {
  // Peeking leaves a partial request in place, so the next arrival is parsed together with what
  // came before.
  const auto request = ParseRequest(socket.peek(socket.bytesAvailable()));
  if (!request) return;
  socket.readAll();
  // Recorded before the answer is chosen, so dropped, silent and unknown requests count too.
  received.push_back(*request);

  const Answer answer = answers.value(request->path, {.status = 404});
  if (answer.fault == Silence) return;
  if (answer.fault != Drop) {
    QString head = QString("HTTP/1.1 %1 -\r\nConnection: close\r\n").arg(answer.status);
    // Half still announces the full length: of a 10-byte body, 5 bytes follow a length of 10, and
    // the client can tell that it was cut short.
    if (answer.fault != Unsized) head += QString("Content-Length: %1\r\n").arg(answer.body.size());
    for (const auto& [name, value] : answer.headers) head += name + ": " + value + "\r\n";
    socket.write(head.toUtf8() + "\r\n" +
                 (answer.fault == Half ? answer.body.left(answer.body.size() / 2) : answer.body));
  }
  // Closes only once the pending bytes are written; for Drop there are none, so the client sees a
  // close without an answer.
  socket.disconnectFromHost();
}

QByteArray Png(QColor color) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(color);
  QBuffer file;
  picture.save(&file, "PNG");
  return file.data();
}

}  // namespace korvel
