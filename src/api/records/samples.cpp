// Records that stand in for an answer of the server.

#include "api/records/accounts.h"
#include "api/records/homes.h"
#include "api/records/items.h"
#include "api/records/notices.h"
#include "api/records/questionnaire.h"
#include "api/records/tools.h"
#include "api/records/users.h"

namespace korvel::api {
namespace {

constexpr auto kToken = "token";
constexpr int kOpensThread = 10001;

template <class Tag>
Tag SampleTag(int id) {
  return {.id = id, .word = Format("test_reminder_{0}", id), .gp_tag_id = Format("gp_tag_id_reminder_{0}", id)};
}

ToolCampaign SampleCampaign(int id) {
  const DateTime start = DateTime(2021, 10, 1).AddMonths(id);
  const auto monthsLater = [&](int months) { return start.AddMonths(months).ToString("yyyy-MM-ddTHH:mm:sszzz"); };
  return {.campaign_id = id,
          .start_date = monthsLater(0),
          .end_date = monthsLater(1),
          .close_date = monthsLater(2),
          .name = Format("サンプルキャンペーン{0}", id),
          .img_path = "sample.png",
          .positions = {{.name = "サンプル会場", .category = 1}}};
}

std::shared_ptr<AnnouncementData> Unread(int id, int type, const QString& title, const QString& created) {
  return std::make_shared<AnnouncementData>(
      AnnouncementData{.id = id, .title = title, .type = type, .is_new = true, .created = created});
}

}  // namespace

RecommendTagData RecommendTagData::Sample(int id) { return SampleTag<RecommendTagData>(id); }

RemindTagData RemindTagData::Sample(int id) { return SampleTag<RemindTagData>(id); }

AccountsLoginResultData AccountsLoginResultData::Sample() {
  return {.guid = "guid", .access_token = kToken, .is_tutorial = true, .under_app_ver = "0.0.1", .app_ver = "1.0.0"};
}

AccountsQUOVRegisterResultData AccountsQUOVRegisterResultData::Sample() { return {.access_token = kToken}; }

AccountsRefreshTokenResultData AccountsRefreshTokenResultData::Sample() { return {.access_token = kToken}; }

TutorialsAgreementResultData TutorialsAgreementResultData::Sample() { return {"https://korvel.example/agreement"}; }

HomesArticleDetailsResultData HomesArticleDetailsResultData::Sample() {
  return {std::make_shared<HomesArticleDetails>(HomesArticleDetails{.title = "サンプル記事",
                                                                    .body = "これはサンプル記事の本文です。",
                                                                    .url = "https://korvel.example/articles/1",
                                                                    .site_name = "コルヴェル編集部",
                                                                    .published_date = "2021/11/08"})};
}

StartQuestionnaireResultData StartQuestionnaireResultData::Sample() {
  return {.questionary = {.text = "This is just a sample question.",
                          .items = {{1, "Test Choice 1"}, {2, "Test Choice 2"}}}};
}

StoresGetProductListResultData StoresGetProductListResultData::Sample() {
  return {.product_list = {{.id = 1,
                            .name = "test01",
                            .product_code = "android_item1",
                            .price = 120,
                            .paid_coin = 120,
                            .free_coin = 120,
                            .can_purchase = true}}};
}

ToolCampaignsResultData ToolCampaignsResultData::Sample() {
  return {.campaigns = {SampleCampaign(1), SampleCampaign(2), SampleCampaign(3)}};
}

ToolCheckInInfoResultData ToolCheckInInfoResultData::Sample() {
  ToolCampaign campaign = SampleCampaign(1);
  campaign.check_ins = {{.check_in_id = 1, .geo_area_name = "サンプル会場", .condition_num = 1, .item_num = 100}};
  return {campaign};
}

UsersGetUserInfoResultData UsersGetUserInfoResultData::Sample() {
  return {std::make_shared<UserModel>(UserModel{.display_id = "mock_display_id",
                                                .name = "mock_name",
                                                .rank_id = 1,
                                                .now_rank_point = 50,
                                                .next_rank_point = 100,
                                                .paid_coin = 10000,
                                                .free_coin = 20000,
                                                .dwex_point = 1000,
                                                .app_ver = "1.0.0"})};
}

LinkedServicesResultData LinkedServicesResultData::Sample() {
  return {.linkedServices = {{"Site A", true}, {"Site B", true}, {"Site C", false}}};
}

MyActivityGetLogsResultData MyActivityGetLogsResultData::Sample() {
  return {.activityLogs = {{"Test A", "2021/11/08"}, {"Test B", "2021/10/07"}, {"Test C", "2021/09/06"}}};
}

std::vector<std::shared_ptr<AnnouncementData>> HomesGetInfosRequestData::MakeMockMails() {
  constexpr auto kCreated = "2020/11/10 11:12";
  std::vector mails = {Unread(101, kOpensThread, "Test open conversation with management", kCreated),
                       Unread(102, 5, "Test go to check in top", kCreated),
                       Unread(103, 10002, "Test going to user profile", kCreated)};
  mails.back()->display_id = "mock_display_id";
  for (int id = 104; id <= 110; ++id) {
    mails.push_back(Unread(id, kOpensThread, "Test another conversation with management", "2020/11/10 11:13"));
  }
  return mails;
}

std::vector<std::shared_ptr<AnnouncementData>> HomesGetInfosRequestData::MakeMockThreads() {
  std::vector<std::shared_ptr<AnnouncementData>> threads;
  for (int number = 1; number <= 4; ++number) {
    threads.push_back(Unread(200 + number, kOpensThread, Format("Thread {0}", number), "2021/11/11 11:11"));
  }
  return threads;
}

}  // namespace korvel::api
