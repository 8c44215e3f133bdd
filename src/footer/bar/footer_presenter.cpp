/*
 * Turns footer taps into page changes, keeps the back key's history, and opens and closes the
 * menu. `GoToScreen` sets the screen name and then moves the strip, while `ChangeActive` goes the
 * other way and brings the bar in line with a screen that is already set. Both close an open menu
 * and settle whether the schedule banner shows. `Initialized` has to run before either, since it
 * hooks up the buttons and gives `nowPageButton_` its first value.
 */
#include "footer/bar/footer_presenter.h"

#include "api/api_request_manager.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "contracts/home.h"
#include "footer/banners/banner_utility.h"
#include "footer/bar/page_fetchers.h"
#include "framework/device/web_links.h"
#include "framework/pages/swipable_pages_controller.h"
#include "framework/screens/android_back_key.h"
#include "home/categories_model.h"

namespace korvel::footer {

std::shared_ptr<IFooterPresenter> MakeFooterPresenter() { return std::make_shared<FooterPresenter>(); }

Task<> FooterPresenter::Initialized() {
  isUnrequireObserveScroll = true;
  extensionFooterPresenter_->Initialized(view->extensionFooter);
  scheduleBannerPresenter_->SetView(view->scheduleBanner, view->scheduleBannerContainer);
  // A weak pointer, so that the stored callback does not keep this presenter alive and does
  // nothing once it is gone.
  BannerUtility::Setup([self = std::weak_ptr(Shared(this))](ScreenName page) {
    if (const auto footer = self.lock()) footer->GoToScreen(page);
  });
  Api().SetMissionRewardActivateAction(
      [this](bool active) { SetMenuAlert(FooterButtonFeatureType::GamePoint, active); }, view);

  RegisterPageButtons();
  RegisterClickListener(view->openMenuButton, this, &FooterPresenter::OpenAndCloseMenu);
  RegisterClickListener(view->backgroundBlockerOpenedMenu, this, &FooterPresenter::CloseMenu);
  view->SwipeEventToCloseFooterExtension.Subscribe(this, &FooterPresenter::CloseMenu);
  RegisterClickListener(view->categoriesFooter->addCategoryButton, this, &FooterPresenter::OnClickedAddCategoryButton);
  RegisterClickListener(view->archiveMenuFooterBackButton, this, [this] {
    SetArchiveMenuFooter(false);
    GoToScreen(ScreenName::Home);
  });

  // This also selects the current screen's tab, because the view does so whenever the menu button
  // goes back to its closed state.
  view->ChangeMenuButtonActive(false);
  StartAfresh();
  co_return;
}

void FooterPresenter::RegisterPageButtons() {
  // `bookButton` is optional in the template, so an unset button is passed over.
  const auto leadsTo = [this](ScreenName page, const Ref<Button>& button) {
    if (button) RegisterClickListener(button, this, &FooterPresenter::GoToScreen, page);
  };
  leadsTo(ScreenName::Home, view->homeButton);
  leadsTo(ScreenName::MovieList, view->movieButton);
  leadsTo(ScreenName::BookTop, view->bookButton);
  leadsTo(ScreenName::Archive, view->archiveButton);
  leadsTo(ScreenName::TessilsNote, view->tessilButton);
  for (const auto& [page, tab] : view->bookFooter->TabsByPage()) leadsTo(page, tab);
  for (const auto& [page, tab] : view->archiveFooter->TabsByPage()) leadsTo(page, tab);
}

// The view outlives a return to the title, which ends all that the user did with it.
void FooterPresenter::StartAfresh() {
  // With Home as the page before, a first move to MovieList pushes the Home button, and the back
  // key then leads Home.
  nowPageButton_ = view->homeButton;
  SetArchiveMenuFooter(false);
  scheduleBannerPresenter_->OnHomeTab = true;
  scheduleBannerPresenter_->ClearBanner();
}

// Unscaled height of the bar plus a sub-bar. With the default base heights of 100, an archive page
// or Home gives 200 and MovieList gives 100. The archive check reads `DisplayViewType` and not the
// screen name, so it follows the last `ChangeActive` of the archive bar.
qreal FooterPresenter::GetFooterHeight() const {
  if (!view) return 0;
  if (IsArchivePage()) return view->footerBaseHeight + view->archiveFooterBaseHeight;
  if (IsBookPage()) return view->footerBaseHeight + view->bookFooterBaseHeight;
  return view->footerBaseHeight + (Main().screenName == ScreenName::Home ? view->categoryFooterBaseHeight : 0);
}

void FooterPresenter::SetFooterScale(qreal scale) {
  if (!view) return;
  view->SetFooterScale(scale);
  view->extensionFooter->SetFooterScale(scale);
}

// The banner is touched only when the screen differs from that of the last call, so a repeated
// call keeps a state set through `ShowHideScheduleBanner`. Visibility is set before `CloseMenu`,
// which reads it once the menu is down.
void FooterPresenter::ChangeActive(bool isActive) {
  if (!view) return;
  const ScreenName screen = Main().screenName;
  view->setVisible(isActive);
  if (isActive) view->ChangeActive(screen);
  view->ChangeArchiveViewWithTabs(FooterArchiveView::GetArchiveViewType(screen));
  if (screen == ScreenName::Start) StartAfresh();
  // A swipe reaches another page without `GoToScreen`.
  if (std::exchange(shownScreen_, screen) != screen) ShowScheduleBannerFor(screen);
  CloseMenu();
}

void FooterPresenter::GoToScreen(ScreenName page) {
  CloseMenu();
  // Set before the strip moves, since the page's fetcher compares its page with the current screen
  // to decide on the loading overlay.
  Main().SetScreenName(page);
  DialogManager::Instance().SetupDisplayName({}, false);
  if (Main().SwipePagesController()) {
    Main().TryMoveToPage(page);
    AddPageToBackKey(page);
  }
  if (page == ScreenName::Home) CheckPopups();
  ShowScheduleBannerFor(page);
}

// `OnHomeTab` outlives a visit to another page: leave Home with a category chosen, and this keeps
// the banner hidden on the way back.
void FooterPresenter::ShowScheduleBannerFor(ScreenName screen) const {
  scheduleBannerPresenter_->ShowHideBanner(screen == ScreenName::Home && scheduleBannerPresenter_->OnHomeTab);
}

Ref<Button> FooterPresenter::ButtonOf(ScreenName page) const {
  std::map<ScreenName, Ref<Button>> buttons{{ScreenName::Home, view->homeButton},
                                            {ScreenName::MovieList, view->movieButton},
                                            {ScreenName::BookTop, view->bookButton}};
  // `insert` keeps a key that is already there, so BookTop stays with the main bar's `bookButton`.
  // Archive is not in the list above and gets the top tab of its sub-bar.
  for (const auto& entry : view->bookFooter->TabsByPage()) buttons.insert(entry);
  for (const auto& entry : view->archiveFooter->TabsByPage()) buttons.insert(entry);
  // For a page that is not in the map, such as TessilsNote, `operator[]` yields an unset Ref.
  return buttons[page];
}

// The back key presses the button of the page before. Nothing is pushed meanwhile, so it retraces the way to Home.
void FooterPresenter::AddPageToBackKey(ScreenName page) {
  const Ref<Button> button = ButtonOf(page);
  // Such a page leaves both the history and `nowPageButton_` as they were.
  if (!button) return;
  if (page == ScreenName::Home) {
    BackKeyStack().ClearBackButtonList();
  } else if (button != nowPageButton_) {
    // Going from Home to MovieList to BookTop pushes the Home button and then the movie button.
    // Pressing the current page's tab again pushes nothing.
    BackKeyStack().AddList(nowPageButton_);
  }
  nowPageButton_ = button;
}

void FooterPresenter::OnMoveArchiveSubPages() {
  // The top archive page counts here too, because `ButtonOf` gives its sub-bar tab.
  if (nowPageButton_.As<FooterArchiveButtonView>()) BackKeyStack().AddList(nowPageButton_);
}

void FooterPresenter::GoToTessil() {
  if (AppModel().EnableTessilsNote()) LanchWebUrl::OpenUrl(AppModel().TessilsNoteUrl);
}

Task<> FooterPresenter::FetchPage(ScreenName page) {
  // The strip has moved all the same, and the bar must not go on showing the page that was left.
  ScopeGuard failure([] { Main().ChangeActiveFooter(Main().screenName); });
  co_await FetchAndOpenPage(page);
  // Reached only on success. When the fetch throws, the guard runs and the exception still goes on
  // to the caller.
  failure.Dismiss();
}

void FooterPresenter::OpenAndCloseMenu() {
  if (view->IsPlayingAnimationExtensionFooter()) return;
  if (isOpenExtensionFooter_) {
    CloseMenu();
  } else if (!BackKeyStack().IsBack()) {
    isOpenExtensionFooter_ = true;
    // Comes before the opening, which caps the menu by the view's `height()` at that moment.
    Main().SetFullScreenFooterCanvas();
    view->OpenExtensionFooter();
    view->ChangeMenuButtonActive(true);
    // Lets the back key press the menu button, and as the menu now counts as open, that press
    // closes it.
    BackKeyStack().AddList(view->openMenuButton);
  }
}

Task<> FooterPresenter::CloseMenu() {
  if (!isOpenExtensionFooter_ || view->IsPlayingAnimationExtensionFooter()) co_return;
  view->ChangeMenuButtonActive(false);
  BackKeyStack().RemoveList(view->openMenuButton);
  co_await view->CloseExtensionFooter();
  isOpenExtensionFooter_ = false;
  // A screen that has no footer may have come meanwhile, and must keep its full height.
  if (!view->isVisible()) co_return;
  Main().ResetSizeFooterCanvas();
  // Needed a second time: `GoToScreen` closes the menu before it sets the new screen, so the
  // selection made above was for the page being left.
  view->ChangeActive(Main().screenName);
}

void FooterPresenter::SetupCategory(std::shared_ptr<home::CategoriesModel> model,
                                    std::shared_ptr<home::NewsCategoryListAddendum> categoryList) {
  view->categoriesFooter->DeleteButtons();
  SetupCategoriesButton(*model);
  if (categoryList->IsSetupScrollButton) view->categoriesFooter->SetScrollPosition(1);
  newsCategoryListAddendum_ = std::move(categoryList);
}

void FooterPresenter::SetupCategoriesButton(const home::CategoriesModel& model) {
  for (const auto& category : model.Categories) {
    const auto button = view->categoriesFooter->AddCategories(category.Name);
    RegisterClickListener(button, this, &FooterPresenter::OnClickedCategoryButton, category.Id);
    RegisterClickListener(button, view->categoriesFooter.Get(), &FooterCategoriesView::SetupChiledScroll, button);
    button->SetChoice(category.Id == model.CurrentCategoryId);
  }
  OnClickedCategoryButtonFunc_ = model.OnClickedCategoryButtonFunc;
}

std::shared_ptr<home::NewsCategoryListAddendum> FooterPresenter::SetNewsCategoryListAddendumData(
    const NewsCategoryGetListResultData& result) {
  if (!newsCategoryListAddendum_) newsCategoryListAddendum_ = std::make_shared<home::NewsCategoryListAddendum>();
  // Updated in place, so a holder of the object passed to `SetupCategory` sees the new result too.
  newsCategoryListAddendum_->result = result;
  return newsCategoryListAddendum_;
}

// The feed's own pull between categories leaves the banner's home flag to the taps.
void FooterPresenter::ChoiceCategoriesButton(int index) { view->categoriesFooter->SetupChoiceButton(index); }

void FooterPresenter::OnClickedCategoryButton(int categoryId) const {
  // Only the entry without a category counts as the home tab; a real category hides the banner.
  scheduleBannerPresenter_->OnHomeTab = categoryId == home::CategoriesModel::NO_CATEGORY_ID;
  ShowScheduleBannerFor(ScreenName::Home);
  // A copy, since the feed may set the categories up again.
  if (const auto showCategory = OnClickedCategoryButtonFunc_) showCategory(categoryId);
}

void FooterPresenter::OnClickedAddCategoryButton() const {
  // Does nothing until `SetupCategory` or `SetNewsCategoryListAddendumData` has supplied the list.
  if (newsCategoryListAddendum_) home::OpenNewsCategoryListDialog(newsCategoryListAddendum_);
}

}  // namespace korvel::footer
