#pragma once

#include "contracts/footer.h"
#include "footer/banners/schedule_banner_presenter.h"
#include "footer/bar/footer_view.h"
#include "footer/menu/extension_presenter.h"
#include "framework/screens/base_scene_presenter.h"

namespace korvel::footer {

// Moves between the main pages and fills them, keeps their back-key history, and opens and closes the menu.
class FooterPresenter : public BaseScenePresenter<FooterView>, public IFooterPresenter {
 public:
  Task<> Initialized() override;

  // The bar.
  qreal GetFooterHeight() const override;
  void SetFooterScale(qreal scale) override;
  void ChangeActive(bool isActive) override;
  void GoToScreen(ScreenName page);
  bool IsArchivePage() const override { return view && view->archiveFooter->DisplayViewType != ArchiveViewType::None; }
  bool IsBookPage() const { return view && view->bookFooter->DisplayViewType != BookViewType::None; }
  void OnMoveArchiveSubPages() override;
  void SetArchiveMenuFooter(bool isActive) override { view->SetArchiveMenuFooter(isActive); }
  void SetActiveFooterTessilsNote(bool isActive) override { view->SetActiveTessilsNote(isActive); }
  void SetActiveFooterTessilsNoteNewBatch(bool isActive) override { view->SetActiveTessilsNoteNewBatch(isActive); }
  // Opens the note's site in a browser tab, if there is one.
  static void GoToTessil();
  static void TestLoadPopUp() { CheckPopups(); }

  // The menu. It counts as open until it has finished closing, and ignores requests while it moves.
  bool IsOpenExtensionFooter() const override { return isOpenExtensionFooter_; }
  void CancelAnimationAndCloseMenuAtExtensionFooter() override { CloseMenu(); }
  void SetMenuAlert(FooterButtonFeatureType type, bool active) const {
    view->SetMenuButtonLogicalSumAlert(type, active);
  }
  void SetActiveFooterMenuNewBatch(bool isActive) override { view->SetActiveNewBatch(isActive); }
  void SetActiveFooterExtensionEventBatch(bool isActive) override { extensionFooterPresenter_->isNewEvents = isActive; }
  void SetArchiveMenuButton(bool isActive) override { view->extensionFooter->SetActiveArchiveButton(isActive); }

  // The schedule banner.
  void SetUpScheduleBanner(const std::vector<HomesBanner>& banners, bool show, bool showBeginnerBanner) override {
    scheduleBannerPresenter_->SetupBanners(banners, show, showBeginnerBanner);
  }
  void ShowHideScheduleBanner(bool active) override { scheduleBannerPresenter_->ShowHideBanner(active); }
  void ClearScheduleBanner() override { scheduleBannerPresenter_->ClearBanner(); }

  // The category bar.
  void SetupCategory(std::shared_ptr<home::CategoriesModel> model,
                     std::shared_ptr<home::NewsCategoryListAddendum> categoryList) override;
  void ChoiceCategoriesButton(int index) override;
  std::shared_ptr<home::NewsCategoryListAddendum> SetNewsCategoryListAddendumData(
      const NewsCategoryGetListResultData& result) override;

  Task<> FetchPage(ScreenName page) override;

 private:
  void RegisterPageButtons();
  // Unset for a page that the back key does not return to.
  Ref<Button> ButtonOf(ScreenName page) const;
  void AddPageToBackKey(ScreenName page);
  void ShowScheduleBannerFor(ScreenName screen) const;
  void StartAfresh();

  void OpenAndCloseMenu();
  Task<> CloseMenu();

  void SetupCategoriesButton(const home::CategoriesModel& model);
  void OnClickedCategoryButton(int categoryId) const;
  void OnClickedAddCategoryButton() const;

  std::shared_ptr<FooterExtensionPresenter> extensionFooterPresenter_ = std::make_shared<FooterExtensionPresenter>();
  std::shared_ptr<ScheduleBannerPresenter> scheduleBannerPresenter_ = std::make_shared<ScheduleBannerPresenter>();
  // Of the page that the footer last moved to; a swipe does not change it.
  Ref<Button> nowPageButton_;
  ScreenName shownScreen_ = ScreenName::None;
  bool isOpenExtensionFooter_ = false;
  std::function<Task<>(int)> OnClickedCategoryButtonFunc_;
  std::shared_ptr<home::NewsCategoryListAddendum> newsCategoryListAddendum_;
};

}  // namespace korvel::footer
