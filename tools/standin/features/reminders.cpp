#include "standin/articles.h"

namespace korvel::standin {
namespace {

// The first is the recommend tag; ids count from 1.
const std::string kPushTopics[] = {"おすすめ記事", "アニメ・映像", "プラモデル・グッズ", "イベント",
                                   "ゲーム・コミック"};

void SetMember(Json& ids, int id, const Call& call) {
  const std::string state = call.Text("state");
  if (state != "on" && state != "off") throw Refusal{100};
  Remove(ids, id);
  if (state == "on") ids.push_back(id);
}

// The settings' answers are a bare message.
Json Done() { return "設定を保存しました。"; }

Json& PushState(const Call& call) { return call.Mine("push_state", true); }
Json& ChosenTopics(const Call& call) { return call.Mine("push_topics", Json::array({1, 2, 4})); }
Json& RemindedTags(const Call& call) { return call.Mine("remind_tags"); }
Json& Schedules(const Call& call) { return call.Mine("remind_schedules"); }

Json RecommendTags(Call& call) {
  Json tags = Generate(std::size(kPushTopics), [&call](int id) -> Json {
    return {{"id", id},
            {"word", kPushTopics[id - 1]},
            {"gp_tag_id", Fill("topic/{}", id)},
            {"is_recommend", Contains(ChosenTopics(call), id)}};
  });
  const Json recommend = tags[0];
  tags.erase(0);
  // Without one the tag is blank, which the notice settings show as none.
  return {{"recommend_tag", Setting("recommend_tag") ? recommend : Blank(recommend)}, {"tags", tags}};
}

Json RemindTag(const Json& tag) {
  return {{"id", tag["tag_id"]}, {"word", tag["word"]}, {"gp_tag_id", Fill("remind/{}", tag["tag_id"])}};
}

Json RemindTags(Call& call) {
  Json tags = Json::array();
  for (const Json& id : RemindedTags(call)) tags.push_back(RemindTag(*FindBy(ArticleTags(), "tag_id", id)));
  return {{"remind_tags", tags}};
}

void AddTagDetails(Call& call, Json& result) {
  Json& details = result["article"]["tag_details"] = Json::array();
  const Json article = Article(call, ArticleId(call));
  for (const Json& word : article["tags"]) {
    if (const Json* tag = FindBy(ArticleTags(), "word", word)) {
      Json detail = RemindTag(*tag);
      detail["is_recommend"] = false;  // An article's own tags are no recommendation.
      details.push_back(detail);
    }
  }
}

Json ScheduleFields(const Call& call) {
  if (call.Text("message").empty()) throw Refusal{100};
  return {{"message", call.Text("message")}, {"reminderDate", DateText(ParseDate(call.Text("reminder_date")))}};
}

Json AddSchedule(Call& call) {
  Json schedule = ScheduleFields(call);
  schedule.update({{"scheduleId", Schedules(call).size() + 1}, {"articleId", ArticleId(call)}, {"enabled", true}});
  Schedules(call).push_back(schedule);
  return {{"schedule", schedule}};
}

Json UpdateSchedule(const Call& call, const Json& fields) {
  Json* schedule = FindBy(Schedules(call), "scheduleId", call.Int("schedule_id"));
  if (!schedule) throw Refusal{100, {{"message", "リマインダーが見つかりません。"}}};
  schedule->update(fields);
  return {{"schedule", *schedule}};
}

const Feature kPush([] {
  Switch("recommend_tag", true);
  OnSet("push_state", [](const std::string& value) {
    for (Json& account : Accounts()) PushState({.account = &account}) = value == "on";
  });
  Api("/users/getPushState", [](Call& call) -> Json { return {{"is_on", PushState(call)}}; });
  Api("/users/setPushState", [](Call& call) {
    PushState(call) = call.Int("is_on") != 0;
    return Done();
  });
  Api("/users/getRecommendTags", RecommendTags);
  // Makes the activity page public or private, and answers with the tags, as the call above does.
  Api("/users/setOpenActivity", [](Call& call) {
    call.User()["is_open_activity"] = call.Int("is_open") != 0;
    return RecommendTags(call);
  });
  Api("/users/setRecommendTag", [](Call& call) {
    SetMember(ChosenTopics(call), call.Int("tag_id"), call);
    return Done();
  });
});

const Feature kReminders([] {
  Amend("/homes/getArticle", AddTagDetails);
  Api("/users/getRemindTags", RemindTags);
  Api("/users/setRemindTag", [](Call& call) {
    if (!FindBy(ArticleTags(), "tag_id", call.Int("tag_id"))) throw Refusal{100};
    SetMember(RemindedTags(call), call.Int("tag_id"), call);
    return Done();
  });
  Api("/users/getRemindSchedules", [](Call& call) -> Json { return {{"schedules", Schedules(call)}}; });
  Api("/users/addRemindSchedule", AddSchedule);
  Api("/users/changeRemindSchedule", [](Call& call) { return UpdateSchedule(call, ScheduleFields(call)); });
  Api("/users/enabledRemindSchedule",
      [](Call& call) { return UpdateSchedule(call, {{"enabled", call.Int("is_on") != 0}}); });
});

}  // namespace
}  // namespace korvel::standin
