/*
 * Collects rank changes from several kinds of answers and plays one effect for them together. Each
 * SetData passes its ranks to Gather, which widens the range in the static model, and
 * StartRankUpEffect opens the dialog with that model. The view picks an effect by the class of the
 * new rank, shows a message and marks itself finished after a delay. Once the effect is set up,
 * the model's start is moved to its end, so that later changes count from there.
 */
#include "mypage/rank/rank_up_dialog.h"

#include "contracts/mypage.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {
namespace {

struct RankState {
  int id;
  int point;
  QString name;
};

// Keeps the lowest start and the highest end: 3 to 4 followed by 4 to 6 leaves 3 to 6. An id of 0
// on either side drops the whole record.
void Gather(const RankState& before, const RankState& after) {
  if (before.id == 0 || after.id == 0) return;
  RankUpEffectAddendum& model = RankUpEffectDialogPresenter::model;
  // Equal ids are taken too. After an effect that ended at 6 the model starts at 6, and a change
  // from 6 to 7 must still bring in its own points and name.
  if (model.before_Rank >= before.id) {
    std::tie(model.before_Rank, model.before_RankPoint, model.before_RankName) =
        std::tie(before.id, before.point, before.name);
  }
  if (model.after_Rank < after.id) {
    std::tie(model.after_Rank, model.after_RankPoint, model.after_RankName) =
        std::tie(after.id, after.point, after.name);
  }
}

template <class Record>
void Gather(const Record& record) {
  Gather({record.before_rank_id, record.before_rank_point, record.before_rank_name},
         {record.after_rank_id, record.after_rank_point, record.after_rank_name});
}

}  // namespace

void SetRankUpEffectData(const ClearMissionsRequestData& clearMission) {
  // Passes through SetData, so a mission that is not instant is ignored here as well.
  RankUpEffectDialogPresenter::SetData(clearMission);
}

void ClearRankUpEffectData() { RankUpEffectDialogPresenter::model = {}; }

void RankUpChildNumberView::SetRank(int rank, const RankTabelData& rankClass) {
  // A gold number is shown even when the class is marked as having none. Ranks below 1 show no
  // digits, and only the last three are kept, so 1234 becomes "234".
  const bool hasNumber = rank > 0 && (rankClass.isGoldNumber || !rankClass.isNoNumber);
  digits = hasNumber ? ToText(rank).right(3) : QString();
  badgeColor = rankClass.badgeColor;
  numberColor = rankClass.numberColor;
  isGoldNumber = rankClass.isGoldNumber;
}

void RankUpEffectDialogView::Initialized() {
  objMessageClassUp->setVisible(false);
  objMessageRankUp->setVisible(false);
  RegisterClickListener(closeButton, this, &DialogBaseView::Close, true);
}

Ref<RankTabelData> RankUpEffectDialogView::ClassOf(int rank) const {
  // Takes the first class whose nextRank lies above the rank, so the table must be in ascending
  // order. With limits 10 and 20, rank 9 falls in the first class, 10 in the second, and 20 in
  // none, which gives null.
  const auto found = std::ranges::find_if(rankTabel, [rank](const auto& entry) { return entry->nextRank > rank; });
  return found == rankTabel.end() ? nullptr : *found;
}

// The model is taken by value, so changes to the static one during the loading do not reach this
// effect.
Task<> RankUpEffectDialogView::PlayRankUpEffect(RankUpEffectAddendum model) {
  const auto before = ClassOf(model.before_Rank);
  const auto after = ClassOf(model.after_Rank);
  if (!before || !after) {
    // Without both classes there is nothing to play, so the view counts as finished at once.
    isFinish = true;
    co_return;
  }
  const auto effectTemplate = co_await LoadTemplate<RankUpChildEffectView>(after->effectAssetName);
  const auto effect = effectTemplate.Instantiate(parentEffectTransform);
  effect->badgeBefore->SetRank(model.before_Rank, *before);
  effect->badgeAfter->SetRank(model.after_Rank, *after);
  ShowMessage(model, before == after);
  // Not awaited: this method returns while the message is still showing, and isFinish follows
  // later.
  FinishLater();
}

void RankUpEffectDialogView::ShowMessage(const RankUpEffectAddendum& model, bool isSameClass) {
  textClassUpBefore->SetText(ToText(model.before_Rank));
  textClassUpAfter->SetText(ToText(model.after_Rank));
  textRankUp1->SetText(GetText("RankUpMessage-1", model.before_RankName, model.after_RankName));
  objMessageClassUp->setVisible(isSameClass);
  objMessageRankUp->setVisible(!isSameClass);
}

Task<> RankUpEffectDialogView::FinishLater() {
  // waitMessageTime is in seconds, the delay in milliseconds.
  co_await Delay(this, waitMessageTime * 1000);
  isFinish = true;
}

void RankUpEffectDialogPresenter::SetData(const ClearMissionsRequestData& clearMission) {
  if (clearMission.is_instant) Gather(clearMission);
}

void RankUpEffectDialogPresenter::SetData(const HomesGetAllMissionRewardsResultData& result) { Gather(result); }

void RankUpEffectDialogPresenter::SetData(const AchievedReward& reward) {
  Gather({reward.beforeRankId, reward.beforeRankPoint, reward.beforeRankName},
         {reward.afterRankId, reward.afterRankPoint, reward.afterRankName});
}

Task<> RankUpEffectDialogPresenter::StartRankUpEffect() {
  EndAnimation = false;
  const auto presenter = std::make_shared<RankUpEffectDialogPresenter>();
  co_await DialogManager::ChangeScreen(presenter, model);
  // If no view came up, no destroy event will follow to set the flag, so it is set here.
  if (!presenter->view) EndAnimation = true;
}

Task<> RankUpEffectDialogPresenter::Initialized() {
  view->OnDestroyEvent.Subscribe(view, [] { EndAnimation = true; });
  co_await view->PlayRankUpEffect(*addendum);
  // Changes the static model and not the addendum: after 3 to 6 it stands at 6 to 6.
  model.before_Rank = model.after_Rank;
}

}  // namespace korvel::mypage
