#pragma once

#include <limits>

#include "api/records/missions.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/label.h"

namespace korvel::mypage {

// The lowest rank left and the highest reached since the last effect.
struct RankUpEffectAddendum : IAddendum {
  int before_Rank = std::numeric_limits<int>::max();
  int before_RankPoint = 0;
  QString before_RankName;
  int after_Rank = 0;
  int after_RankPoint = 0;
  QString after_RankName;
};

// How one class of ranks looks.
class RankTabelData : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The first rank above the class.
  TEMPLATE_VALUE(int, nextRank, -1)
  // The address of the effect that plays when a rank of this class is reached.
  TEMPLATE_VALUE(QString, effectAssetName, "RankUpChildEffectView")
  TEMPLATE_VALUE(QColor, badgeColor, Qt::gray)
  TEMPLATE_VALUE(QColor, numberColor, Qt::white)
  TEMPLATE_VALUE(bool, isGoldNumber, false)
  TEMPLATE_VALUE(bool, isNoNumber, false)
};

// A class's badge with a rank's number on it.
class RankUpChildNumberView : public Node {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(QString, digits, {})
  VIEW_STATE(QColor, badgeColor, Qt::gray)
  VIEW_STATE(QColor, numberColor, Qt::white)
  VIEW_STATE(bool, isGoldNumber, false)

 public:
  // At most the last three digits of `rank` are shown.
  void SetRank(int rank, const RankTabelData& rankClass);
};

// The root of an effect, in which the old badge turns into the new one.
class RankUpChildEffectView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(RankUpChildNumberView, badgeBefore)
  TEMPLATE_FIELD(RankUpChildNumberView, badgeAfter)
};

class RankUpEffectDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, closeButton)
  TEMPLATE_FIELD(QQuickItem, parentEffectTransform)
  // The message for two ranks of the same class.
  TEMPLATE_FIELD(QQuickItem, objMessageClassUp)
  TEMPLATE_FIELD(Label, textClassUpBefore)
  TEMPLATE_FIELD(Label, textClassUpAfter)
  // The message for a new class.
  TEMPLATE_FIELD(QQuickItem, objMessageRankUp)
  TEMPLATE_FIELD(Label, textRankUp1)
  // In ascending order.
  TEMPLATE_LIST(RankTabelData, rankTabel)
  // In seconds. The dialog can be closed before that.
  TEMPLATE_VALUE(qreal, waitMessageTime, 3.5)
  VIEW_STATE(bool, isFinish, false)

 public:
  void Initialized() override;
  // Ends once the effect has started. A rank that is in no class plays none.
  Task<> PlayRankUpEffect(RankUpEffectAddendum model);

 private:
  Ref<RankTabelData> ClassOf(int rank) const;
  void ShowMessage(const RankUpEffectAddendum& model, bool isSameClass);
  Task<> FinishLater();
};

// Gathers rank-ups as answers report them, for a screen that shows the rank to play later.
class RankUpEffectDialogPresenter : public DialogBasePresenter<RankUpEffectDialogView, RankUpEffectAddendum> {
 public:
  // Only an instant clear counts.
  static void SetData(const ClearMissionsRequestData& clearMission);
  static void SetData(const HomesGetAllMissionRewardsResultData& result);
  static void SetData(const AchievedReward& reward);
  static bool IsReadyRankUp() { return model.before_Rank < model.after_Rank; }
  // Ends once the effect has started.
  static Task<> StartRankUpEffect();

  Task<> Initialized() override;

  static inline RankUpEffectAddendum model;
  // Lowered by `StartRankUpEffect`, and raised when its dialog is gone.
  static inline bool EndAnimation = false;

 private:
  void SetBackKey() override { view->PushBackKey(view->closeButton, true); }
};

}  // namespace korvel::mypage
