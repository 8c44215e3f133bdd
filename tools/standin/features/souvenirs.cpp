#include <algorithm>

#include "standin/friends.h"
#include "standin/spots.h"

namespace korvel::standin {
namespace {

constexpr size_t kMostInOnePresent = 5;

Json Presentables(Call& call) {
  Json souvenirs = Json::array();
  for (const Spot& spot : Spots()) {
    if (Holding(call, spot)["present_num"] > 0) souvenirs.push_back(SouvenirRecord(call, spot));
  }
  return {{"souvenirs", souvenirs}};
}

Json SendPresents(Call& call) {
  const std::vector<int> ids = call.Ints("souvenir_ids");
  const std::string friendId = call.Text("display_id");
  const auto isShort = [&](int id) { return Holding(call, FindSpot(id))["present_num"] < std::ranges::count(ids, id); };
  if (ids.empty() || ids.size() > kMostInOnePresent || !AreFriends(call, friendId) ||
      std::ranges::any_of(ids, isShort)) {
    throw Refusal{100};
  }

  const Json& receiver = FindUser(friendId);
  for (const int id : ids) {
    Json& held = Holding(call, FindSpot(id))["present_num"];
    held = held.get<int>() - 1;
    AddSouvenirLog(call, SouvenirLogType::Sent, FindSpot(id), receiver[receiver["name"] == "" ? "pseudonym" : "name"]);
  }
  call.Report("send_present");
  return {{"message", "おみやげを贈りました。"}};
}

Json Logs(Call& call) {
  const Json& logs = SouvenirLogs(call);
  const auto total = [&logs](SouvenirLogType type) {
    return std::ranges::count_if(logs, [type](const Json& log) { return log["type"] == type; });
  };
  const int page = call.Int("page", 1);
  const int pageSize = call.Int("count", Setting("souvenir_logs_per_page"));
  return {{"logs", PageOf(logs, page, pageSize)},
          {"total_checkin_count", total(SouvenirLogType::CheckIn)},
          {"send_present_count", total(SouvenirLogType::Sent)},
          {"receive_present_count", total(SouvenirLogType::Received)},
          {"page", page},
          {"max", PageCount(logs, pageSize)}};
}

const Feature kSouvenirs([] {
  Switch("souvenir_logs_per_page", 20);
  Api("/souvenirs/getPresentables", Presentables);
  Api("/souvenirs/sendPresents", SendPresents);
  Api("/souvenirs/getLogs", Logs);
});

}  // namespace
}  // namespace korvel::standin
