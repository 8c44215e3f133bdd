#pragma once

#include "checkin/collection/souvenir_rows.h"
#include "contracts/checkin.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/scroll/snap_scroll_views.h"
#include "framework/services/help/help_button.h"
#include "framework/shared/latest.h"
#include "platform/ui/label_button.h"

namespace korvel::checkin {

// "03 / 12" under a caption, over a bar.
class SpotCounterView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_VALUE(int, paddingAmount, 2)
  VIEW_STATE(QString, caption, {})
  VIEW_STATE(QString, acquiredAmount, {})
  VIEW_STATE(QString, totalAmount, {})
  VIEW_STATE(qreal, progress, 0)

 public:
  using Node::Node;

  void Show(qint64 acquired, qint64 total);
};

class AllSouvenirDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(LabelButton, leftButton)
  TEMPLATE_FIELD(LabelButton, rightButton)
  TEMPLATE_FIELD(SpotCounterView, regionalCounter)
  TEMPLATE_FIELD(SpotCounterView, overallCounter)
  // The limited-time page has a heading in place of the regional counter.
  VIEW_STATE(bool, isLimitedPage, false)
  // Its content holds five `SouvenirListView`s, of which the middle one is in view.
  TEMPLATE_FIELD(InfiniteSnapScroll, baseSnapScroll)

 public:
  void Initialized() override;

  // The title, the arrows and the regional counter.
  void ChangeTab(const RegionRing& ring);
  // Slides a blank page in.
  void MoveStrip(bool isRight);
  void ShowGroups(const SouvenirPrefecturalGroups& groups) { PageInView()->Show(groups); }

  Event<Spot> OnOpenDetailDialogEvent;
  Event<QString> OnOpenPrefectureMyMapEvent;

 private:
  std::vector<Ref<SouvenirListView>> Pages() const { return Children<SouvenirListView>(baseSnapScroll->content); }
  Ref<SouvenirListView> PageInView() const;
  void ClearOtherPages();
};

// The spots of one region at a time. Every turn of the ring fetches its page anew.
class AllSouvenirPresenter : public DialogBasePresenter<AllSouvenirDialogView, SouvenirAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void InitDialog();
  void Turn(int steps);
  Task<> ReloadCurrentRegion();
  void LoadCurrentArea(const SouvenirCheckInAreaDetailResultData& detail);
  void LoadLimitedArea(const SouvenirCheckInLimitedAreaDetailResultData& detail);
  void OpenDetailDialog(const Spot& spot);
  Task<> OpenPrefectureMyMap(QString url);

  RegionRing ring_;
  Latest loading_;
};

}  // namespace korvel::checkin
