/*
 * Drives the app's requests, settings, usage records and downloads against a fake server. A test
 * puts its answers into `server.answers` by path, starts a call, lets time pass with `Await`,
 * `StepMs` or `StepUntil`, and then looks at the received requests, the stored settings or the
 * open dialogs. An answer stays in place until it is replaced, and the app lives for a whole test,
 * so the rows of a table can build on the rows before them. The fixture stores an account first,
 * since without one an ordinary request is not sent.
 */
#include <QTemporaryDir>
#include <zip.h>

#include "api/api_request_manager.h"
#include "api/assets_load_manager.h"
#include "api/bodies/kpis.h"
#include "api/kpi_log_service.h"
#include "api/settings_store.h"
#include "app/application.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "framework/dialogs/common_dialogs.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/services/client_time_manager.h"
#include "framework/services/loading/loading_service.h"
#include "framework/services/localization_manager.h"
#include "framework/services/red_mark_manager.h"
#include "platform/content/crypto.h"
#include "platform/device/settings_file.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"
#include "support/fake_server.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Not;
using testing::Pair;

constexpr auto kArticle = "/api/homes/getArticle";
constexpr auto kLogin = "/api/accounts/login";
constexpr auto kLocations = "/cdn/orvix-api/LocationMaster.zip";

// One entry: a byte-order mark and "id\n1\n".
const QByteArray kLocationZip = QByteArray::fromBase64(
    "UEsDBBQAAAAAAAAAIQBMTEX9CAAAAAgAAAABAAAAYe+7v2lkCjEKUEsBAhQDFAAAAAAAAAAhAExM"
    "Rf0IAAAACAAAAAEAAAAAAAAAAAAAAIABAAAAAGFQSwUGAAAAAAEAAQAvAAAAJwAAAAAA");

// An archive of one deflated entry.
QByteArray ZipOf(const QByteArray& entry) {
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  // The archive takes over the source when it is opened and releases it in `zip_close`. This extra
  // reference keeps the buffer alive so that the finished bytes can be read, and `zip_source_free`
  // at the end gives it back.
  zip_source_keep(memory);
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
  // The final 0 leaves the entry's bytes with the caller. They are read only when `zip_close`
  // writes the archive, so `entry` has to live until then.
  zip_file_add(archive, "LocationMaster.csv", zip_source_buffer(archive, entry.constData(), entry.size(), 0), 0);
  zip_close(archive);
  zip_stat_t stat;
  // The size is asked for after the close, since the compressed archive does not exist before it.
  zip_source_stat(memory, &stat);
  QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
  zip_source_open(memory);
  zip_source_read(memory, bytes.data(), stat.size);
  zip_source_close(memory);
  zip_source_free(memory);
  return bytes;
}

// Names each outcome instead of showing it.
class RecordingResolver : public RequestResolver {
 public:
  void ResolveHttpError(const HttpResponse&) override { outcome = "http"; }
  void ResolveNetworkError(const HttpResponse&) override { outcome = "network"; }
  Task<> ResolveCommonError(HttpResponse) override { return Note("common"); }
  Task<> ResolveResultStatusError(HttpResponse) override { return Note("refused"); }
  Task<> ResolveServiceEnded() override { return Note("ended"); }
  Task<> ResolveResourceVersion() override { return Note("resources"); }

  QString outcome;

 private:
  // Taken by value, so that the coroutine holds its own copy of the name.
  Task<> Note(QString name) {
    outcome = name;
    co_return;
  }
};

// The app with an account and its texts, but without its start-up chain.
class ClientTest : public testing::Test {
 protected:
  ClientTest() {
    TextTable::Get().Load(LocalizationManager::ParseTable(ShippedTexts()));
    KpiLogService::Initialize();
    SettingsStore::SetAccount("stored-guid");
  }
  // The text table is shared by the whole process, so it is emptied for the tests that follow.
  ~ClientTest() override { TextTable::Get().Load({}); }

  static Task<IRequestDataBase> AskArticle(RequestOptions options = {}) {
    return Api().Request(ApiPaths::HomesGetArticleDetails, {}, std::move(options));
  }
  // Two things can hold taps back, the switch for the buttons and the transparent panel over the
  // screen, and both must be off.
  static bool TapsAreFree() {
    return Main().IsButtonEnable() && !LoadingService::Instance().transparentPanel->isVisible();
  }
  static Ref<CommonErrorDialogView> ErrorDialog() {
    // Gives a dialog half a second to open, or a closed one the same time to go, which is why
    // calling this again after `Close` proves that it is gone.
    StepMs(500);
    const auto dialogs = Children<CommonErrorDialogView>(&DialogManager::Instance());
    return dialogs.empty() ? nullptr : dialogs.back();
  }
  const HttpFields& LastFields() const { return server.received.back().fields; }

  // The order of these members matters. The app is built last, from the folder's path and the
  // server's address, and is destroyed first, while both still exist.
  QTemporaryDir folder;
  FakeServer server;
  Application application{{.dataDir = folder.path(), .overrides = {{"server", server.Url("")}}}};
};

TEST_F(ClientTest, OutcomesAreCheckedInOrderAndAlwaysFreeTheButtons) {
  struct Case {
    ApiPaths path;
    FakeServer::Answer answer;
    QString outcome;
    bool returns;
  };
  const auto article = ApiPaths::HomesGetArticleDetails;
  // The rows depend on their order. The first makes resource version 1 known; the article endpoint
  // then ignores a 2, while the archive endpoint reports it once and accepts it the next time. The
  // first row also sets the clock one second before the end of the service. The time of 13:00:00
  // in the last but one row ends it, ahead of that row's HTTP 500, and the last row stays ended
  // although its answer carries no time.
  const std::vector<Case> cases{
      {ApiPaths::ArchivesTop, {"{}", 200, {{"resource_ver", "1"}, {"time", "2025/09/01 12:59:59"}}}, "", true},
      {article, {R"({"result_status": 115, "result": "text"})"}, "refused", true},
      {article, {"<html>"}, "", false},
      {article, {"null"}, "", false},
      {article, {.fault = FakeServer::Drop}, "network", false},
      {article, {"{}", 404}, "http", false},
      {article, {"{}", 500}, "common", false},
      {article, {"{}", 200, {{"resource_ver", "2"}}}, "", true},
      {ApiPaths::ArchivesTop, {"{}", 200, {{"resource_ver", "2"}}}, "resources", false},
      {ApiPaths::ArchivesTop, {"{}", 200, {{"resource_ver", "2"}}}, "", true},
      {article, {"{}", 500, {{"time", "2025/09/01 13:00:00"}}}, "ended", false},
      {article, {"{}"}, "ended", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases.data());
    server.answers["/api" + ApiPath::GetName(test.path)] = test.answer;
    const auto resolver = std::make_shared<RecordingResolver>();
    const auto request = Api().Request(test.path, {}, {.resolver = resolver});
    // The buttons are locked by the call itself, before anything is awaited.
    EXPECT_FALSE(TapsAreFree());
    if (test.returns) {
      Await(request);
    } else {
      // Not every throw has an outcome: an answer that is no JSON object fails without the
      // resolver being asked.
      EXPECT_THROW(Await(request), HandledError);
    }
    EXPECT_EQ(resolver->outcome, test.outcome);
    EXPECT_TRUE(TapsAreFree());
  }
}

TEST_F(ClientTest, EveryAnswerIsCheckedAndARefusalMayCarryTheCallsOwnPayload) {
  QStringList reports;
  const Lifetime listening;
  JsonMismatched().Subscribe(listening, [&](const QString& report) { reports.append(report); });
  const auto resolver = std::make_shared<RecordingResolver>();
  // Returns the mismatches that one answer causes, joined by line breaks. The answer is set for
  // all three endpoints, because the helper cannot tell which one `request` will call. Whether the
  // call succeeds is of no interest here, so a `HandledError` is swallowed and only the reports
  // count.
  const auto ask = [&](auto request, FakeServer::Answer answer) {
    for (const ApiPaths path : {ApiPaths::HomesGetArticleDetails, ApiPaths::UsersSetPushState, ApiPaths::HomesAnswer}) {
      server.answers["/api" + ApiPath::GetName(path)] = answer;
    }
    reports.clear();
    try {
      Await(request(RequestOptions{.resolver = resolver}));
    } catch (const HandledError&) {
    }
    return reports.join('\n');
  };
  const auto bare = [](ApiPaths path) {
    return [path](RequestOptions options) { return Api().Request(path, {}, std::move(options)); };
  };
  // This reader and the two below ask the same endpoint for different records, so one body can fit
  // one of them and not another. The first takes `result` as a text, the second expects nothing in
  // it.
  const auto common = [](RequestOptions options) {
    return Api().Request<CommonResponseRequestData>(ApiPaths::HomesGetArticleDetails, {}, std::move(options));
  };
  const auto empty = [](RequestOptions options) {
    return Api().Request<NoResponseRequestData>(ApiPaths::HomesGetArticleDetails, {}, std::move(options));
  };
  const auto article = [](RequestOptions options) {
    return Api().Request<HomesArticleDetailsRequestData>(ApiPaths::HomesGetArticleDetails, {}, std::move(options));
  };
  const QString pushState = "/api/users/setPushState";
  const QString answer = "/api/homes/answer";

  EXPECT_EQ(ask(common, {R"({"result": {"message": "済"}})"}), QString(kArticle) + ".result is not a text");
  EXPECT_EQ(ask(empty, {R"({"result": {"done": true}})"}), QString(kArticle) + ".result.done is an unknown key");
  // A caller that reads only the common fields still has its answer checked as its endpoint's record.
  EXPECT_EQ(ask(bare(ApiPaths::UsersSetPushState), {R"({"result": "保存しました"})"}), "");
  // Both faults are reported, not just the first one met, and `flags` comes before `result`
  // although the body has them the other way round.
  EXPECT_EQ(ask(bare(ApiPaths::UsersSetPushState), {R"({"result": {"is_on": true}, "flags": []})"}),
            pushState + ".flags is an unknown key\n" + pushState + ".result is not a text");
  EXPECT_EQ(ask(bare(ApiPaths::HomesAnswer), {R"({"result": {"message": "ok"}})"}),
            answer + ".result is an unknown key");
  EXPECT_EQ(ask(bare(ApiPaths::HomesGetArticleDetails), {"{}"}),
            QString(kArticle) + " is read bare, and its answer's record is not listed");
  // A refusal with HTTP 200 may be the call's own record, but one with HTTP 500, or any other, is the failure's.
  EXPECT_EQ(ask(common, {R"({"result_status": 115, "result": "禁止語です"})"}), "");
  EXPECT_EQ(ask(article, {R"({"result_status": 115, "result": {"message": "禁止語です"}})"}), "");
  // The body fits neither record here, so a refusal does not excuse the unknown `flags` or the
  // misspelt key.
  EXPECT_EQ(ask(article, {R"({"result_status": 115, "flags": [1], "result": {"mesage": "禁止語です"}})"}),
            QString(kArticle) + ".flags is an unknown key\n" + kArticle + ".result.mesage is an unknown key");
  EXPECT_EQ(ask(bare(ApiPaths::UsersSetPushState), {R"({"result_status": 100, "result": "違います"})"}), "");
  // A value that fits neither record is reported, though the two readings word it apart.
  EXPECT_EQ(ask(article, {R"({"result_status": 115, "result": {"message": 115}})"}),
            QString(kArticle) + ".result.message is not a text");
  EXPECT_EQ(ask(bare(ApiPaths::UsersSetPushState), {R"({"result_status": 100, "result": {"message": 100}})"}),
            pushState + ".result.message is not a text");
  EXPECT_EQ(ask(article, {R"({"result_status": 115, "result": {"message": 115}})", 500}),
            QString(kArticle) + ".result.message is not a text");
  // So is a value of any other kind, at either status; a null message is a missing one, and an unknown member that
  // holds nothing is no fault of either record.
  for (const char* value : {"true", "{}", R"({"text": "禁止語です"})", "[]", R"(["禁止語です"])"}) {
    for (const int status : {200, 500}) {
      const QString body = QString(R"({"result_status": 115, "result": {"message": %1}})").arg(value);
      EXPECT_EQ(ask(article, {body.toUtf8(), status}), QString(kArticle) + ".result.message is not a text")
          << value << " " << status;
    }
  }
  EXPECT_EQ(ask(article, {R"({"result_status": 115, "result": {"message": null}})"}), "");
  EXPECT_EQ(ask(article, {R"({"result_status": 115, "flags": {}, "result": {"message": "禁止語です"}})"}), "");
  // At HTTP 500 the caller's own record no longer counts. The failure's record wants an object in
  // `result`, so a plain text, which `common` accepts with HTTP 200 above, is reported in the next
  // check.
  EXPECT_EQ(ask(common, {R"({"result_status": 113, "result": {"message": "公開終了"}})", 500}), "");
  EXPECT_EQ(ask(common, {R"({"result_status": 113, "result": "公開終了"})", 500}),
            QString(kArticle) + ".result is not an object");
  EXPECT_EQ(ask(bare(ApiPaths::UsersSetPushState), {R"({"result_status": 101, "reason": "token"})", 500}),
            pushState + ".reason is an unknown key");
  EXPECT_EQ(ask(article, {R"({"result_status": 100, "result": [1]})", 403}),
            QString(kArticle) + ".result is not an object");
  // What is not JSON has no fields to compare, so there is nothing to report.
  EXPECT_EQ(ask(article, {"<html>", 500}), "");
}

TEST_F(ClientTest, NothingIsSentWithoutAnAccountOrWithAnEmptyValue) {
  // The call does not throw by itself: the failure stays in the task until it is awaited.
  const auto empty = Api().Request(ApiPaths::KPIsOpenPushNotice, KPIsOpenPushNoticeFormData{});
  EXPECT_THROW(Await(empty), HandledError);
  // From here on the account is missing, so the second request fails for that reason, with a body
  // that has nothing wrong.
  SettingsStore::SetAccount("");
  EXPECT_THROW(Await(AskArticle()), HandledError);
  EXPECT_TRUE(server.received.empty());
  EXPECT_TRUE(TapsAreFree());
}

TEST_F(ClientTest, AnAnswerSetsTheClockTheRedMarksAndTheRewardFlag) {
  std::vector<bool> rewards;
  const Lifetime listening;
  Api().SetMissionRewardActivateAction([&](bool waits) { rewards.push_back(waits); }, listening);
  server.answers[kArticle] = {R"({"is_mission_reward": true, "new_flags": [{"id": 101, "is_new": true}]})",
                              200,
                              {{"time", "2025/06/02 12:34:00"}}};
  Await(AskArticle());
  // Compared to the minute only. The answer's time starts at second 0, so the moments that pass
  // during the test do not change the text.
  EXPECT_EQ(ServerNow().ToString("MM/dd HH:mm"), "06/02 12:34");
  EXPECT_TRUE(RedMarkManager::Instance().Check(RedMarkType::TessilsNoteNew));
  // The listener hears a false before the answer's flag turns it to true.
  EXPECT_THAT(rewards, ElementsAre(false, true));
}

TEST_F(ClientTest, TheStandardResolverShowsEachFailureAndLeadsToTheTitleWhenItMust) {
  struct Case {
    FakeServer::Answer answer;
    QString shown;
    bool toTitle;
  };
  const auto numbered = [](int status) { return GetText("CommonNetworkErrorCode", 505, status); };
  // The same status can end differently. 113 with an empty `result` shows the article's own
  // message and stays, but without `result` it is treated like an answer that is no JSON: number
  // 999, and back to the title. 106 with an empty message shows nothing, while with a message it
  // tells of the ban and leads to the title.
  const std::vector<Case> cases{
      {{"", 404}, GetText("CommonErrorMessage"), false},
      {{.fault = FakeServer::Drop}, GetText("CommonErrorMessage"), false},
      {{R"({"result_status": 113, "result": {}})", 500}, GetText("ArticleDisableMessage"), false},
      {{R"({"result_status": 102, "result": {}})", 500}, numbered(102), false},
      {{R"({"result_status": 106, "result": {"message": ""}})"}, "", false},
      {{R"({"result_status": 115, "result": "text"})"}, "", false},
      {{R"({"result_status": 101, "result": {}})", 500}, numbered(101), true},
      {{R"({"result_status": 113})", 500}, numbered(999), true},
      {{"<html>", 500}, numbered(999), true},
      {{R"({"result_status": 106, "result": {"message": "no"}})"}, GetText("AccountBannedMessage"), true},
  };
  // The way to the title begins with the catalogue; holding that back keeps the start-up chain out of the test.
  server.answers["/content/catalog.json"] = {.headers = {{"x-standin-delay", "stall"}}};
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases.data());
    // Emptied for each row, so that the count of catalogue requests below is that row's alone.
    server.received.clear();
    server.answers[kArticle] = test.answer;
    const auto request = AskArticle();
    const auto dialog = ErrorDialog();
    EXPECT_EQ(dialog ? dialog->content->Text() : "", test.shown);
    EXPECT_TRUE(TapsAreFree());
    if (dialog) dialog->Close();
    // Also lets half a second pass, in which the way to the title can reach the catalogue before
    // it is counted.
    EXPECT_FALSE(ErrorDialog());
    EXPECT_TRUE(request.Done());
    // The flag compares as a number: one catalogue request when the row leads to the title,
    // otherwise none.
    EXPECT_EQ(server.CountOf("/content/catalog.json"), test.toTitle);
  }

  server.answers[kArticle] = {"", 404};
  // With the paging options the same 404 still fails the request, but no dialog opens.
  EXPECT_THROW(Await(AskArticle(PagingLoad())), HandledError);
  EXPECT_FALSE(ErrorDialog());
}

TEST_F(ClientTest, LoginKeepsTheTokenAndFetchesTheLocationsOnce) {
  SettingsStore::SetAccount("");
  server.answers[kLogin] = {
      R"({"result": {"guid": "g1", "access_token": "t1"}})", 200, {{"loc", Md5Hex(kLocationZip)}}};
  server.answers[kLocations] = {kLocationZip};
  server.answers[kArticle] = {"{}"};

  ASSERT_TRUE(Await(Api().Login()));
  // With no account stored, the first login sends no `guid`. The second one below starts with the
  // `guid` that the first answer brought.
  EXPECT_THAT(server.received[0].fields,
              ElementsAre(Key("os"), Key("os_ver"), Key("app_ver"), Key("device_id"), Key("ad_id")));
  // The byte-order mark at the start of the entry is not kept.
  EXPECT_EQ(SettingsStore::GetLocationMaster(), "id\n1\n");
  Await(AskArticle());
  EXPECT_EQ(server.received.back().headers["accesstoken"], "t1");

  ASSERT_TRUE(Await(Api().Login()));
  EXPECT_THAT(LastFields()[0], Pair("guid", "g1"));
  // The token goes with ordinary requests, as the article shows, but not with a login, even when
  // one is already held.
  EXPECT_FALSE(server.received.back().headers.contains("accesstoken"));
  // The second login names the same hash in its `loc` header as the stored one, so the table is
  // not fetched again.
  EXPECT_EQ(server.CountOf(kLocations), 1);
}

TEST_F(ClientTest, BadLoginAnswersCostNeitherTheAccountNorTheLocations) {
  SettingsStore::SetLocationMaster("old");
  server.answers[kLogin] = {"{}"};
  // An answer without a `result` gives no login, yet the stored account is still there at the end.
  EXPECT_FALSE(Await(Api().Login()));

  server.answers[kLogin] = {R"({"result": {"access_token": "t"}})"};
  // Three kinds of damage: nothing at all, bytes that are no archive, and an archive whose entry
  // was altered, so that it no longer fits its checksum. In each case the login itself succeeds
  // and the old table stays.
  for (const QByteArray& archive :
       {QByteArray(), QByteArray("no zip"), QByteArray(kLocationZip).replace("id\n1", "id\n2")}) {
    server.answers[kLocations] = {archive};
    EXPECT_TRUE(Await(Api().Login()));
  }
  EXPECT_EQ(SettingsStore::Guid(), "stored-guid");
  EXPECT_EQ(SettingsStore::GetLocationMaster(), "old");
  // The hash stays empty as well, so the settings never claim a table that was not stored.
  EXPECT_EQ(SettingsStore::GetLocationMasterHash(), "");
}

// The table is kept in the settings, which are written whole on every change.
TEST_F(ClientTest, ALocationTableThatInflatesBeyondAFewMegabytesIsRefusedAsDamaged) {
  constexpr qsizetype kLargest = 4 << 20;
  server.answers[kLogin] = {R"({"result": {"access_token": "t"}})"};
  // The limit is 4 MiB, or 4194304 bytes: a table of exactly that size is kept, and one byte more
  // is refused.
  for (const auto& [size, kept] : {std::pair(kLargest, true), {kLargest + 1, false}, {64 << 20, false}}) {
    SCOPED_TRACE(size);
    SettingsStore::SetLocationMaster("old");
    const QByteArray archive = ZipOf(QByteArray(size, '9'));
    // One repeated character compresses so well that even 64 MiB arrive in under 100,000 bytes.
    // The size of the download therefore tells nothing, and the limit has to apply to what comes
    // out of the archive.
    ASSERT_LT(archive.size(), 100'000);
    server.answers[kLocations] = {archive};

    EXPECT_TRUE(Await(Api().Login()));
    // A refused table leaves `old` in place, which is 3 characters long.
    EXPECT_EQ(SettingsStore::GetLocationMaster().size(), kept ? size : 3);
    EXPECT_EQ(SettingsStore::GetLocationMasterHash(), kept ? Md5Hex(archive) : "");
    // The first round stores a hash. Left there, it would fail the later rounds, which expect
    // none.
    SettingsStore::SetLocationMasterHash("");
  }
}

TEST_F(ClientTest, OnlyAnAppNewerThanTheServerKnowsMovesToTheSecondServer) {
  // A shorter version counts as lower, so a server that knows `1.0` is behind the app while one
  // that knows `1.0.0` is not. A version that cannot be read, such as `0.9b`, keeps the app on the
  // first server.
  for (const auto& [known, second] : {std::pair("0.9.9", true), {"1.0.0", false}, {"1.0", true}, {"0.9b", false}}) {
    Main().ResetApiRequestManager();
    server.answers["/api/accounts/getAppVersion"] = {QByteArray(R"({"result": {"app_ver": ")") + known + "\"}}"};
    Await(Api().VersionCheck());
    Await(Api().VersionCheck());
    EXPECT_EQ(Api().Url(), server.Url(second ? "/api2" : "/api")) << known;
  }
  // Each of the four rounds checks twice but asks the server once: the answer is kept until the
  // request manager is reset.
  EXPECT_EQ(server.received.size(), 4u);
}

TEST_F(ClientTest, OnlyTheUsageRecordsThatWereSentAreCleared) {
  KpiLogService& usage = KpiLogService::Instance();
  const auto see = [&](int articleId) {
    usage.SetScrollViewImpressionLogs(articleId, 0, MoveType::ImageSwipe);
    usage.SaveScrollImpressionLogs();
  };
  const auto tapTo = [&](const QString& page) {
    usage.SetButtonPosition({10, 700});
    usage.AddClickLog("", page, true);
  };
  // Begins the stored log with a damaged record, which must not keep the good ones after it from
  // being sent.
  SettingsStore::SetImpressionLog(",broken,1||2|3");
  see(11);
  server.answers[kArticle] = {"", 404};
  // The failed request has carried article 11 but does not clear it, so the next request carries
  // it again.
  EXPECT_THROW(Await(AskArticle(PagingLoad())), HandledError);

  server.answers[kArticle] = {"{}"};
  const auto request = AskArticle();
  // Seen while the request is under way, after its records were taken. The success clears article
  // 11 alone, and article 12 waits for the next sending.
  see(12);
  Await(request);
  EXPECT_EQ(LastFields().size(), 12u);
  EXPECT_THAT(LastFields(), Contains(Pair("kpi_impression_article_ids[0]", "11")));

  tapTo("MyPageBookDialog");
  server.answers["/api/kpis/setImpressionLogs"] = {"{}"};
  server.answers["/api/kpis/setClickLogs"] = {"{}", 200, {{"x-standin-delay", "500"}}};
  const auto sending = KpiLogService::SendLogs();
  // Waits until the click log has reached the server. Its answer is held back for 500 ms, which
  // leaves room for a tap that this sending does not contain.
  ASSERT_TRUE(StepUntil([&] { return server.CountOf("/api/kpis/setClickLogs") == 1; }));
  tapTo("Later");
  Await(sending);
  // The impressions are sent before the clicks, so they are the last request but one.
  const HttpFields& impressions = server.received.end()[-2].fields;
  EXPECT_THAT(impressions, Contains(Pair("article_ids[0]", "12")));
  // The impressions are this request's own content and must not travel a second time as the fields
  // added to other requests.
  EXPECT_THAT(impressions, Not(Contains(Key("kpi_impression_article_ids[0]"))));
  EXPECT_THAT(LastFields(), testing::IsSupersetOf(HttpFields{{"current_pages[0]", "not-log-currentpage"},
                                                             {"current_page_contentsIds[0]", "-1"},
                                                             {"click_page_contents_categories[0]", "Book"},
                                                             {"kpi_referer", "none-referer"},
                                                             {"kpi_position", "10,100"}}));
  EXPECT_FALSE(KpiLogService::GetImpressionLogsFormData());
  // The tap made during the sending is still there, while the one that was sent has gone.
  EXPECT_THAT(KpiLogService::GetClickLogsFormData()->NextPages, ElementsAre("Later"));
}

TEST_F(ClientTest, APushTagCannotReplaceTheAppsOwnValues) {
  using enum RecommendCategories;
  // For a category the tag itself serves as the key in the settings, so a tag with one of these
  // names would overwrite the app's own value. Both states are tried, and the checks after the
  // loop show that the account, the tutorial flag, the agreement and the base option are as
  // before.
  for (const char* own : {"GuidKey", "TutorialFlagKey", "IsOrvixAgreement", "BaseNoticeOptionKey"}) {
    SettingsStore::SetNoticesOption(false, ByCategory, own);
    SettingsStore::SetNoticesOption(true, ByCategory, own);
    EXPECT_FALSE(SettingsStore::isOnNoticeOption(ByCategory, own)) << own;
  }
  SettingsStore::SetNoticesOption(true, ByCategory, "tags/7");
  EXPECT_EQ(SettingsStore::Guid(), "stored-guid");
  EXPECT_TRUE(SettingsStore::GetTutorialFlag());
  EXPECT_FALSE(SettingsStore::IsTutorialOrvixAgreement());
  EXPECT_FALSE(SettingsStore::isOnNoticeOption(Base));
  EXPECT_TRUE(SettingsStore::isOnNoticeOption(ByCategory, "tags/7"));
}

TEST_F(ClientTest, AFreshStoreHasItsDefaultsAndEachValueItsKey) {
  using enum RecommendCategories;
  const QString file = folder.filePath("fresh.json");
  // Opens a second file, because the fixture has already stored an account in the first.
  SettingsStore::Open(file);
  EXPECT_TRUE(SettingsStore::GetTutorialFlag());
  EXPECT_FALSE(SettingsStore::IsTutorialOrvixAgreement());
  EXPECT_FALSE(SettingsStore::HasAccountData());
  // With no closing date stored, a banner counts as closed a full day ago.
  EXPECT_EQ(SettingsStore::GetDaysSinceLastClosedScheduleBanner(), 1.0);
  EXPECT_EQ(SettingsStore::GetDaysSinceLastClosedCheckInBanner(), 1.0);
  EXPECT_TRUE(SettingsStore::IsNewEventId(1));
  EXPECT_TRUE(SettingsStore::IsNewFooterButton("Movie"));
  EXPECT_FALSE(SettingsStore::HasFooterButtonsOrderData());

  // An empty order is still a stored order, as the check below shows.
  SettingsStore::SetFooterButtonsOrder("");
  SettingsStore::SetNoticesOption(true, Recommend, "tags/7");
  // 3 is no category that the settings know, so neither a key nor a state may come of it.
  SettingsStore::SetNoticesOption(true, static_cast<RecommendCategories>(3), "tags/8");
  SettingsStore::SetFooterButtonNewBadge("Movie");
  // Set twice on purpose: the log must hold the name once.
  SettingsStore::SetFooterButtonNewBadge("Movie");
  SettingsStore::SetTutorialFlag(2);
  EXPECT_TRUE(SettingsStore::HasFooterButtonsOrderData());
  EXPECT_FALSE(SettingsStore::isOnNoticeOption(static_cast<RecommendCategories>(3), "tags/8"));
  EXPECT_FALSE(SettingsStore::IsNewFooterButton("Movie"));
  EXPECT_FALSE(SettingsStore::GetTutorialFlag());

  // Reads the file itself and not the store, which fixes the names of the keys. An app that
  // changed one would no longer find what it had saved. The recommendation option is kept under a
  // key of its own, not under the tag that was passed.
  const SettingsFile stored(file);
  EXPECT_EQ(stored.GetInt("RecommendNoticeOptionKey"), 1);
  EXPECT_FALSE(stored.Has("tags/7"));
  EXPECT_FALSE(stored.Has("tags/8"));
  EXPECT_EQ(stored.GetText("FooterButtonNewBadgeLog"), "Movie");
  EXPECT_EQ(stored.GetInt("TutorialFlagKey"), 2);
}

TEST_F(ClientTest, AClosingDateThatCannotBeReadCountsAsADayAgo) {
  const QString file = folder.filePath("settings.json");
  // Written by another device culture.
  SettingsFile(file).SetText("LastClosedScheduleBannerKey", "6/2/2025 12:00:00 PM");
  SettingsStore::Open(file);
  EXPECT_EQ(SettingsStore::GetDaysSinceLastClosedScheduleBanner(), 1.0);
  EXPECT_EQ(SettingsStore::GetDaysSinceLastClosedCheckInBanner(), 1.0);

  SettingsStore::SetLastClosedCheckInBanner(WallClock::Now().AddHours(-12));
  // Opened again, so that the date has to survive being written and read back. Twelve hours are
  // 0.5 days, and the tolerance of 0.01 days is about a quarter of an hour.
  SettingsStore::Open(file);
  EXPECT_NEAR(SettingsStore::GetDaysSinceLastClosedCheckInBanner(), 0.5, 0.01);
}

TEST_F(ClientTest, TheGaugeMultipliesItsDownloadsAndSparesCachedOnes) {
  server.Publish("atlas/chara_012.png", Png(Qt::red), {"ArchiveCharacter12"});
  server.Publish("TitleLogo/title01.png", Png(Qt::blue));
  for (const char* slow : {"/content/atlas/chara_012.png", "/content/TitleLogo/title01.png"}) {
    server.answers[slow].headers = {{"x-standin-delay", "4000"}};
  }
  // The catalogue comes first: the loads below look up their files in it.
  Await(AssetsLoadManager::BeginLoadAssetsAtTitle());

  const auto figure = AssetsLoadManager::LoadArchiveSprite(ArchiveAssetType::Character, "a/chara_012.png", 12);
  const auto logo = AssetsLoadManager::LoadArchiveSprite(ArchiveAssetType::TitleLogo, "logo/title01.png", 0);
  StepMs(2050);
  // After about 2 of 4 seconds each download is half done. Multiplied, 0.5 by 0.5 gives 25%, where
  // an average would show 50%.
  EXPECT_EQ(QString(LoadingService::Instance().ratioText), "25%");
  EXPECT_EQ(Await(figure).pixelColor(0, 0), Qt::red);
  EXPECT_EQ(Await(logo).pixelColor(0, 0), Qt::blue);

  const auto missing = AssetsLoadManager::LoadArchiveSprite(ArchiveAssetType::Character, "other.png", 12);
  // The files for character 12 are already here, so this call does not block taps, even though the
  // picture it names is not among them and the result is null.
  EXPECT_TRUE(TapsAreFree());
  EXPECT_TRUE(Await(missing).isNull());
}

TEST_F(ClientTest, AnAssetExistsWhenTheCatalogueListsItAndAKeyOfSeveralFilesIsReported) {
  server.Publish("ArticleTags/a.png", Png(Qt::red), {"ArticleTags"});
  server.Publish("ArticleTags/b.png", Png(Qt::blue), {"ArticleTags"});
  Await(AssetsLoadManager::BeginLoadAssetsAtTitle());
  // Capturing starts after the catalogue has loaded, so that lines logged by the loading do not
  // count.
  const LogCapture log;
  EXPECT_TRUE(AssetsLoadManager::ExistAssets2<QImage>("ArticleTags/a.png"));
  EXPECT_FALSE(AssetsLoadManager::ExistAssets2<QString>("SeriesMaster"));
  EXPECT_THAT(log.messages, testing::IsEmpty());
  // Two published files share this key. It still counts as existing, but the log tells of both,
  // while a single hit or a miss above logs nothing.
  EXPECT_TRUE(AssetsLoadManager::ExistAssets2<SpriteSet>("ArticleTags"));
  EXPECT_THAT(log.messages, ElementsAre("key = ArticleTags type = SpriteSet is Find 2 datas."));
}

TEST_F(ClientTest, AFailingDownloadIsTriedFourTimesBeforeItsDialog) {
  server.Publish("SeriesMaster", "rows");
  server.answers["/content/SeriesMaster"].status = 503;
  Await(AssetsLoadManager::BeginLoadAssetsAtTitle());
  // A caller that passes a default gets it after the failures, and no dialog opens.
  EXPECT_EQ(Await(AssetsLoadManager::LoadAssets<QString>("SeriesMaster", "default")), "default");
  EXPECT_FALSE(ErrorDialog());

  // Forgets the attempts of the first load, so that the four counted below belong to the second.
  server.received.clear();
  const auto load = AssetsLoadManager::LoadAssets<QString>("SeriesMaster");
  const auto dialog = ErrorDialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(server.CountOf("/content/SeriesMaster"), 4);
  EXPECT_TRUE(TapsAreFree());
  // The load does not finish while its dialog is open. Closing it ends the load with an empty
  // text.
  EXPECT_FALSE(load.Done());
  dialog->Close();
  EXPECT_TRUE(Await(load).isEmpty());
}

TEST_F(ClientTest, DownloadsThatFailTogetherEachOpenTheirOwnDialog) {
  for (const QString table : {"SeriesMaster", "TagMaster"}) {
    server.Publish(table, "rows");
    server.answers["/content/" + table].status = 503;
  }
  // The start screen may have dialogs of its own, which do not count here.
  const auto loadersDialogs = [] {
    auto dialogs = Children<CommonErrorDialogView>(&DialogManager::Instance());
    // Tells the loader's dialogs from others by their text.
    std::erase_if(dialogs, [](const auto& dialog) { return dialog->content->Text() != "再ログインしてください"; });
    return dialogs;
  };
  Await(AssetsLoadManager::BeginLoadAssetsAtTitle());
  const auto series = AssetsLoadManager::LoadAssets<QString>("SeriesMaster");
  const auto tags = AssetsLoadManager::LoadAssets<QString>("TagMaster");
  StepMs(500);
  const auto dialogs = loadersDialogs();
  ASSERT_EQ(dialogs.size(), 2);

  // The first one closed leads to the title, and the scene takes the other with it.
  dialogs.back()->Close();
  EXPECT_TRUE(Await(tags).isEmpty());
  StepMs(500);
  // The entry turns null once its dialog is destroyed. The series load ends as well, although
  // nobody closed its dialog, so a caller is not left waiting after the change of scene.
  EXPECT_FALSE(dialogs.front());
  EXPECT_TRUE(series.Done());
}

}  // namespace
}  // namespace korvel
