/*
 * Turns calls on the main presenter into calls on the footer presenter and the main view, so that
 * features need to know neither. Most functions pass their arguments straight through; a few add
 * what the presenter knows, such as the current screen or whether there is a note address. Both
 * targets are used without a null check, so these calls need a presenter that `Create` has
 * finished.
 */
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "app/main_scene_view.h"
#include "contracts/footer.h"
#include "platform/scene/scene.h"

// What the main presenter passes on to the footer and to the main view.
namespace korvel::app {

qreal MainScenePresenter::GetFooterHeight() const { return footerPresenter_->GetFooterHeight(); }
void MainScenePresenter::SetFooterScale(qreal scale) { footerPresenter_->SetFooterScale(scale); }
bool MainScenePresenter::IsFooterMenuOpen() const { return footerPresenter_->IsOpenExtensionFooter(); }
bool MainScenePresenter::IsArchivePage() const { return footerPresenter_->IsArchivePage(); }

void MainScenePresenter::SetUpFooterScheduleBanner(const std::vector<HomesBanner>& banners, bool showBeginnerBanner) {
  // Whether this is the home feed is read from `screenName` at this moment, so a caller that is
  // changing screens must have set the new name first.
  footerPresenter_->SetUpScheduleBanner(banners, screenName == ScreenName::Home, showBeginnerBanner);
}

void MainScenePresenter::FooterShowHideScheduleBanner(bool active) { footerPresenter_->ShowHideScheduleBanner(active); }

// Hidden first and emptied second, so the banner is not on show while its content goes.
void MainScenePresenter::SetFooterScheduleBannerInactive() {
  footerPresenter_->ShowHideScheduleBanner(false);
  footerPresenter_->ClearScheduleBanner();
}

void MainScenePresenter::SetFooterTessilsNoteNew(bool isActive) {
  footerPresenter_->SetActiveFooterTessilsNoteNewBatch(isActive);
}

// One flag drives both marks, so the event mark and the menu's mark agree after each call.
void MainScenePresenter::SetNewEventsIdFooterEventsButton(bool isActive) {
  footerPresenter_->SetActiveFooterExtensionEventBatch(isActive);
  footerPresenter_->SetActiveFooterMenuNewBatch(isActive);
}

std::shared_ptr<home::NewsCategoryListAddendum> MainScenePresenter::SetNewsCategoryListAddendumData(
    const NewsCategoryGetListResultData& result) {
  return footerPresenter_->SetNewsCategoryListAddendumData(result);
}

void MainScenePresenter::SetupFooterCategory(std::shared_ptr<home::CategoriesModel> model,
                                             std::shared_ptr<home::NewsCategoryListAddendum> addendum) {
  footerPresenter_->SetupCategory(std::move(model), std::move(addendum));
}

void MainScenePresenter::SetupChoiceButton(int index) { footerPresenter_->ChoiceCategoriesButton(index); }
void MainScenePresenter::RegisterArchiveTabOnMoveSubPages() { footerPresenter_->OnMoveArchiveSubPages(); }
void MainScenePresenter::SetActiveBackButtonFooter(bool isActive) { footerPresenter_->SetArchiveMenuFooter(isActive); }

// Both settings follow from whether a note address is stored now. Nothing here watches the
// address, so call this again after a home feed has brought one.
void MainScenePresenter::SetTessilsNoteUI() {
  footerPresenter_->SetActiveFooterTessilsNote(Model->EnableTessilsNote());
  footerPresenter_->SetArchiveMenuButton(Model->EnableTessilsNote());
}

void MainScenePresenter::SetFullScreenFooterCanvas() { View()->SetFooterFullScreen(); }
// The argument is what `OnPause` works out from the current screen, whether it shows the footer.
// Here it is taken as true, so this suits only screens that have one.
void MainScenePresenter::ResetSizeFooterCanvas() { View()->SetScreenSize(true); }

qreal MainScenePresenter::GetNavigationsScale() const { return MainSceneView::NavigationsScale(); }
qreal MainScenePresenter::ScreenWidth() const { return View()->width(); }
QSizeF MainScenePresenter::GetMainScreenRectSize() const { return View()->mainScreen->size(); }
Ref<Item> MainScenePresenter::GetRootCanvasTransform() const { return View()->rootCanvasTransform; }
Ref<SafeAreaUtility> MainScenePresenter::GetSafeArea() const { return View()->baseScreen; }

// Flips the vertical axis, which counts down from the top, to count up from the bottom, and then
// scales to pixels. In a view 800 high at scale 2, the point (10, 700) becomes (10, 100) and then
// (20, 200).
QPointF MainScenePresenter::WorldPositionToScreenPoint(QPointF position) const {
  return QPointF(position.x(), View()->height() - position.y()) * Scene::Instance().Scale();
}

void MainScenePresenter::ObserveScroll(const Ref<Item>& scroll) { View()->ObserveScroll(scroll.As<ScrollView>()); }

void MainScenePresenter::SetChangeSceneAnimation(const Ref<Item>& view) {
  View()->SetChangeSceneAnimation(view.As<BaseSceneView>());
}

void MainScenePresenter::SetBootBackgroundColor(const QColor& color) { View()->SetBootBackgroundColor(color); }

}  // namespace korvel::app
