#include <QByteArray>
#include <httplib.h>
#include <mutex>

#include "standin/frame/frame.h"

namespace korvel::standin {
namespace {

using namespace std::chrono_literals;

constexpr auto kLoopback = "127.0.0.1";
constexpr auto kStall = 5min;
constexpr size_t kThreads = 32;

std::mutex oneAtATime;

void AddQuery(Fields& fields, const std::string& query) {
  const auto decode = [](std::string text) {
    std::ranges::replace(text, '+', ' ');
    return QByteArray::fromPercentEncoding(QByteArray::fromStdString(text)).toStdString();
  };
  std::istringstream pairs(query);
  for (std::string pair; std::getline(pairs, pair, '&');) {
    const size_t equals = pair.find('=');
    fields.emplace_back(decode(pair.substr(0, equals)), equals == pair.npos ? "" : decode(pair.substr(equals + 1)));
  }
}

// The library's own form reader would lose the order of the fields.
Request ReadRequest(const httplib::Request& in, const httplib::ContentReader* reader) {
  Request request{in.method, in.path};
  for (const auto& [name, value] : in.headers) {
    request.headers.emplace_back(QByteArray::fromStdString(name).toLower().toStdString(), value);
  }
  if (const size_t mark = in.target.find('?'); mark != in.target.npos)
    AddQuery(request.fields, in.target.substr(mark + 1));
  if (!reader || in.get_header_value<uint64_t>("Content-Length") == 0) return request;

  std::string body;
  if (in.is_multipart_form_data()) {
    (*reader)([&](const httplib::MultipartFormData& part) { return request.fields.emplace_back(part.name, ""), true; },
              [&](const char* data, size_t size) { return request.fields.back().second.append(data, size), true; });
  } else {
    (*reader)([&](const char* data, size_t size) { return body.append(data, size), true; });
  }
  if (in.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    AddQuery(request.fields, body);
  } else if (!body.empty()) {
    request.fields.emplace_back("body", body);
  }
  return request;
}

// A connection that ends before any answer would be retried by the client's library, so it ends inside the answer.
void Drop(httplib::Response& out) {
  out.status = 200;
  out.set_content_provider(1024, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
    sink.write("{", 1);
    return false;
  });
}

void SendBulk(size_t bytes, httplib::Response& out) {
  out.status = 200;
  out.set_chunked_content_provider("application/octet-stream", [bytes](size_t offset, httplib::DataSink& sink) {
    static const std::string kChunk(1 << 20, '\0');
    if (offset >= bytes) {
      sink.done();
      return true;
    }
    return sink.write(kChunk.data(), std::min(kChunk.size(), bytes - offset));
  });
}

void Send(Reply reply, const httplib::Request& in, httplib::Response& out) {
  const auto isOutside = [&](const httplib::Range& range) {
    return std::max(range.first, range.second) >= static_cast<ssize_t>(reply.body.size());
  };
  if (std::ranges::any_of(in.ranges, isOutside)) reply = {.status = 416};
  out.status = reply.status == 200 && !in.ranges.empty() ? 206 : reply.status;
  out.set_header("Accept-Ranges", "bytes");
  out.set_header("Access-Control-Allow-Origin", "*");
  if (!reply.location.empty()) out.set_header("Location", reply.location);
  if (reply.body.empty()) return;
  // A provider's bytes are not compressed, which on loopback would only cost time.
  const size_t size = reply.body.size();
  out.set_content_provider(size, reply.type,
                           [body = std::move(reply.body)](size_t offset, size_t length, httplib::DataSink& sink) {
                             return sink.write(body.data() + offset, length);
                           });
}

void Handle(const httplib::Request& in, httplib::Response& out, const httplib::ContentReader* reader) {
  const Request request = ReadRequest(in, reader);
  // Drawn ahead, outside the lock, so that pictures hold up neither each other nor the API.
  if (const auto picture = ParsePicturePath(request.path)) Draw(*picture);

  std::unique_lock lock(oneAtATime);
  Response response = Answer(request);
  const bool stepped = IsStepped();
  lock.unlock();

  if (response.stall || response.delayMs > 0) {
    if (stepped) {
      out.set_header("x-standin-delay", response.stall ? "stall" : std::to_string(response.delayMs));
    } else {
      std::this_thread::sleep_for(response.stall ? kStall : std::chrono::milliseconds(response.delayMs));
    }
  }
  if (response.drop || (response.stall && !stepped)) return Drop(out);
  if (response.bulkBytes > 0) return SendBulk(response.bulkBytes, out);
  for (const auto& [name, value] : response.headers) out.set_header(name, value);
  Send(std::move(response.reply), in, out);
}

}  // namespace

void Serve(int port, const std::function<void(int)>& onListening) {
  httplib::Server server;
  const auto withBody = [](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& reader) {
    Handle(in, out, &reader);
  };
  server.Get(".*", [](const httplib::Request& in, httplib::Response& out) { Handle(in, out, nullptr); });
  server.Post(".*", withBody).Put(".*", withBody).Delete(".*", withBody);
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // The library polls an idle connection, and gives it a thread.
  server.set_keep_alive_max_count(1).set_tcp_nodelay(true);

  int listener = -1;
  server.set_socket_options([&listener](int socket) {
    const int on = 1;
    setsockopt(listener = socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(Fill("cannot listen on port {}", port));
  // The library's queue of five overflows when a feed asks for its pictures, and each overflow costs a second.
  listen(listener, SOMAXCONN);
  onListening(bound);
  server.listen_after_bind();
}

}  // namespace korvel::standin
