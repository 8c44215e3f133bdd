#pragma once

#include "api/records/common.h"
#include "app/screen_name.h"
#include "framework/screens/addendum.h"

namespace korvel::api {
struct NewsCategoryGetListResultData;
}
namespace korvel::home {
class CategoriesModel;
struct NewsCategoryListAddendum;
}  // namespace korvel::home

// The footer bar and its menu, banners and the server's popups.
namespace korvel::footer {

// The footer bar, which the main presenter holds for the run. It is a screen presenter too, and is started as one in
// the footer layer. Features reach it through the main presenter.
class IFooterPresenter {
 public:
  virtual ~IFooterPresenter() = default;

  // Unscaled, with the sub-bar of the current page.
  virtual qreal GetFooterHeight() const = 0;
  virtual void SetFooterScale(qreal scale) = 0;
  // Shows or hides the bar, selects the current screen's tabs and closes the menu. Nothing before the bar has a view.
  virtual void ChangeActive(bool isActive) = 0;
  virtual bool IsOpenExtensionFooter() const = 0;
  virtual void CancelAnimationAndCloseMenuAtExtensionFooter() = 0;

  virtual void SetUpScheduleBanner(const std::vector<HomesBanner>& banners, bool show, bool showBeginnerBanner) = 0;
  virtual void ShowHideScheduleBanner(bool active) = 0;
  virtual void ClearScheduleBanner() = 0;

  virtual void SetActiveFooterTessilsNote(bool isActive) = 0;
  virtual void SetActiveFooterTessilsNoteNewBatch(bool isActive) = 0;
  virtual void SetActiveFooterExtensionEventBatch(bool isActive) = 0;
  virtual void SetActiveFooterMenuNewBatch(bool isActive) = 0;

  virtual std::shared_ptr<home::NewsCategoryListAddendum> SetNewsCategoryListAddendumData(
      const NewsCategoryGetListResultData& result) = 0;
  virtual void SetupCategory(std::shared_ptr<home::CategoriesModel> model,
                             std::shared_ptr<home::NewsCategoryListAddendum> addendum) = 0;
  virtual void ChoiceCategoriesButton(int index) = 0;

  virtual bool IsArchivePage() const = 0;
  virtual void OnMoveArchiveSubPages() = 0;
  virtual void SetArchiveMenuFooter(bool isActive) = 0;
  virtual void SetArchiveMenuButton(bool isActive) = 0;

  // Fetches what one of the swipeable main pages shows, and opens its screen. Fails when the request does.
  virtual Task<> FetchPage(ScreenName page) = 0;
};

std::shared_ptr<IFooterPresenter> MakeFooterPresenter();

// Does what the banner's type says, and records the transition in the usage log.
Task<> OnClickBanner(HomesBanner banner);
// Opens the first of the home feed's popups that the user has not suppressed; each opens the next.
void CheckPopups();

}  // namespace korvel::footer
