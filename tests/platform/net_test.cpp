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
  auto request = HttpRequest::PostMultipart(server.Url("/post"), {{"z", "一\r\n二"}, {"a[0]", "1"}, {"z", "again"}});
  request.headers.emplace_back("appVersion", "1.2");

  const HttpResponse response = Await(SendHttp(request));

  EXPECT_TRUE(response.IsHttpError());
  EXPECT_FALSE(response.IsNetworkError());
  EXPECT_EQ(response.Text(), "why");
  EXPECT_EQ(response.Header("resource_ver"), "7");
  ASSERT_EQ(server.received.size(), 1u);
  EXPECT_THAT(server.received[0].fields, ElementsAre(Pair("z", "一\r\n二"), Pair("a[0]", "1"), Pair("z", "again")));
  EXPECT_EQ(server.received[0].headers["appversion"], "1.2");

  for (const auto& [method, name] : {std::pair(HttpMethod::Put, "PUT"), std::pair(HttpMethod::Delete, "DELETE")}) {
    EXPECT_EQ(Await(SendHttp({server.Url("/post"), method})).status, 500);
    EXPECT_EQ(server.received.back().method, name);
  }
}

TEST(Http, ADroppedPostIsANetworkErrorAndIsNotSentAgain) {
  FakeServer server;
  server.answers["/write"] = {.fault = FakeServer::Drop};
  EXPECT_TRUE(Await(SendHttp(HttpRequest::PostMultipart(server.Url("/write"), {{"a", "b"}}))).IsNetworkError());
  EXPECT_EQ(server.received.size(), 1u);
}

TEST(Http, SilenceAndHalfAnAnswerAreNetworkErrorsThatHideTheQuery) {
  FakeServer server({{"http.idle-timeout-ms", "300"}});
  server.answers["/silent"] = {.fault = FakeServer::Silence};
  server.answers["/half"] = {.body = "0123456789", .fault = FakeServer::Half};
  for (const QString& url : {server.Url("/silent"), server.Url("/half"), QString("file:///etc/passwd")}) {
    const HttpResponse response = Await(SendHttp({url + "?token=secret"}));
    EXPECT_TRUE(response.IsNetworkError()) << url.toStdString();
    EXPECT_FALSE(response.error.contains("secret"));
  }
  EXPECT_FALSE(Await(SendHttp({server.Url("/missing?token=secret")})).error.contains("secret"));
}

TEST(Http, AnInjectedDelayOrStallPassesInFrames) {
  FakeServer server;
  server.answers["/slow"] = {.body = "late", .headers = {{"x-standin-delay", "2000"}}};
  server.answers["/stall"] = {.body = "never", .headers = {{"x-standin-delay", "stall"}}};
  double progress = 0;
  const auto slow = SendHttp({.url = server.Url("/slow"), .onProgress = [&](double share) { progress = share; }});
  const auto stalled = SendHttp({server.Url("/stall")});

  StepMs(1000);
  EXPECT_NEAR(progress, 0.5, 0.05);
  StepMs(58'000);
  EXPECT_EQ(slow.Result().Text(), "late");
  EXPECT_FALSE(stalled.Done());
  EXPECT_TRUE(Await(stalled).IsNetworkError());
}

}  // namespace
}  // namespace korvel
