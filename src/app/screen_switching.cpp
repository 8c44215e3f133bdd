/*
 * Carries out a change of screen from the request to the removal of the old view. ChangeScreen
 * notes the old children, records the change, then hands over to ShowPage for screens that live in
 * the swipable pages or to ShowScreen for the rest; both build the new view through
 * StartPresenterStream. The member screenName is updated before that building starts, since the
 * footer is set from it. A later change can overtake one that is still waiting for its entrance,
 * which then ends as cancelled.
 */
#include "api/kpi_log_service.h"
#include "app/award_banner.h"
#include "app/main_scene_presenter.h"
#include "app/main_scene_view.h"
#include "contracts/archive.h"
#include "contracts/books.h"
#include "contracts/footer.h"
#include "contracts/home.h"
#include "contracts/media.h"
#include "contracts/start.h"
#include "framework/pages/swipable_pages_controller.h"
#include "framework/screens/android_back_key.h"
#include "framework/screens/base_scene_presenter.h"
#include "platform/ui/design/theme.h"

// The main presenter's changes of screen and scene.
namespace korvel::app {
namespace {

using enum ScreenName;

constexpr std::array kOnDisplayFooterScreen{Home,
                                            Book,
                                            BookTop,
                                            BookHistory,
                                            BookFavorite,
                                            BookAll,
                                            Archive,
                                            ArchiveCharacter,
                                            ArchiveMecha,
                                            ArchiveOther,
                                            ArchiveSd,
                                            ArchiveSeriesList,
                                            ArchiveSeriesDetails,
                                            ArchiveSearch,
                                            ArchiveDetail,
                                            Tool,
                                            MyPage,
                                            MyPagePassbook,
                                            MyPageSetting,
                                            MyPageGamePoint,
                                            MyPageHelp,
                                            MovieList,
                                            UserComments};

void ClearView(const std::vector<Ref<Item>>& children, bool removeDialog) {
  if (removeDialog) DialogManager::ClearDialogs();
  for (const Ref<Item>& child : children) Destroy(child);
}

// Without a log service the click is dropped silently.
void AddClickLog(const QString& referer, ScreenName nextPage) {
  if (KpiLogService::Find()) KpiLogService::Instance().AddClickLog(referer, ToString(nextPage), false);
}

}  // namespace

void MainScenePresenter::ChangeScene(ScreenName screen, AnyAddendum addendum) {
  DialogManager::Instance().Reset();
  AwardBannerView::LeaveSceneFor(screen);
  // Set before Initialize, because InitializeContent chooses what to open from screenName and not
  // from an argument.
  previousScreenName = std::exchange(screenName, screen);
  Initialize(screen, std::move(addendum));
}

QString MainScenePresenter::GetSceneName(ScreenName screen) {
  if (screen == ApiTest || screen == Start || screen == StartOrvixAgreement) return "Start";
  return screen == Book ? "Book" : "Main";
}

void MainScenePresenter::InitializeContent(const AnyAddendum& addendum) {
  switch (screenName) {
    case None:
    case Start:
      start::OpenStart();
      break;
    case Home:
      FetchHomeData();
      break;
    case TitleDetail:
      books::OpenTitleDetail(addendum.As<books::BookDetailAddendum>());
      break;
    case Archive:
      archive::OpenArchive(addendum.As<archive::ArchiveAddendum>());
      break;
    case MovieList:
      media::OpenMovieList(addendum.As<media::MovieListAddendum>());
      break;
    case TessilsNote:
      media::OpenTessilsNote(addendum.As<media::TessilsNoteAddendum>());
      break;
    // The remaining screens open nothing here, and their addendum is not looked at.
    default:
      break;
  }
}

void MainScenePresenter::FetchHomeData() {
  SetBootBackgroundColor(Theme::ground);
  home::OpenHome();
}

Task<> MainScenePresenter::ChangeScreen(std::shared_ptr<BasePresenter> presenter, AnyAddendum addendum) {
  ScopeGuard busy = RaiseFlag(isSceneChange);
  const auto changing = FrameClock::Instance().BeginMotion();
  const auto screen = ParseScreenName(presenter->Name());
  // Thrown before anything is recorded or removed, so the current screen stays as it was.
  if (!screen) throw Error(presenter->Name() + " is no screen's name");

  presenter->SetAddendum(addendum);
  if (const auto home = std::dynamic_pointer_cast<home::IHomePresenter>(presenter)) homePresenter_ = home;
  // Taken before the new view is made under the same parent; collected later, the list would
  // include the new view and destroy it.
  auto oldScreen = CollectOldScreen(*screen);
  RecordScreenChange(*screen);
  // Together with the arrival at Home, this flag decides in ShowScreen whether entrances are
  // waited for. It is changed before the screen is shown, so it already applies to this change.
  if (screen == StartOrvixAgreement) isSceneArrivedTutorial_ = true;
  if (screen == Home) isSceneArrivedTutorial_ = false;

  if (SwipablePagesController::IsSwipablePage(*screen)) {
    co_await ShowPage(presenter, *screen, std::move(oldScreen));
  } else if (!co_await ShowScreen(presenter, *screen, std::move(oldScreen))) {
    // The change that overtook this one reopens the gate.
    busy.Dismiss();
    throw Cancelled();
  }
  // Set after the screen is shown, so the first arrival at Home does not count as arrived during
  // its own change.
  if (screen == Home) isSceneArrivedHome_ = true;
}

std::vector<Ref<Item>> MainScenePresenter::CollectOldScreen(ScreenName screen) const {
  auto children = Children(View()->mainScreen);
  // The pages controller survives a change to another screen and can be used again. Start leaves
  // it in the list, so it is destroyed with the old view.
  if (screen != Start) std::erase(children, swipablePagesController_);
  return children;
}

void MainScenePresenter::RecordScreenChange(ScreenName screen) {
  // After ChangeScene the name already equals the target, so only the click is logged. Going from
  // Start to Home that way, previousScreenName is Start and the log reads Start to Home; calling
  // SetScreenName here would overwrite it with Home.
  if (screen != screenName) return SetScreenName(screen);
  const DialogManager& dialogs = DialogManager::Instance();
  AddClickLog(dialogs.IsOpenDialog() ? dialogs.DisplayDialogName() : ToString(previousScreenName), screen);
}

// Pages change without a timed entrance: the old view and dialogs go first, then the page's
// container is emptied and filled again.
Task<> MainScenePresenter::ShowPage(std::shared_ptr<BasePresenter> presenter, ScreenName page,
                                    std::vector<Ref<Item>> oldScreen) {
  ClearView(oldScreen, true);
  // Built on the first page shown, or again after Start has destroyed it. The page given here is
  // the one it starts from, and the footer presenter fetches pages on its behalf.
  if (!SwipePagesController()) {
    swipablePagesController_ = GetTemplate<SwipablePagesController>().Instantiate(View()->mainScreen);
    SwipePagesController()->InitializeSwipablePages(
        page, std::bind_front(&footer::IFooterPresenter::FetchPage, footerPresenter_));
  }
  const Ref<Item> container = SwipePagesController()->GetScreenContainerFromScreenName(page);
  DestroyChildren(container);
  // Another change to the same page may be making its view at this moment; the later one stays.
  FrameClock::Instance().Post([container] {
    // The container may itself be destroyed before the posted call runs.
    if (container) DestroyChildren(container);
  });
  co_await StartPresenterStream(presenter, container);
}

// Gives false when a later change cut the wait short, and true when this change ran to its end.
Task<bool> MainScenePresenter::ShowScreen(std::shared_ptr<BasePresenter> presenter, ScreenName screen,
                                          std::vector<Ref<Item>> oldScreen) {
  // The footer's buttons lead to the pages, which the title screen does away with.
  if (screen == Start) backKeyManager->RemoveAllUnder(View()->footerScreen);
  co_await StartPresenterStream(presenter, View()->mainScreen);
  // The detail screens lie over the screen they were opened from, which is kept along with its
  // dialogs.
  if (screen == ArchiveSeriesDetails || screen == ArchiveDetail) co_return true;

  // Ends the wait of an earlier change, which then takes its cancelled path below.
  cancelToken_.Renew();
  // Until Home or the tutorial has been reached, the old view is removed at once, as it is for a
  // presenter that wants no entrance.
  if (!(isSceneArrivedHome_ || isSceneArrivedTutorial_) || !presenter->NeedChangeSceneAnimation()) {
    ClearView(oldScreen, true);
    co_return true;
  }

  DialogManager::ClearDialogs();
  // Runs on both ways out, so an overtaken change still destroys its old view. The list is a
  // parameter held in the coroutine's frame, which outlives this guard.
  const ScopeGuard afterEntrance([&oldScreen] { ClearView(oldScreen, false); });
  try {
    // 0.2 seconds becomes 200 milliseconds, during which the old view remains beneath the new one.
    co_await Delay(cancelToken_, MainSceneView::FadeInAnimationWaitTime * 1000);
  } catch (const Cancelled&) {
    co_return false;
  }
  co_return true;
}

// A failure in any step is logged and goes no further, so the callers carry on and the old view is
// still removed. The steps after the failed one are skipped.
Task<> MainScenePresenter::StartPresenterStream(std::shared_ptr<BasePresenter> presenter, Ref<Item> parentScreen) {
  try {
    co_await presenter->CreateScreen(parentScreen);
    // Reads the member, not the presenter's own name: if another change was recorded while the
    // view was being made, the footer follows the newer screen.
    ChangeActiveFooter(screenName);
    co_await presenter->Initialized();
    if (!presenter->isUnrequireObserveScroll) presenter->ObserveScrollViews();
    co_await presenter->InitializeRequest();
    co_await presenter->InitializedScreen();
  } catch (...) {
    LogUnhandled(std::current_exception());
  }
}

void MainScenePresenter::SetScreenName(ScreenName screen) {
  const QString dialog = DialogManager::Instance().DisplayDialogName();
  // An open dialog is logged as the origin in place of the screen beneath it.
  AddClickLog(dialog.isEmpty() ? ToString(screenName) : dialog, screen);
  previousScreenName = std::exchange(screenName, screen);
}

QString MainScenePresenter::GetScreenName(const QString& className) const {
  // For example, "Book/Foo" for class Foo on the Book screen, and just "Book" without a class.
  return className.isEmpty() ? ToString(screenName) : ToString(screenName) + "/" + className;
}

bool MainScenePresenter::IsDisplayFooterScreen(ScreenName screen) {
  return std::ranges::count(kOnDisplayFooterScreen, screen) > 0;
}

void MainScenePresenter::ChangeActiveFooter(ScreenName screen) {
  footerPresenter_->ChangeActive(IsDisplayFooterScreen(screen));
  // StartLoading reserves the footer's height although the footer is not active there.
  View()->SetScreenSize(IsDisplayFooterScreen(screen) || screen == StartLoading);
}

Ref<SwipablePagesController> MainScenePresenter::SwipePagesController() const {
  // A controller on its way to destruction counts as absent, so ShowPage builds a new one and does
  // not fill the dying one.
  if (!swipablePagesController_ || IsDying(swipablePagesController_)) return nullptr;
  return swipablePagesController_.As<SwipablePagesController>();
}

Task<> MainScenePresenter::TryMoveToPage(ScreenName page) {
  const auto pages = SwipePagesController();
  return pages ? pages->TryMoveToPage(page) : Completed();
}

Task<> MainScenePresenter::FakeScrollMove(AsyncAction reloadTask, bool isLeft, Action slideEndAction) {
  if (const auto pages = SwipePagesController()) {
    co_await pages->FakePageScroll(isLeft, std::move(reloadTask), std::move(slideEndAction));
  } else {
    // Without pages there is no slide, but the end action still runs after the reload, even when
    // the reload throws.
    const ScopeGuard atEnd(std::move(slideEndAction));
    co_await Invoke(reloadTask);
  }
}

}  // namespace korvel::app
