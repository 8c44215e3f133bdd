/*
 * Shows the footer's category bar, its control buttons and its popup. The popup gets its data
 * through a presenter, the controls are assembled by hand on the root canvas, and the categories
 * are given to the main scene's own footer.
 */
#include "app/main_scene_presenter.h"
#include "contracts/home.h"
#include "drive/samples.h"
#include "footer/bar/footer_controls.h"
#include "footer/popups/popup_dialog.h"
#include "home/categories_model.h"

namespace korvel::drive {
namespace {

using namespace footer;

Task<> OpenPopup(const QString& picture, OnClickType type) {
  return DialogManager::ChangeScreen<PopUpDialogPresenter>({.PopupResultData = {.img = picture, .type = type}});
}

void ShowControls() {
  const auto view = GetTemplate<FooterControlsView>().Instantiate(Main().GetRootCanvasTransform());
  const auto controls = std::make_shared<FooterControlsPresenter>();
  // The local shared_ptr ends with this function, so the view is given the presenter to hold.
  view->Keep(controls);
  controls->SetView(view);
  controls->Initialized();
  view->SetActive(true);
  controls->SetFooterHeight(view->height(), Main().GetNavigationsScale());
  // Either button removes the view; the lambdas capture the handle by value because they run after
  // this function has returned.
  controls->RegisterBackButtonClickEvent([view] { Destroy(view); });
  controls->RegisterCloseButtonClickEvent([view] { Destroy(view); });
}

void ShowManyCategories() {
  NewsCategoryGetListResultData tabs;
  for (const char* name : {"プラモデル", "イベントとキャンペーンの最新情報", "ゲーム", "アニメ", "グッズ", "ラジオ"}) {
    // The id is computed from the size before the push, so the six tabs get ids 1 to 6.
    tabs.category_tabs.push_back({.tab_id = static_cast<int>(tabs.category_tabs.size()) + 1, .name = name});
  }
  Main().SetupFooterCategory(std::make_shared<home::CategoriesModel>(tabs),
                             Main().SetNewsCategoryListAddendumData(tabs));
}

const Samples kSamples{
    {"FooterView", ShowManyCategories},
    {"FooterControlsView", ShowControls},
    {"PopUpDialogView", [] { return OpenPopup("pictures/poster/4/720x900.jpg", OnClickType::OpenHome); }},
    {"PopUpDialogView/bare", [] { return OpenPopup({}, static_cast<OnClickType>(-1)); }},
};

}  // namespace
}  // namespace korvel::drive
