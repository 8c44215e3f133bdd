#pragma once

#include "checkin/presents/souvenir_icon_view.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"

namespace korvel::checkin {

struct SouvenirPresentAddendum : IAddendum {
  SouvenirPresentRequestData reqData;
  Ref<Item> topTransform;
};

class SouvenirCheckInPresentDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(QQuickItem, iconGrid)
  TEMPLATE_ROW(SouvenirIconView, iconTemplate)
  TEMPLATE_FIELD(QQuickItem, listIsEmpty)
  TEMPLATE_FIELD(SouvenirTooltipView, tooltip)
  TEMPLATE_FIELD(Button, presentButton)
  TEMPLATE_VALUE(int, maxSelectSouvenirCount, 5)
  VIEW_STATE(int, selectedCount, 0)

 public:
  using Icon = Ref<SouvenirIconView>;

  // Makes the icons anew, with none selected.
  void InitSouvenirBlocks(const std::vector<Souvenirs>& souvenirs, const std::function<void(Icon)>& onClick);
  // Numbers the selected icons in that order, and dims the others while no more can be selected.
  void ShowSelection(const std::vector<Icon>& selected);

 private:
  std::vector<Icon> souvenirAllInstances_;
};

// Lets the user pick the souvenirs of a present.
class SouvenirCheckInPresentDialogPresenter
    : public DialogBasePresenter<SouvenirCheckInPresentDialogView, SouvenirPresentAddendum> {
 public:
  static Task<SouvenirPresentAddendum> FetchPresentList();

  Task<> Initialized() override;

 private:
  void ShowSouvenirs();
  Task<> ReloadView();
  void OnClickSouvenirBlock(const Ref<SouvenirIconView>& icon);
  void OpenFriendList();

  std::vector<Ref<SouvenirIconView>> selectedIDs_;
};

}  // namespace korvel::checkin
