#pragma once

#include <QTcpServer>

#include "platform/device/configuration.h"
#include "platform/net/http.h"
#include "support/fixtures.h"

namespace korvel {

// A loopback HTTP server with canned answers. While it lives it is the configured `server`.
class FakeServer {
 public:
  // `Unsized`: the whole body, but without its length, so that only its end tells how long it is.
  enum Fault { None, Drop, Silence, Half, Unsized };

  struct Answer {
    QByteArray body;
    int status = 200;
    HttpFields headers;
    Fault fault = None;
  };

  struct Request {
    QString method;
    QString path;
    // By lower-case name.
    QMap<QString, QString> headers;
    // The parts of a multipart body.
    HttpFields fields;
  };

  explicit FakeServer(Configuration::Values configuration = {});
  ~FakeServer();

  QString Url(const QString& path) const;
  int CountOf(const QString& path) const;
  // Serves `bytes` and lists them in the content catalogue, in place of an earlier entry with that address.
  void Publish(const QString& address, const QByteArray& bytes, const QStringList& labels = {});

  // By path; any other path is answered with 404.
  QMap<QString, Answer> answers;
  std::vector<Request> received;

 private:
  void Serve(QTcpSocket& socket);

  QTcpServer server_;
  QMap<QString, QJsonObject> catalog_;
};

// A PNG file of one colour.
QByteArray Png(QColor color);

}  // namespace korvel
