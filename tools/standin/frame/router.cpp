#include <iostream>

#include "standin/frame/frame.h"
#include "standin/world.h"

namespace korvel::standin {
namespace {

struct Registry {
  std::vector<void (*)()> features;
  std::map<std::string, std::function<Json(Call&)>> endpoints;
  std::map<std::string, std::function<Reply(Call&)>> routes;
  std::multimap<std::string, std::function<void(Call&, Json&)>> amendments;
  std::vector<std::function<void(Call&, const std::string&)>> actionHandlers;
  std::map<std::string, Json> settings;
  std::map<std::string, std::function<void(const std::string&)>> setters;
  std::string rootUrl;
};

Registry& All() {
  static Registry registry;
  return registry;
}

template <class Value>
void AddOnce(std::map<std::string, Value>& table, const std::string& key, Value value) {
  if (!table.emplace(key, std::move(value)).second) throw std::runtime_error(key + " is registered twice");
}

// An exact path, else the longest prefix.
const std::function<Reply(Call&)>* FindRoute(const std::string& path) {
  const auto& routes = All().routes;
  auto route = routes.find(path);
  for (size_t length = path.size(); route == routes.end() && length > 0; --length) {
    route = routes.find(path.substr(0, length) + '*');
  }
  return route == routes.end() ? nullptr : &route->second;
}

Reply CallEndpoint(Call& call, const std::function<Json(Call&)>& handler) {
  if (call.Header("appversion").empty()) throw BadRequest("the header appVersion is missing");
  if (const std::string notice = Setting("maintenance"); !notice.empty()) throw Failure{103, notice};
  call.envelope = {{"result_status", 0},
                   {"clear_missions", Json::array()},
                   {"is_mission_reward", false},
                   {"new_flags", Json::array()}};
  Json result = handler(call);
  for (const std::string& key : {call.path, std::string(call.account ? "*" : "")}) {
    const auto [first, last] = All().amendments.equal_range(key);
    for (auto amendment = first; amendment != last; ++amendment) amendment->second(call, result);
  }
  if (!result.is_null()) call.envelope["result"] = std::move(result);
  return JsonReply(call.envelope);
}

Reply Dispatch(Call& call) {
  if (const auto apiPath = ApiPathOf(call.path); apiPath && call.method == "POST") {
    if (const auto endpoint = All().endpoints.find(*apiPath); endpoint != All().endpoints.end()) {
      call.path = *apiPath;
      return CallEndpoint(call, endpoint->second);
    }
    if (!FindRoute(call.path)) ReportProblem("there is no endpoint " + *apiPath);
  }
  if (const auto* route = FindRoute(call.path)) return (*route)(call);
  Reply missing =
      Html(Layout("ページが見つかりません", "<p>お探しのページは移動したか、削除された可能性があります。</p>"));
  missing.status = 404;
  return missing;
}

Response Handle(const Request& request) {
  Call call{.path = request.path, .fields = request.fields, .headers = request.headers, .method = request.method};
  const std::string token = call.Text("access_token", call.Header("accesstoken"));
  if (!token.empty()) call.account = FindAccount("token", token);
  try {
    Reply reply = Dispatch(call);
    return {std::move(reply), call.replyHeaders};
  } catch (const Refusal& refusal) {
    return Rejection(200, refusal.code, refusal.result);
  } catch (const Failure& failure) {
    return Rejection(500, failure.code, {{"message", failure.message}});
  } catch (const BadRequest& error) {
    ReportProblem(request.path + " was rejected: " + error.what());
    return Rejection(500, 100, {{"message", error.what()}});
  } catch (const std::exception& error) {
    ReportProblem(request.path + " failed: " + error.what());
    return Rejection(500, 999, {{"message", error.what()}});
  }
}

Response HandleControl(const Request& request) {
  Call call{.path = request.path, .fields = request.fields};
  try {
    return {Control(call)};
  } catch (const std::exception& error) {
    return {{"text/plain", error.what(), 400}};
  }
}

Json ReadAs(const Json& kind, const std::string& text) {
  if (kind.is_string()) return text;
  if (kind.is_boolean() && (text == "true" || text == "false")) return text == "true";
  if (const auto number = ParseInt(text); kind.is_number() && number) return *number;
  throw BadRequest(Fill("\"{}\" is not a {}", text, kind.type_name()));
}

}  // namespace

Feature::Feature(void (*setUp)()) { All().features.push_back(setUp); }

void SetUpFeatures(const std::string& rootUrl) {
  All().rootUrl = rootUrl;
  Switch("maintenance", "");
  Switch("resource_ver", "1");
  OnSet("clock", [](const std::string& time) { SetClock(ParseDate(time)); });
  for (const auto setUp : All().features) setUp();
}

void ReportProblem(const std::string& text) { std::cerr << "korvel-standin: " + text + '\n'; }

std::string Url(const std::string& path) { return All().rootUrl + path; }

std::string OtherSite(const std::string& path) {
  std::string url = Url(path);
  const std::string host = "127.0.0.1";
  if (const size_t at = url.find(host); at != std::string::npos) url.replace(at, host.size(), "localhost");
  return url;
}

std::optional<std::string> ApiPathOf(const std::string& path) {
  if (!path.starts_with("/api/") && !path.starts_with("/api2/")) return std::nullopt;
  return path.substr(path.find('/', 1));
}

// A refusal is the failure's record: the fields of every answer, with nothing cleared, waiting or flagged, and the
// message.
Response Rejection(int httpStatus, int code, const Json& result) {
  Response response{JsonReply({{"result_status", code},
                               {"clear_missions", Json::array()},
                               {"is_mission_reward", false},
                               {"new_flags", Json::array()},
                               {"result", result}})};
  response.reply.status = httpStatus;
  return response;
}

Response Answer(const Request& request) {
  if (request.path.starts_with("/control/")) {
    Response response = HandleControl(request);
    SaveState();
    return response;
  }
  LogRequest(request);
  Response response = WithFault(request, [&] { return Handle(request); });
  if (ApiPathOf(request.path)) {
    response.headers.emplace_back("time", DateText(Now()));
    response.headers.emplace_back("resource_ver", Setting("resource_ver"));
  }
  if (!request.path.starts_with("/cdn/") && !request.path.starts_with("/content/")) SaveState();
  return response;
}

void OpenApi(const std::string& path, std::function<Json(Call&)> handler) {
  AddOnce(All().endpoints, path, std::move(handler));
}

void Api(const std::string& path, std::function<Json(Call&)> handler) {
  OpenApi(path, [handler](Call& call) {
    call.Account();
    return handler(call);
  });
}

void Amend(const std::string& path, std::function<void(Call&, Json&)> amend) {
  All().amendments.emplace(path, std::move(amend));
}

void OnAction(std::function<void(Call&, const std::string&)> handler) {
  All().actionHandlers.push_back(std::move(handler));
}

void Call::Report(const std::string& action) {
  for (const auto& handler : All().actionHandlers) handler(*this, action);
}

void Route(const std::string& path, std::function<Reply(Call&)> handler) {
  AddOnce(All().routes, path, std::move(handler));
}

void Page(const std::string& path, const std::string& title, const std::string& body) {
  Route(path, [=](Call&) { return Html(Layout(title, body)); });
}

void File(const std::string& path, std::function<std::string()> bytes) {
  Route(path, [=](Call&) { return Reply{MediaType(path), bytes()}; });
}

void OnSet(const std::string& key, std::function<void(const std::string&)> action) {
  AddOnce(All().setters, key, std::move(action));
}

void Switch(const std::string& key, Json initial) {
  OnSet(key, [key, initial](const std::string& text) { All().settings[key] = ReadAs(initial, text); });
  All().settings[key] = std::move(initial);
}

const Json& Setting(const std::string& key) {
  if (!All().settings.contains(key)) throw std::runtime_error("there is no switch " + key);
  return All().settings[key];
}

void Set(const std::string& key, const std::string& value) {
  if (!All().setters.contains(key)) {
    std::string known;
    for (const auto& [name, setter] : All().setters) known += ' ' + name;
    throw BadRequest("the server has no key " + key + "; it has:" + known);
  }
  All().setters[key](value);
  ForgetContent();
}

}  // namespace korvel::standin
