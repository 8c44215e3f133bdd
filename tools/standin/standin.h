#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "standin/pictures.h"
#include "standin/text.h"

// All that a file in features/ needs. Handlers run one at a time.
//
//   const Feature kLikes([] {
//     Api("/homes/switchLike", [](Call& call) -> Json {
//       const bool liked = Toggle(call.Mine("likes"), call.Int("article_id"));
//       if (liked) call.Report("like");
//       return {{"is_like", liked}};
//     });
//   });
namespace korvel::standin {

using Json = nlohmann::json;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Runs `setUp` when the server starts.
struct Feature {
  explicit Feature(void (*setUp)());
};

// Thrown to answer with a result code: a refusal travels with HTTP 200, a failure with HTTP 500.
struct Refusal {
  int code;
  Json result = {{"message", "リクエストを受け付けられませんでした。"}};
};
struct Failure {
  int code;
  std::string message = "エラーが発生しました。";
};

// One request. Its fields are those of the form and of the query.
class Call {
 public:
  // Reading a field that is missing, or is not a number, rejects the request with code 100.
  std::string Text(const std::string& name) const;
  int Int(const std::string& name) const;
  // For optional fields.
  bool Has(const std::string& name) const;
  std::string Text(const std::string& name, const std::string& fallback) const;
  int Int(const std::string& name, int fallback) const;
  // name[0], name[1], ...
  std::vector<std::string> Texts(const std::string& name) const;
  std::vector<int> Ints(const std::string& name) const;
  // `name` in lower case; empty when it was not sent.
  std::string Header(const std::string& name) const;

  // The caller's account (see world.h). Without a valid token the request is rejected with code 101.
  Json& Account() const;
  // The caller's user record, as it travels.
  Json& User() const;
  // A feature's saved data about the caller, which starts as `initial`.
  Json& Mine(const std::string& key, const Json& initial = Json::array()) const;

  // Tells the `OnAction` handlers what the user has just done: "login", "read_article", "like", "comment", ...
  void Report(const std::string& action);

  // Without the API base for an API call, else from the root.
  std::string path;
  Fields fields;
  Fields headers;
  std::string method;
  Json* account = nullptr;
  // What goes out beside "result": "clear_missions", "is_mission_reward", "new_flags".
  Json envelope;
  Fields replyHeaders;
};

struct Reply {
  std::string type;
  std::string body;
  int status = 200;
  std::string location;
};

Reply Html(std::string document);
Reply JsonReply(const Json& body);
Reply Redirect(std::string address);

// An endpoint under both API bases. The handler gives "result"; null leaves it out. `Api` demands a valid token.
void Api(const std::string& path, std::function<Json(Call&)> handler);
void OpenApi(const std::string& path, std::function<Json(Call&)> handler);
// Adds to the successful answers of another feature's endpoint, or with "*" of every one that has a caller.
void Amend(const std::string& path, std::function<void(Call&, Json& result)> amend);
void OnAction(std::function<void(Call&, const std::string& action)> handler);

// Anything else, by any method: a generated page, a redirect, the viewer service. `path` starts at the root and may
// end in "*". The token is taken from the header or from the field "access_token".
void Route(const std::string& path, std::function<Reply(Call&)> handler);
// A fixed page in the shared layout.
void Page(const std::string& path, const std::string& title, const std::string& body);
// A file with the type that its extension implies. Ranges are served, so a video can seek.
void File(const std::string& path, std::function<std::string()> bytes);
// The bytes of tools/standin/samples/<name>.
std::string SampleFile(const std::string& name);

// An entry of the catalogue, made when the catalogue is first asked for and again after any `server set`.
void Content(const std::string& address, std::function<std::string()> bytes, std::vector<std::string> labels = {});
// An archive of (name, bytes); equal entries give equal bytes.
std::string Zip(const Fields& entries);

// Declares a key of `server set`. Its values are read as the type of `initial`: bool, integer or text.
void Switch(const std::string& key, Json initial);
const Json& Setting(const std::string& key);
// A key of `server set` that does something at once.
void OnSet(const std::string& key, std::function<void(const std::string& value)> action);

// Saved data that belongs to no account, which starts as `initial`.
Json& Saved(const std::string& key, const Json& initial = Json::array());

// The full address of a path under the root. Like the clock, it is known while features are set up.
std::string Url(const std::string& path);
// The same for another site: this server under another name of the loopback host.
std::string OtherSite(const std::string& path);

// The server's clock, in seconds, and its text. `format` is QDateTime's.
using Time = long long;
inline constexpr Time kMinute = 60;
inline constexpr Time kHour = 60 * kMinute;
inline constexpr Time kDay = 24 * kHour;
Time Now();
Time Today();
std::string DateText(Time time, const char* format = "yyyy/MM/dd HH:mm:ss");
// Rejects the request with code 100 unless `text` has the default format.
Time ParseDate(const std::string& text);

// Helpers for arrays.
bool Contains(const Json& array, const Json& value);
void Remove(Json& array, const Json& value);
// Adds or removes `value`; true when it is now in.
bool Toggle(Json& array, const Json& value);
// The first record whose `key` equals `value`, or null.
Json* FindBy(Json& records, const std::string& key, const Json& value);
const Json* FindBy(const Json& records, const std::string& key, const Json& value);
// Pages count from 1; page 0 is read as page 1. An empty list has one page.
Json PageOf(const Json& array, int page, int pageSize);
int PageCount(const Json& array, int pageSize);
// [make(1), ..., make(count)]
Json Generate(int count, const std::function<Json(int)>& make);
// A record of the same keys as `sample` that says "none": texts empty, numbers 0, false, lists empty, and records
// blank in turn. For an answer that has nothing to tell but must still carry the keys of its record.
Json Blank(const Json& sample);

}  // namespace korvel::standin
