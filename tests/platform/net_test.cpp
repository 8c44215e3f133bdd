/*
 * Runs SendHttp and DownloadStoredPicture against a FakeServer whose answers are scripted per
 * path. Each test sets up answers, starts a request, waits for its result with Await, then checks
 * both sides: the HttpResponse that the caller gets and the requests that the server recorded. The
 * checks keep apart an HTTP error, which has a status and a body, and a network error, which also
 * covers refused redirects, oversized bodies and timeouts.
 */
#include "platform/async/waits.h"
#include "platform/device/configuration.h"
#include "support/fake_server.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Http, PostsFieldsInOrderAndReadsAnErrorsBodyAndHeaders) {
  FakeServer server;
  server.answers["/post"] = {.body = "why", .status = 500, .headers = {{"Resource_Ver", "7"}}};
  // The name "z" comes twice with "a[0]" between, so fields kept in a map would lose one or change
  // the order. The line break and the non-ASCII text must also arrive unchanged.
  auto request = HttpRequest::PostMultipart(server.Url("/post"), {{"z", "一\r\n二"}, {"a[0]", "1"}, {"z", "again"}});
  request.headers.emplace_back("appVersion", "1.2");

  const HttpResponse response = Await(SendHttp(request));

  EXPECT_TRUE(response.IsHttpError());
  EXPECT_FALSE(response.IsNetworkError());
  EXPECT_EQ(response.Text(), "why");
  // The server sent "Resource_Ver", so the lookup must ignore case.
  EXPECT_EQ(response.Header("resource_ver"), "7");
  // Asserted, since the lines below index the first request.
  ASSERT_EQ(server.received.size(), 1u);
  EXPECT_THAT(server.received[0].fields, ElementsAre(Pair("z", "一\r\n二"), Pair("a[0]", "1"), Pair("z", "again")));
  EXPECT_EQ(server.received[0].headers["appversion"], "1.2");

  for (const auto& [method, name] : {std::pair(HttpMethod::Put, "PUT"), std::pair(HttpMethod::Delete, "DELETE")}) {
    // The scripted answer for "/post" still stands, so status 500 shows that the request reached
    // it.
    EXPECT_EQ(Await(SendHttp({server.Url("/post"), method})).status, 500);
    EXPECT_EQ(server.received.back().method, name);
  }
}

TEST(Http, ADroppedPostIsANetworkErrorAndIsNotSentAgain) {
  FakeServer server;
  server.answers["/write"] = {.fault = FakeServer::Drop};
  EXPECT_TRUE(Await(SendHttp(HttpRequest::PostMultipart(server.Url("/write"), {{"a", "b"}}))).IsNetworkError());
  // A repeat would be recorded as a second request. The server may already have acted on a post
  // whose answer was lost, so sending it again could write twice.
  EXPECT_EQ(server.received.size(), 1u);
}

TEST(Http, SilenceAndHalfAnAnswerAreNetworkErrorsThatHideTheQuery) {
  // A short idle timeout lets the silent case end soon.
  FakeServer server({{"http.idle-timeout-ms", "300"}});
  server.answers["/silent"] = {.fault = FakeServer::Silence};
  server.answers["/half"] = {.body = "0123456789", .fault = FakeServer::Half};
  // An address that is not HTTP must fail in the same way as a broken answer.
  for (const QString& url : {server.Url("/silent"), server.Url("/half"), QString("file:///etc/passwd")}) {
    const HttpResponse response = Await(SendHttp({url + "?token=secret"}));
    EXPECT_TRUE(response.IsNetworkError()) << url.toStdString();
    EXPECT_FALSE(response.error.contains("secret"));
  }
  // Only the error's text matters here, whatever kind of error an unscripted path gives.
  EXPECT_FALSE(Await(SendHttp({server.Url("/missing?token=secret")})).error.contains("secret"));
}

// Another origin that the same server answers: the host's other name.
QString UnderOtherName(const FakeServer& server, const QString& path) {
  // An origin is scheme, host and port together, so the same port under another host name is a
  // different origin.
  return "http://localhost:" + QString::number(QUrl(server.Url("")).port()) + path;
}

TEST(Http, ARedirectIsFollowedWithinItsOriginOnly) {
  FakeServer elsewhere;
  FakeServer server;
  // The forbidden targets have real answers, so a redirect followed by mistake would succeed
  // visibly.
  elsewhere.answers["/stolen"] = {"the other site"};
  server.answers["/stolen"] = {"the same server under another name"};
  server.answers["/moved"] = {"moved here"};
  const struct {
    QString location;
    int status;
    HttpMethod method;
    bool followed;
  } kCases[] = {
      {elsewhere.Url("/stolen"), 302, HttpMethod::Get, false},
      {elsewhere.Url("/stolen"), 301, HttpMethod::Get, false},
      {elsewhere.Url("/stolen"), 303, HttpMethod::Post, false},
      {elsewhere.Url("/stolen"), 307, HttpMethod::Post, false},
      {elsewhere.Url("/stolen"), 308, HttpMethod::Get, false},
      {UnderOtherName(server, "/stolen"), 302, HttpMethod::Get, false},
      {UnderOtherName(server, "/stolen"), 307, HttpMethod::Post, false},
      {"/moved", 302, HttpMethod::Get, true},
      {server.Url("/moved"), 308, HttpMethod::Get, true},
  };
  for (const auto& [location, status, method, followed] : kCases) {
    SCOPED_TRACE(QString("%1 to %2").arg(status).arg(location).toStdString());
    server.answers["/api"] = {.status = status, .headers = {{"Location", location}}};
    // Both records start empty for each case, because the counts below are per case.
    server.received.clear();
    elsewhere.received.clear();
    HttpRequest request = method == HttpMethod::Post ? HttpRequest::PostMultipart(server.Url("/api"), {{"a", "b"}})
                                                     : HttpRequest{server.Url("/api")};
    request.headers = {{"accessToken", "secret"}, {"appVersion", "1.0.0"}};

    const HttpResponse response = Await(SendHttp(request));

    EXPECT_TRUE(elsewhere.received.empty());
    // A redirect to the server's other name lands in this server's own record, which the check on
    // the other server would miss.
    EXPECT_EQ(server.CountOf("/stolen"), 0);
    if (followed) {
      EXPECT_EQ(response.Text(), "moved here");
      ASSERT_EQ(server.CountOf("/moved"), 1);
      // Within the origin, the caller's headers go along to the new address.
      EXPECT_EQ(server.received.back().headers["accesstoken"], "secret");
    } else {
      EXPECT_TRUE(response.IsNetworkError()) << response.error.toStdString();
      EXPECT_EQ(server.received.size(), 1u);
    }
  }
}

TEST(Http, AnAnswerLargerThanItsKindMayBeIsANetworkError) {
  // Three different limits show that each kind is held to its own.
  FakeServer server({{"http.largest-record-bytes", "100"},
                     {"http.largest-picture-bytes", "200"},
                     {"http.largest-content-bytes", "300"}});
  const struct {
    HttpAnswer kind;
    int largest;
  } kKinds[] = {{HttpAnswer::Record, 100}, {HttpAnswer::Picture, 200}, {HttpAnswer::ContentFile, 300}};
  for (const auto& [kind, largest] : kKinds) {
    for (const FakeServer::Fault sizing : {FakeServer::None, FakeServer::Unsized}) {
      // The limit is inclusive: for Record, 100 bytes pass, while 101 and 10,000 fail.
      for (const int size : {largest, largest + 1, 100 * largest}) {
        SCOPED_TRACE(QString("%1 bytes, largest %2, sized %3")
                         .arg(size)
                         .arg(largest)
                         .arg(sizing == FakeServer::None)
                         .toStdString());
        server.answers["/big"] = {.body = QByteArray(size, 'x'), .fault = sizing};
        const HttpResponse response = Await(SendHttp({.url = server.Url("/big"), .answer = kind}));
        if (size == largest) {
          EXPECT_TRUE(response.Succeeded());
          EXPECT_EQ(response.body.size(), size);
        } else {
          EXPECT_TRUE(response.IsNetworkError());
          // The part that arrived before the limit was passed is not handed on.
          EXPECT_TRUE(response.body.isEmpty());
        }
      }
    }
  }
  // An error's body counts too, and a picture is asked for as one.
  server.answers["/big"] = {.body = QByteArray(101, 'x'), .status = 500};
  // With no kind given, the limit of 100 for records applies, so 101 bytes turn a status 500 into
  // a network error.
  EXPECT_TRUE(Await(SendHttp({server.Url("/big")})).IsNetworkError());
  // The 200 added bytes alone fill the picture limit, so the PNG before them exceeds it whatever
  // its size.
  server.answers["/big"] = {.body = Png(Qt::red) + QByteArray(200, 'x')};
  EXPECT_THROW(Await(DownloadStoredPicture(server.Url("/big"))), HandledError);
}

TEST(Http, AnInjectedDelayOrStallPassesInFrames) {
  FakeServer server;
  server.answers["/slow"] = {.body = "late", .headers = {{"x-standin-delay", "2000"}}};
  server.answers["/stall"] = {.body = "never", .headers = {{"x-standin-delay", "stall"}}};
  double progress = 0;
  const auto slow = SendHttp({.url = server.Url("/slow"), .onProgress = [&](double share) { progress = share; }});
  // Both requests are under way before any time is stepped, so they share the same clock.
  const auto stalled = SendHttp({server.Url("/stall")});

  StepMs(1000);
  // 1000 of 2000 ms have passed, hence about half.
  EXPECT_NEAR(progress, 0.5, 0.05);
  StepMs(58'000);
  EXPECT_EQ(slow.Result().Text(), "late");
  // After 59 seconds in all the stalled request is still pending; Await then runs on until it
  // fails.
  EXPECT_FALSE(stalled.Done());
  EXPECT_TRUE(Await(stalled).IsNetworkError());
}

}  // namespace
}  // namespace korvel
