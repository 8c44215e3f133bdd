#include <QDateTime>
#include <chrono>

#include "standin/frame/frame.h"

namespace korvel::standin {
namespace {

constexpr auto kFirstMoment = "2025/06/02 12:00:00";

Json state = Json::object();
std::filesystem::path stateFile;
std::string lastWritten;

bool clockIsStepped = false;
Time clockValue = 0;
std::chrono::steady_clock::time_point clockSetAt;

}  // namespace

void LoadState(const std::filesystem::path& dataDir) {
  stateFile = dataDir / "state.json";
  if (const auto text = ReadFile(stateFile)) {
    state = Json::parse(*text, nullptr, false);
    if (!state.is_object()) throw std::runtime_error(stateFile.string() + " is damaged; remove it to start afresh");
  }
  SetClock(ParseDate(state.value("clock", kFirstMoment)));
}

void SaveState() {
  state["clock"] = DateText(Now());
  std::string text = state.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text == lastWritten) return;
  WriteFile(stateFile, text);
  lastWritten = std::move(text);
}

Json& Saved(const std::string& key, const Json& initial) { return *state.emplace(key, initial).first; }

void SetClock(Time time) {
  clockValue = time;
  clockSetAt = std::chrono::steady_clock::now();
}

void SetStepped(bool stepped) {
  SetClock(Now());
  clockIsStepped = stepped;
}

bool IsStepped() { return clockIsStepped; }

Time Now() {
  using namespace std::chrono;
  return clockValue + (clockIsStepped ? 0 : duration_cast<seconds>(steady_clock::now() - clockSetAt).count());
}

Time Today() { return Now() / kDay * kDay; }

// Times carry no zone, so they are reckoned as UTC.
std::string DateText(Time time, const char* format) {
  return QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString(QString::fromUtf8(format)).toStdString();
}

Time ParseDate(const std::string& text) {
  const QDateTime time = QDateTime::fromString(QString::fromStdString(text) + 'Z', "yyyy/MM/dd HH:mm:sst");
  if (!time.isValid()) throw BadRequest('"' + text + "\" is not a time like " + kFirstMoment);
  return time.toSecsSinceEpoch();
}

}  // namespace korvel::standin
