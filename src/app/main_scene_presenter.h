#pragma once

#include <QColor>

#include "app/screen_name.h"
#include "app/shell.h"
#include "framework/screens/addendum.h"
#include "framework/screens/singleton.h"
#include "platform/async/event.h"
#include "platform/scene/ref.h"

namespace korvel::api {
struct HomesBanner;
struct NewsCategoryGetListResultData;
}  // namespace korvel::api
namespace korvel::archive {
class ArchiveModel;
}
namespace korvel::footer {
class IFooterPresenter;
}
namespace korvel::framework {
class BasePresenter;
class SafeAreaUtility;
class SwipablePagesController;
}  // namespace korvel::framework
namespace korvel::home {
class CategoriesModel;
class IHomePresenter;
struct NewsCategoryListAddendum;
}  // namespace korvel::home

namespace korvel::app {

class AwardBannerPresenter;
class MainSceneView;

// The one presenter that lasts for the run, reached as `Main()`. It starts the app, switches screens, holds the button
// gate, and is the door to the footer and the main view.
class MainScenePresenter : public Pinned, public SceneSingleton<MainScenePresenter> {
 public:
  // A scroll view's speed is multiplied by this when a drag ends.
  static constexpr qreal scrollAccFactor = 1.36;

  // Makes the main view under `root`.
  static std::shared_ptr<MainScenePresenter> Create(const Ref<Item>& root);
  // For the end of the app: cancels what is pending and gives up being the instance.
  void Shutdown();

  // Start-up.

  // The start-up chain, which ends by opening the first screen for `screenName`.
  Task<> Initialize(ScreenName screen, AnyAddendum addendum = nullptr);
  void InitailizedLocationService();
  void InitializedPushService(bool isTutorial);
  // Forgets the account, the user and the home feed.
  void InitializeModelData();
  // Back to the main server, with a new version check.
  void ResetApiRequestManager();

  // Screens.

  // Replaces the screen, with the button gate closed meanwhile. An error in the screen's own start-up is only logged.
  template <class TPresenter>
  Task<> ChangeScreen(typename TPresenter::Addendum addendum) {
    return ChangeScreen(std::make_shared<TPresenter>(), std::move(addendum));
  }
  template <class TPresenter>
  Task<> ChangeScreen(std::shared_ptr<typename TPresenter::Addendum> addendum = nullptr) {
    return ChangeScreen(std::make_shared<TPresenter>(), std::move(addendum));
  }
  Task<> ChangeScreen(std::shared_ptr<BasePresenter> presenter, AnyAddendum addendum);
  // Clears the dialogs and runs the start-up chain again for `screen`. The footer, the pages and the services stay.
  void ChangeScene(ScreenName screen, AnyAddendum addendum = nullptr);
  static QString GetSceneName(ScreenName screen);
  void FetchHomeData();

  // Records the page change in the usage log and makes `screen` the current one.
  void SetScreenName(ScreenName screen);
  // The current screen's name, then "/" and `className` unless that is empty.
  QString GetScreenName(const QString& className = {}) const;
  static bool IsDisplayFooterScreen(ScreenName screen);
  // Shows or hides the footer for `screen`, and fits the screen layer.
  void ChangeActiveFooter(ScreenName screen);

  bool IsSceneArrivedHome() const { return isSceneArrivedHome_; }
  bool IsSceneArrivedTutorial() const { return isSceneArrivedTutorial_; }
  void resetSceneArrivedHome() { isSceneArrivedHome_ = false; }
  // Null unless the home screen lives.
  std::shared_ptr<home::IHomePresenter> HomePresenter() const { return homePresenter_.lock(); }
  // Unset until a main page has been opened.
  Ref<SwipablePagesController> SwipePagesController() const;
  // Moves to one of the swipeable main pages, if they exist.
  Task<> TryMoveToPage(ScreenName page);
  Task<> FakeScrollMove(AsyncAction reloadTask, bool isLeft, Action slideEndAction = {});

  // The button gate. Each flag is raised and lowered by its owner, and nothing counts them.

  bool IsButtonEnable() const { return !isExecuteButtonEvent && IsEndTask(); }
  bool IsEndTask() const { return !isSceneChange && !isInOpeningDialog && !isTransmissionAPI; }
  void ForceButtonEnable() { isExecuteButtonEvent = isSceneChange = isInOpeningDialog = isTransmissionAPI = false; }

  // The footer.

  qreal GetFooterHeight() const;
  void SetFooterScale(qreal scale);
  bool IsFooterMenuOpen() const;
  bool IsArchivePage() const;
  void SetUpFooterScheduleBanner(const std::vector<HomesBanner>& banners, bool showBeginnerBanner);
  void FooterShowHideScheduleBanner(bool active);
  void SetFooterScheduleBannerInactive();
  void SetFooterTessilsNoteNew(bool isActive);
  void SetNewEventsIdFooterEventsButton(bool isActive);
  std::shared_ptr<home::NewsCategoryListAddendum> SetNewsCategoryListAddendumData(
      const NewsCategoryGetListResultData& result);
  void SetupFooterCategory(std::shared_ptr<home::CategoriesModel> model,
                           std::shared_ptr<home::NewsCategoryListAddendum> addendum);
  void SetupChoiceButton(int index);
  void RegisterArchiveTabOnMoveSubPages();
  void SetActiveBackButtonFooter(bool isActive);
  void SetTessilsNoteUI();
  // The footer layer covers the screen for the extension menu, and shrinks back to its strip.
  void SetFullScreenFooterCanvas();
  void ResetSizeFooterCanvas();

  // The main view.

  // The scale of the footer and the other bars: 0.75 on a tablet. A `DialogFooter` applies it by itself.
  qreal GetNavigationsScale() const;
  qreal ScreenWidth() const;
  QSizeF GetMainScreenRectSize() const;
  // The parent for what must lie above every screen and the footer.
  Ref<Item> GetRootCanvasTransform() const;
  // What holds the screens, the footer and the dialogs.
  Ref<SafeAreaUtility> GetSafeArea() const;
  // A point of the scene's root in window pixels, from the bottom left.
  QPointF WorldPositionToScreenPoint(QPointF position) const;
  // Brings a scroll view that was made after its screen or dialog opened under the tap lock.
  void ObserveScroll(const Ref<Item>& scroll);
  void SetChangeSceneAnimation(const Ref<Item>& view);
  void SetBootBackgroundColor(const QColor& color);

  // What features do through the main presenter.

  void NextTutorialPresenter();
  Task<> FetchStartRecommendData();
  Task<> UpdateUserTermVer();
  Task<> ArchiveDatainitializedAsync();
  // Coins cannot be bought, so this opens nothing.
  void OpenBillingSystemDialog(bool /*debug_flag*/) {}
  Task<> OpenSouvenirCheckInNotificationPopupAsync();

  ScreenName screenName = ScreenName::None;
  ScreenName previousScreenName = ScreenName::None;
  // The first-run flow has been passed in this run.
  bool firstTime = false;
  // The version check's update notice.
  bool UpdateShowAndroid = false;
  QString UpdateAndroidInfo;
  bool UpdateShowIOS = false;
  QString UpdateIOSInfo;

  bool isExecuteButtonEvent = false;
  bool isSceneChange = false;
  bool isInOpeningDialog = false;
  bool isTransmissionAPI = false;

  // Raised on a pause with an empty text, and on a resume with the specific part of the last deep link.
  Event<QString> OnActiveApp;

  std::shared_ptr<ApiRequestManager> api;
  std::shared_ptr<books::BookApiRequestManager> bookApi;
  std::shared_ptr<MainSceneModel> Model;
  std::shared_ptr<AndroidBackKey> backKeyManager;
  // Null until `ArchiveDatainitializedAsync`.
  std::shared_ptr<archive::ArchiveModel> archiveData;

 private:
  Ref<MainSceneView> View() const;
  void SubscribeGate();
  void SubscribeDevice();
  Task<> ReadAdvertisingId();
  // Each time that the storage begins to refuse; what each state is told is in full_storage.cpp.
  Task<> TellStorageRefuses();
  // When the app is paused and at its end, the last moments that a phone is sure to give it.
  static void KeepWhatWaitsForRoom();
  Task<> LowerOpeningFlag();

  void InitializedLoading();
  void ChooseKeyVisual();
  void InitializeServices();
  Task<> InitializeFooter(bool isDisplay);
  void InitializeContent(const AnyAddendum& addendum);
  void InitializeAwardBanner();

  void RecordScreenChange(ScreenName screen);
  std::vector<Ref<Item>> CollectOldScreen(ScreenName screen) const;
  Task<> ShowPage(std::shared_ptr<BasePresenter> presenter, ScreenName page, std::vector<Ref<Item>> oldScreen);
  // False when a later change has overtaken this one.
  Task<bool> ShowScreen(std::shared_ptr<BasePresenter> presenter, ScreenName screen, std::vector<Ref<Item>> oldScreen);
  Task<> StartPresenterStream(std::shared_ptr<BasePresenter> presenter, Ref<Item> parentScreen);

  void OnPause(bool pause);
  Task<> OnFocus(bool hasFocus);
  Task<> SendKpiLogs();

  Ref<Item> mainSceneView_;
  Ref<Item> swipablePagesController_;
  std::shared_ptr<footer::IFooterPresenter> footerPresenter_;
  std::shared_ptr<AwardBannerPresenter> awardBannerPresenter_;
  std::weak_ptr<home::IHomePresenter> homePresenter_;
  // Owns the wait for a new screen's entrance.
  Lifetime cancelToken_;
  // Owns the running start-up chain.
  Lifetime chain_;
  // The chains that have not ended yet: a later one takes over from an earlier, which then ends.
  int startingChains_ = 0;
  std::optional<Task<>> footerStart_;
  bool isSceneArrivedHome_ = false;
  bool isSceneArrivedTutorial_ = false;
};

}  // namespace korvel::app
