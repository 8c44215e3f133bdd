#include "drive/harness/standin.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include "drive/harness/request_pattern.h"
#include "platform/net/http.h"
#include "support/fixtures.h"

namespace korvel::drive {
namespace {

const HttpFields kDevice = {
    {"os", "Android"}, {"os_ver", "14"}, {"app_ver", "1.0.0"}, {"device_id", "d"}, {"ad_id", "a"}};

// Gives a QJsonValue so that lookups chain. A body that is no JSON object becomes an empty one,
// whose result_status then reads as 0.
QJsonValue Body(const HttpResponse& response) { return QJsonDocument::fromJson(response.body).object(); }

class StandInTest : public testing::Test {
 protected:
  HttpResponse Post(const QString& path, const HttpFields& fields = {}, const QString& token = {}) const {
    HttpRequest request = HttpRequest::PostMultipart(server->Url() + path, fields);
    request.headers.emplace_back("appVersion", "1.0.0");
    if (!token.isEmpty()) request.headers.emplace_back("accessToken", token);
    return Await(SendHttp(request));
  }

  HttpResponse Get(const QString& path, const HttpFields& headers = {}) const {
    return Await(SendHttp({.url = server->Url() + path, .headers = headers}));
  }

  HttpResponse LogIn(const QString& guid = {}) const {
    HttpFields fields = kDevice;
    if (!guid.isEmpty()) fields.emplace(fields.begin(), "guid", guid);
    return Post("/api/accounts/login", fields);
  }

  // Declared before the server, which needs the path at its start and is destroyed before the
  // folder goes.
  QTemporaryDir data;
  std::optional<StandIn> server = StandIn::Start(data.path());
};

TEST_F(StandInTest, RejectsWhatARealServerWould) {
  const QJsonValue first = Body(LogIn())["result"];
  // Logging in again with the same guid replaces the token, so the first one serves as the old
  // token below.
  const QString token = Body(LogIn(first["guid"].toString()))["result"]["access_token"].toString();
  const struct {
    const char* what;
    HttpResponse response;
    int httpStatus;
    int code;
  } cases[] = {
      {"a sound call", Post("/api2/kpis/clickService", {{"site_id", "1"}}, token), 200, 0},
      {"no token", Post("/api/kpis/clickService", {{"site_id", "1"}}), 500, 101},
      {"an old token", Post("/api/kpis/clickService", {{"site_id", "1"}}, first["access_token"].toString()), 500, 101},
      {"a missing field", Post("/api/kpis/clickService", {}, token), 500, 100},
      {"an unknown guid", LogIn("nobody"), 200, 111},
      {"an unknown endpoint", Post("/api/nothing", {}, token), 404, 0},
  };
  for (const auto& [what, response, httpStatus, code] : cases) {
    EXPECT_EQ(response.status, httpStatus) << what;
    EXPECT_EQ(Body(response)["result_status"].toInt(), code) << what;
  }
  EXPECT_EQ(server->TakeProblems().size(), 2);
}

TEST_F(StandInTest, RemembersAccountsAndItsClock) {
  const QString guid = Body(LogIn())["result"]["guid"].toString();
  server->Control("set", {{"key", "clock"}, {"value", "2025/07/01 09:00:00"}});
  // The old server has to be gone before the new one opens the same folder. Assigning straight
  // away would have both running, as the right side is evaluated first.
  server.reset();
  server = StandIn::Start(data.path());
  const HttpResponse login = LogIn(guid);
  EXPECT_EQ(Body(login)["result"]["login_count"].toInt(), 2);
  // Fifteen characters reach the tens of minutes, so a clock that ran on from 09:00:00 matches up
  // to 09:09:59.
  EXPECT_EQ(login.Header("time").left(15), "2025/07/01 09:0");
}

TEST_F(StandInTest, PlaysEachFaultOnceAndLogsRequestsInOrder) {
  server->Control("stepped", {{"on", "1"}});
  // The faults queue up on one path, and each call below uses up one, in this order.
  for (const char* how : {"drop", "http:503", "refuse:115", "delay:3000"}) {
    server->Control("fail", {{"path", "/accounts/getAppVersion"}, {"how", how}});
  }
  const auto call = [&] { return Post("/api/accounts/getAppVersion", {{"z", "1"}, {"a", "二"}}); };
  EXPECT_TRUE(call().IsNetworkError());
  EXPECT_EQ(call().status, 503);
  EXPECT_EQ(Body(call())["result_status"].toInt(), 115);
  const double before = FrameClock::Instance().NowMs();
  EXPECT_TRUE(call().Succeeded());
  EXPECT_GE(FrameClock::Instance().NowMs() - before, 3000);
  LogIn();

  const auto requests = server->Requests();
  EXPECT_EQ(requests.at(0).fields, (Fields{{"z", "1"}, {"a", "二"}}));
  // The log holds five requests, four getAppVersion and then one login; calls that met a fault
  // count too. So times 4 holds and times 3 does not, and neither a second login nor a guid is
  // found.
  const std::pair<const char*, bool> patterns[] = {
      {"/accounts/getAppVersion a=二 times 4 then /api/accounts/login !guid os=A* @appVersion=1.0.0", true},
      {"/accounts/login then /accounts/getAppVersion", false},
      {"/accounts/login then /accounts/login", false},
      {"/accounts/getAppVersion times 3", false},
      {"/accounts/login guid=*", false},
      {"/api2/*", false}};
  for (const auto& [pattern, holds] : patterns) {
    EXPECT_EQ(RequestPattern(Words(pattern)).Mismatch(requests).isEmpty(), holds) << pattern;
  }
}

TEST_F(StandInTest, ServesFilesAsItDescribesThem) {
  const auto digest = [](const QByteArray& bytes, QCryptographicHash::Algorithm algorithm) {
    return QString(QCryptographicHash::hash(bytes, algorithm).toHex());
  };
  const QJsonArray entries = Body(Get("/content/catalog.json"))["entries"].toArray();
  ASSERT_FALSE(entries.isEmpty());
  for (const QJsonValue entry : entries) {
    EXPECT_EQ(digest(Get("/content/" + entry["path"].toString()).body, QCryptographicHash::Sha256),
              entry["sha256"].toString());
  }

  const QString archive = "/cdn/orvix-api/LocationMaster.zip";
  EXPECT_EQ(digest(Get(archive).body, QCryptographicHash::Md5), LogIn().Header("loc"));
  // Both ends of a range count: 2-9 is eight bytes, hence mid(2, 8). The next range has to start
  // past the archive's end to give 416.
  EXPECT_EQ(Get(archive, {{"Range", "bytes=2-9"}}).body, Get(archive).body.mid(2, 8));
  EXPECT_EQ(Get(archive, {{"Range", "bytes=900000-"}}).status, 416);
  EXPECT_EQ(QImage::fromData(Get("/cdn/pictures/mecha/3/120x80.jpg").body).size(), QSize(120, 80));
  EXPECT_EQ(server->TakeProblems().join('\n'), "");
}

}  // namespace
}  // namespace korvel::drive
