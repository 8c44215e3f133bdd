#pragma once

#include "checkin/collection/souvenir_rows.h"
#include "contracts/checkin.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/scroll/snap_scroll_views.h"
#include "framework/services/help/help_button.h"
#include "platform/ui/label_button.h"

namespace korvel::checkin {

class SouvenirMemoryDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(BaseSnapScrollView, souvenirSnapScroll)
  // The spots without any date, and the others.
  TEMPLATE_FIELD(SouvenirListView, souvenirScroll)
  TEMPLATE_FIELD(SouvenirListView, limitedSouvenirScroll)
  TEMPLATE_FIELD(LabelButton, toAllSouvenirButton)
  TEMPLATE_FIELD(LabelButton, toLimitedSouvenirsButton)

 public:
  enum Pages { ClosedSpot, LimitOver };

  // A page without spots has no tab.
  void InitDialog(const SouvenirAddendum& addendum);

  Event<Spot> OnOpenDetailDialogEvent;

 private:
  void FillPage(const Ref<SouvenirListView>& page, const Ref<LabelButton>& tab, const std::vector<Spot>& spots);
};

// The spots that can no longer be visited.
class SouvenirMemoryPresenter : public DialogBasePresenter<SouvenirMemoryDialogView, SouvenirAddendum> {
 public:
  static Task<SouvenirAddendum> FetchMemoryData();

  Task<> Initialized() override;

 private:
  void OpenDetailDialog(const Spot& spot) const;
};

class SouvenirLimitedTimeBlock : public SouvenirRowView {
  Q_OBJECT
  QML_ELEMENT

 public:
  void SetupView(const SouvenirAreaDetail& spot);
};

class SouvenirLimitedTimeGroupView : public Node {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(QString, title, {})
  TEMPLATE_FIELD(QQuickItem, content)
  TEMPLATE_ROW(SouvenirLimitedTimeBlock, blockTemplate)

 public:
  using Node::Node;

  void InitGroup(const SouvenirGroup& group);
};

class SouvenirLimitedTimeView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, groupList)
  TEMPLATE_ROW(SouvenirLimitedTimeGroupView, groupTemplate)
  TEMPLATE_FIELD(QQuickItem, noSouvenirs)

 public:
  void InitDialog();
};

// A mock-up of a list of limited-time spots, with made-up rows. No screen leads to it.
class SouvenirLimitedTimePresenter : public DialogBasePresenter<SouvenirLimitedTimeView, SouvenirAddendum> {
 public:
  Task<> Initialized() override;
};

}  // namespace korvel::checkin
