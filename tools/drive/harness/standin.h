#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "drive/harness/child_process.h"

namespace korvel::drive {

using Fields = std::vector<std::pair<QString, QString>>;

struct LoggedRequest {
  // In the order of arrival, from 1 at the server's start.
  long long number = 0;
  QString method;
  QString path;
  // The path without the API base.
  QString endpoint;
  // In the order of sending. Header names are in lower case.
  Fields fields;
  Fields headers;
};

// The stand-in server, as the driver steers it.
class StandIn {
 public:
  // Starts one of its own on a free port, which ends with the result.
  static StandIn Start(const QString& dataDir);
  // One that is already running.
  explicit StandIn(QString url) : url_(std::move(url)) {}

  const QString& Url() const { return url_; }
  // Runs /control/<command> and gives the answer: mostly the server's time. Throws `BadStep` when it is refused.
  QString Control(const QString& command, const Fields& arguments = {}) const;
  std::vector<LoggedRequest> Requests() const;
  // What a stand-in of our own has complained of since the last call.
  QStringList TakeProblems() const;

 private:
  QString url_;
  std::unique_ptr<Channel> output_;
  std::unique_ptr<ChildProcess> process_;
};

}  // namespace korvel::drive
