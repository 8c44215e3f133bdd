/*
 * Declares a dialog that shows a mission's title, content and points, and two dialogs that report
 * what a claim brought. Those two share an addendum, a base view and a presenter template: the
 * presenter hands the addendum to `Present`, which turns it into a `RewardSum` and calls the
 * view's own `Show`. A further layout therefore needs a view that overrides `Show` and a presenter
 * derived from the template.
 */
#pragma once

#include "api/records/missions.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace korvel::mypage {

class MissionInfoDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, closeButton)
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, content)
  TEMPLATE_FIELD(Label, points_Text)

 public:
  void SetTitle(const QString& text) { title->SetText(text); }
  void SetContent(const QString& text) { content->SetText(text); }
  void SetPoints(int amount);
};

class MissionInfoDialogPresneter : public DialogBasePresenter<MissionInfoDialogView, CommonDialogAddendum> {
 public:
  Task<> Initialized() override;
};

// `responseMultiple` counts when both are set. With neither, the dialog closes at once.
struct MissionRewardReceivedDialogAddendum : IAddendum {
  std::optional<HomesGetMissionRewardRequestData> response;
  std::optional<HomesGetAllMissionRewardsRequestData> responseMultiple;
  Action afterCloseAction;
};

// All that a claim has brought.
struct RewardSum {
  static std::optional<RewardSum> Of(const MissionRewardReceivedDialogAddendum& addendum);

  // The badges themselves are kept and not just counted, because a lone badge is shown with the
  // picture from its url.
  std::vector<RewardBadge> badges;
  // 64 bits wide, like the points, as both add up over the missions of a batch.
  qint64 awards = 0;
  qint64 points = 0;
};

// Closes by its button or by a tap beside it.
class RewardDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(Button, closeButton)
  TEMPLATE_FIELD(Button, backgroundFilter)

 public:
  void Initialized() override { CloseOnClick(backgroundFilter); }
  void Present(const MissionRewardReceivedDialogAddendum& addendum);

 protected:
  // `Present` calls this once a sum exists, so an override need not handle a missing answer. Any
  // amount in the sum may still be zero.
  virtual void Show(const RewardSum& sum) = 0;
};

class MissionRewardReceivedDialogView : public RewardDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, rewardBadge)
  TEMPLATE_FIELD(QQuickItem, rewardAward)
  TEMPLATE_FIELD(QQuickItem, rewardGamePoint)
  TEMPLATE_FIELD(Picture, rewardBadgeIconImage)
  TEMPLATE_FIELD(Label, content)

 protected:
  void Show(const RewardSum& sum) override;
};

class MissionRewardBatchReceivedDialogView : public RewardDialogView {
  Q_OBJECT
  QML_ELEMENT
  // Each is hidden together with its parent, which is its line.
  TEMPLATE_FIELD(Label, pointsText)
  TEMPLATE_FIELD(Label, badgeAmountText)
  TEMPLATE_FIELD(Label, packAmountText)

 protected:
  void Show(const RewardSum& sum) override;
};

template <class TView>
class RewardDialogPresenter : public DialogBasePresenter<TView, MissionRewardReceivedDialogAddendum> {
 public:
  Task<> Initialized() override {
    // The base class depends on `TView`, so `view` and `addendum` are found only through `this->`.
    this->view->Present(*this->addendum);
    return Completed();
  }
};

// Both presenters take the same addendum, so the type that is opened decides the layout.
class MissionRewardReceivedDialogPresenter : public RewardDialogPresenter<MissionRewardReceivedDialogView> {};
class MissionRewardBatchReceivedDialogPresenter : public RewardDialogPresenter<MissionRewardBatchReceivedDialogView> {};

}  // namespace korvel::mypage
