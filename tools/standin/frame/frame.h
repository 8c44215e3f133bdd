#pragma once

#include <filesystem>
#include <optional>

#include "standin/standin.h"

// The frame's own parts, which features do not use.
namespace korvel::standin {

struct Request {
  std::string method;
  std::string path;
  Fields fields;
  Fields headers;
};

struct Response {
  Reply reply;
  Fields headers;
  // Injected faults that only the connection can play.
  bool drop = false;
  bool stall = false;
  int delayMs = 0;
  // An answer of this many bytes in place of `reply`, made as it is sent and of no stated length.
  size_t bulkBytes = 0;
};

// A request that the sender got wrong, with the reason.
struct BadRequest : std::runtime_error {
  using runtime_error::runtime_error;
};

// Prints a fault of the app or of the sample data. The driver fails on it.
void ReportProblem(const std::string& text);

void SetUpFeatures(const std::string& rootUrl);
// Logs the request, applies a pending fault or else runs its handler, and saves the state.
Response Answer(const Request& request);
// "/api/x" and "/api2/x" give "/x".
std::optional<std::string> ApiPathOf(const std::string& path);
Response Rejection(int httpStatus, int code, const Json& result);
// `server set`; throws `BadRequest`.
void Set(const std::string& key, const std::string& value);

// The driver's side: /control/...
Reply Control(Call& call);
void LogRequest(const Request& request);
// The answer with the fault that is due for this request, if any; `answer` gives the ordinary one.
Response WithFault(const Request& request, const std::function<Response()>& answer);

void LoadState(const std::filesystem::path& dataDir);
void SaveState();
void SetClock(Time time);
// While stepped, the clock moves only by `SetClock`, and the client plays delays and stalls in its own time.
void SetStepped(bool stepped);
bool IsStepped();

void ForgetContent();
// The picture that a path below /cdn/ describes, if it does.
std::optional<Picture> ParsePicturePath(const std::string& path);

// Serves on loopback until the process is ended. `onListening` is told the port first.
void Serve(int port, const std::function<void(int)>& onListening);

std::filesystem::path SourceFolder();
std::filesystem::path PictureCacheFolder();
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Replaces the file at one stroke.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string MediaType(const std::string& path);
// In lower-case hexadecimal; `algorithm` is "MD5" or "SHA256".
std::string Digest(const char* algorithm, const std::string& bytes);
std::optional<int> ParseInt(const std::string& text);

}  // namespace korvel::standin
