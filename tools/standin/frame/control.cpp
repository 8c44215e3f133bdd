#include <chrono>
#include <fnmatch.h>

#include "standin/frame/frame.h"

namespace korvel::standin {
namespace {

constexpr size_t kLongestLog = 20'000;

struct Fault {
  std::string pattern;
  std::string kind;
  int number = 0;
  // Negative: until it is cleared.
  int times = 1;
  // Positive: only the request of this number among those that match, counted from the server's start. `heal` keeps
  // it, since it names one request.
  int nth = 0;
  int matched = 0;
};

// By the steady clock's reading when each was sent, or else when it arrived.
std::multimap<long long, std::pair<long long, Request>> requestLog;
long long requestsArrived = 0;
std::vector<Fault> faults;

// An API call is known by its path with or without the base; "*" stands for anything.
bool Matches(const std::string& pattern, const Request& request) {
  const auto matches = [&](const std::string& path) { return fnmatch(pattern.c_str(), path.c_str(), 0) == 0; };
  return matches(request.path) || matches(ApiPathOf(request.path).value_or(request.path));
}

Fault ReadFault(const Call& call) {
  static const std::set<std::string> kPlain = {"drop", "stall", "garbage", "empty"};
  static const std::set<std::string> kNumbered = {"delay", "http", "error", "refuse", "away", "huge"};
  const std::string how = call.Text("how");
  const size_t colon = how.find(':');
  const std::string kind = how.substr(0, colon);
  const auto number = ParseInt(how.substr(colon + 1));
  if (colon == std::string::npos ? !kPlain.contains(kind) : !kNumbered.contains(kind) || !number) {
    throw BadRequest(how +
                     " is none of drop, stall, delay:MS, garbage, empty, http:N, error:CODE, refuse:CODE, away:N and "
                     "huge:MB");
  }
  const int times = call.Text("times", "") == "always" ? -1 : call.Int("times", 1);
  if (times == 0) throw BadRequest("a fault happens at least once");
  return {call.Text("path"), kind, number.value_or(0), times, call.Int("nth", 0)};
}

std::optional<Fault> TakeFault(const Request& request) {
  // Every numbered fault counts the request, and the one whose number it is goes first.
  auto due = faults.end();
  for (auto fault = faults.begin(); fault != faults.end(); ++fault) {
    if (fault->nth > 0 && Matches(fault->pattern, request) && ++fault->matched == fault->nth) due = fault;
  }
  if (due == faults.end()) {
    due = std::ranges::find_if(faults,
                               [&](const Fault& fault) { return fault.nth == 0 && Matches(fault.pattern, request); });
  }
  if (due == faults.end()) return std::nullopt;
  const Fault fault = *due;
  if (due->times > 0 && --due->times == 0) faults.erase(due);
  return fault;
}

// The same path on this server under its other loopback name: another origin, whose requests are still logged.
std::string Elsewhere(const std::string& path) {
  std::string url = Url("/elsewhere" + path);
  constexpr std::string_view kHost = "//127.0.0.1:";
  if (const size_t host = url.find(kHost); host != std::string::npos) url.replace(host, kHost.size(), "//localhost:");
  return url;
}

Json LoggedRequests() {
  Json requests = Json::array();
  for (const auto& [sentAt, numbered] : requestLog) {
    const auto& [number, request] = numbered;
    Json entry = {{"number", number}, {"method", request.method}, {"path", request.path}};
    entry["endpoint"] = ApiPathOf(request.path).value_or(request.path);
    entry["fields"] = request.fields;
    entry["headers"] = request.headers;
    requests.push_back(std::move(entry));
  }
  return requests;
}

}  // namespace

void LogRequest(const Request& request) {
  if (requestLog.size() == kLongestLog) requestLog.erase(requestLog.begin());
  const std::string stamp = Call{.headers = request.headers}.Header("x-standin-sent");
  const long long now = std::chrono::steady_clock::now().time_since_epoch().count();
  requestLog.emplace(stamp.empty() ? now : std::atoll(stamp.c_str()), std::pair(++requestsArrived, request));
}

Response WithFault(const Request& request, const std::function<Response()>& answer) {
  const auto fault = TakeFault(request);
  if (!fault) return answer();
  if (fault->kind == "delay") {
    Response response = answer();
    response.delayMs = fault->number;
    return response;
  }
  const Json result = {{"message", "ただいまご利用いただけません。しばらくしてからお試しください。"}};
  const std::map<std::string, Response> answers = {
      {"drop", {.drop = true}},
      {"stall", {.stall = true}},
      {"garbage", {{"application/json", "<<\xff\xfe not what was asked for"}}},
      {"empty", {JsonReply(Json::object())}},
      {"http", {{"text/plain", "An injected fault", fault->number}}},
      {"error", Rejection(500, fault->number, result)},
      {"refuse", Rejection(200, fault->number, result)},
      {"away", {{.status = fault->number, .location = Elsewhere(request.path)}}},
      {"huge", {.bulkBytes = static_cast<size_t>(fault->number) << 20}}};
  return answers.at(fault->kind);
}

Reply Control(Call& call) {
  static const std::map<std::string, void (*)(const Call&)> kCommands = {
      {"/control/clock", [](const Call& call) { SetClock(Now() + call.Int("advance", 0)); }},
      {"/control/stepped", [](const Call& call) { SetStepped(call.Int("on") != 0); }},
      {"/control/set", [](const Call& call) { Set(call.Text("key"), call.Text("value")); }},
      {"/control/fail", [](const Call& call) { faults.push_back(ReadFault(call)); }},
      {"/control/heal", [](const Call&) { std::erase_if(faults, [](const Fault& fault) { return fault.nth == 0; }); }},
      {"/control/mark", [](const Call&) { requestLog.clear(); }}};
  if (call.path == "/control/requests") return JsonReply(LoggedRequests());
  if (!kCommands.contains(call.path)) throw BadRequest("there is no command " + call.path);
  kCommands.at(call.path)(call);
  return {"text/plain", DateText(Now())};
}

}  // namespace korvel::standin
