#include "drive/harness/standin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <httplib.h>

#include "drive/harness/script.h"

namespace korvel::drive {
namespace {

// A list rather than a map, so repeated names and their order survive.
Fields ReadFields(const QJsonValue& pairs) {
  Fields fields;
  for (const QJsonValue pair : pairs.toArray()) fields.emplace_back(pair[0].toString(), pair[1].toString());
  return fields;
}

}  // namespace

StandIn StandIn::Start(const QString& dataDir) {
  const std::string program = (ProgramFolder() + "/korvel-standin").toStdString();
  const std::string folder = dataDir.toStdString();
  auto [ours, theirs] = Channel::Pair();
  auto process = std::make_unique<ChildProcess>([&] {
    dup2(theirs.Socket(), STDOUT_FILENO);
    dup2(theirs.Socket(), STDERR_FILENO);
    // `execl` returns only when it fails.
    return execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", folder.c_str(), nullptr);
  });
  // While this copy stayed open, a child that died would not show as the end of the input.
  theirs.Close();

  const QString address = ours.Receive().value_or(QString::fromStdString(program) + " does not run");
  // The first line must be the address; any other text becomes the error. The second line is taken
  // here too, so that `TakeProblems` does not report it.
  if (!address.startsWith("http://") || !ours.Receive()) throw Error(address);
  StandIn standIn(address);
  standIn.output_ = std::make_unique<Channel>(std::move(ours));
  standIn.process_ = std::move(process);
  // The award banner would cover what a journey wants to tap next; one that is about the banner turns this on.
  standIn.Control("set", {{"key", "mission_news"}, {"value", "false"}});
  return standIn;
}

QString StandIn::Control(const QString& command, const Fields& arguments) const {
  httplib::Params form;
  for (const auto& [name, value] : arguments) form.emplace(name.toStdString(), value.toStdString());
  httplib::Client client(url_.toStdString());
  client.set_read_timeout(120);
  client.set_tcp_nodelay(true);
  const httplib::Result result = client.Post("/control/" + command.toStdString(), form);
  // No answer at all is an `Error` that carries the server's last output; a refusal is a `BadStep`
  // with the first line of the body.
  if (!result) throw Error("no stand-in answers at " + url_ + ' ' + TakeProblems().join(' '));
  if (result->status != 200) throw BadStep(QString::fromStdString(result->body).section('\n', 0, 0));
  return QString::fromStdString(result->body);
}

std::vector<LoggedRequest> StandIn::Requests() const {
  std::vector<LoggedRequest> requests;
  for (const QJsonValue entry : QJsonDocument::fromJson(Control("requests").toUtf8()).array()) {
    requests.push_back({entry["number"].toInteger(), entry["method"].toString(), entry["path"].toString(),
                        entry["endpoint"].toString(), ReadFields(entry["fields"]), ReadFields(entry["headers"])});
  }
  return requests;
}

QStringList StandIn::TakeProblems() const {
  QStringList problems;
  // `HasInput` is asked first, so that a quiet server does not hold up the caller.
  while (output_ && output_->HasInput()) {
    const auto line = output_->Receive();
    problems << line.value_or("the stand-in has ended");
    if (!line) break;
  }
  return problems;
}

}  // namespace korvel::drive
