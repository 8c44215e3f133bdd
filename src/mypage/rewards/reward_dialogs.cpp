/*
 * Reduces the answer to a reward claim to one sum and shows that sum in one of two layouts.
 * `Present` gets the totals from `RewardSum::Of` and passes them to the `Show` of the concrete
 * view. One layout joins the kinds that were won into a single text, the other has a fixed line
 * for each kind.
 */
#include "mypage/rewards/reward_dialogs.h"

#include "framework/services/url_texture_cache_service.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {
namespace {

constexpr auto kBadgesKey = "MissionRewardReceivedFormat-Badges";
constexpr auto kAwardsKey = "MissionRewardReceivedFormat-Awards";
constexpr auto kPointsKey = "MissionRewardReceivedFormat-GamePoint";

}  // namespace

void MissionInfoDialogView::SetPoints(int amount) { points_Text->SetText(GetText("MissionRewardDescription", amount)); }

Task<> MissionInfoDialogPresneter::Initialized() {
  view->SetTitle(addendum->title);
  view->SetContent(addendum->content);
  view->SetPoints(addendum->points);
  co_return;
}

// One lambda serves both kinds of answer, so a single claim is summed like a batch of one.
// Missions with 100 and 50 points and a badge each give 150 points and two badges. An answer
// without rewards gives a sum of zeros, which is not the same as nullopt.
std::optional<RewardSum> RewardSum::Of(const MissionRewardReceivedDialogAddendum& addendum) {
  RewardSum sum;
  const auto add = [&sum](const auto& reward) {
    sum.badges.insert(sum.badges.end(), reward.badges.begin(), reward.badges.end());
    sum.awards += std::ssize(reward.awards);
    sum.points += reward.point;
  };
  if (addendum.responseMultiple) {
    std::ranges::for_each(addendum.responseMultiple->result.missions, add);
  } else if (addendum.response) {
    add(addendum.response->result.get_reward);
  } else {
    return std::nullopt;
  }
  return sum;
}

void RewardDialogView::Present(const MissionRewardReceivedDialogAddendum& addendum) {
  const auto sum = RewardSum::Of(addendum);
  // Returns before the subscription below, so `afterCloseAction` is not attached when there is
  // nothing to show.
  if (!sum) return Close(true);
  Show(*sum);
  OnClose.Subscribe(this, addendum.afterCloseAction);
}

void MissionRewardReceivedDialogView::Show(const RewardSum& sum) {
  QStringList lines;
  const auto addLine = [&lines](const Ref<Item>& icon, const char* key, qint64 amount) {
    icon->setVisible(amount > 0);
    if (amount > 0) lines.append(GetText(key, amount));
  };
  addLine(rewardBadge, kBadgesKey, std::ssize(sum.badges));
  addLine(rewardAward, kAwardsKey, sum.awards);
  addLine(rewardGamePoint, kPointsKey, sum.points);
  // A single line runs on into the closing words.
  content->SetText(lines.join('\n') + (lines.size() > 1 ? "\n" : "") + GetText("MissionRewardReceivedFormat-Common"));
  // The picture stands for one particular badge, so it is shown for exactly one. With none or
  // several, `front()` is not touched.
  rewardBadgeIconImage->setVisible(sum.badges.size() == 1);
  if (sum.badges.size() == 1) ShowServerPicture(rewardBadgeIconImage, sum.badges.front().url);
}

void MissionRewardBatchReceivedDialogView::Show(const RewardSum& sum) {
  const auto setLine = [](const Ref<Label>& text, const char* key, qint64 amount) {
    text->parentItem()->setVisible(amount > 0);
    text->SetText(GetText(key, amount));
  };
  setLine(badgeAmountText, kBadgesKey, std::ssize(sum.badges));
  setLine(packAmountText, kAwardsKey, sum.awards);
  setLine(pointsText, kPointsKey, sum.points);
}

}  // namespace korvel::mypage
