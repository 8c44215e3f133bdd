/*
 * Builds the main presenter with its view and managers, runs the start-up chain, and reacts to
 * pause, resume and focus. `Create` makes the parts and subscribes to the gate and the device;
 * `Initialize` then takes the steps of a start one after another, and can run again on a change of
 * scene. What survives between runs, such as the footer and the loading service, is checked for
 * and reused. A newer chain ends the waits of the older one through their shared owner, `chain_`.
 */
#include "app/main_scene_presenter.h"

#include "api/api_request_manager.h"
#include "api/assets_load_manager.h"
#include "api/kpi_log_service.h"
#include "api/settings_store.h"
#include "app/award_banner.h"
#include "app/main_scene_model.h"
#include "app/main_scene_view.h"
#include "app/url_scheme_receiver.h"
#include "contracts/archive.h"
#include "contracts/books.h"
#include "contracts/checkin.h"
#include "contracts/footer.h"
#include "contracts/home.h"
#include "contracts/notices.h"
#include "contracts/start.h"
#include "framework/device/device_services.h"
#include "framework/device/log_utility.h"
#include "framework/pages/swipable_pages_controller.h"
#include "framework/screens/android_back_key.h"
#include "framework/services/client_time_manager.h"
#include "framework/services/loading/loading_service.h"
#include "framework/services/localization_manager.h"
#include "framework/services/red_mark_manager.h"
#include "framework/services/url_texture_cache_service.h"
#include "platform/device/system_services.h"
#include "platform/scene/scene.h"

// The main presenter's creation, its start-up chain, and what it does when the app is paused and resumed.
namespace korvel::app {
namespace {

QString GetUrlSchemeText() {
  UrlSchemeReceiver& receiver = UrlSchemeReceiver::Instance();
  receiver.reset();
  LogUtility::Log(Format("OpenFromUrlScheme :{0}", receiver.OpenFromUrlScheme));
  LogUtility::Log("OpenUrl :" + receiver.OpenUrl);
  LogUtility::Log("SpecificPart :" + receiver.SpecificPart);
  return receiver.SpecificPart;
}

}  // namespace

// These shortcuts dereference without a check, so they may be used only between `Create` and the
// end of the main presenter.
MainScenePresenter& Main() { return MainScenePresenter::Instance(); }
MainSceneModel& AppModel() { return *Main().Model; }
ApiRequestManager& Api() { return *Main().api; }
books::BookApiRequestManager& BookApi() { return *Main().bookApi; }
AndroidBackKey& BackKeyStack() { return *Main().backKeyManager; }

// The order matters: the managers exist before the subscriptions that use them, and the main view
// exists before the loading service, which is placed in its loading layer. The back key starts out
// locked.
std::shared_ptr<MainScenePresenter> MainScenePresenter::Create(const Ref<Item>& root) {
  auto main = std::make_shared<MainScenePresenter>();
  main->api = std::make_shared<ApiRequestManager>();
  main->bookApi = std::make_shared<books::BookApiRequestManager>();
  main->Model = std::make_shared<MainSceneModel>();
  main->backKeyManager = std::make_shared<AndroidBackKey>();
  main->footerPresenter_ = footer::MakeFooterPresenter();
  main->awardBannerPresenter_ = std::make_shared<AwardBannerPresenter>();
  AndroidBackKey::LockBackKey = true;

  StatusBarPresenter::Show();
  main->mainSceneView_ = GetTemplate<MainSceneView>().Instantiate(root);
  main->InitializedLoading();
  main->SubscribeGate();
  main->SubscribeDevice();
  main->ReadAdvertisingId();
  return main;
}

// Saves first, while the presenter is still the instance, and only then ends the owners, which
// cancels the start-up chain and the wait for a screen's entrance.
void MainScenePresenter::Shutdown() {
  KeepWhatWaitsForRoom();
  Forget();
  chain_.End();
  cancelToken_.End();
}

Ref<MainSceneView> MainScenePresenter::View() const { return static_cast<MainSceneView*>(&*mainSceneView_); }

// Two of the gate's flags follow events here: one is up while a transmission runs, the other while
// a dialog opens. Buttons under the main view ask `IsButtonEnable` and so stay closed while either
// is up.
void MainScenePresenter::SubscribeGate() {
  DefaultButton::SetGate(mainSceneView_.As<Node>(), [this] { return IsButtonEnable(); });
  api->startTransmission.Subscribe(this, [this] { isTransmissionAPI = true; });
  api->endTransmission.Subscribe(this, [this] { isTransmissionAPI = false; });
  DialogManager::Instance().startOpen.Subscribe(this, [this] { isInOpeningDialog = true; });
  DialogManager::Instance().endOpen.Subscribe(this, &MainScenePresenter::LowerOpeningFlag);
}

// The flag stays up for one more frame after the dialog reports that it has opened, so the gate
// does not reopen within that same frame.
Task<> MainScenePresenter::LowerOpeningFlag() {
  co_await NextFrame();
  isInOpeningDialog = false;
}

void MainScenePresenter::SubscribeDevice() {
  BackKey::OnPressed().Subscribe(View(), [this] { backKeyManager->Press(); });
  Scene& scene = Scene::Instance();
  scene.OnPause.Subscribe(this, &MainScenePresenter::OnPause);
  scene.OnFocus.Subscribe(this, &MainScenePresenter::OnFocus);
  Storage::OnRefusing().Subscribe(this, &MainScenePresenter::TellStorageRefuses);
  // The event tells only of refusals that begin after the subscription, so one already under way
  // is picked up here.
  if (Storage::IsRefusing()) TellStorageRefuses();
  // A resized window may have become a tablet, whose bars are smaller.
  ObserveEveryFrame(View(), MainSceneView::NavigationsScale, [this](qreal) {
    // Skipped before the footer has a height, and while its menu is open, since the footer layer
    // then covers the screen and would be shrunk to its strip.
    if (View()->footerHeight > 0 && !IsFooterMenuOpen()) View()->SetScreenSize(true);
  });
}

Task<> MainScenePresenter::ReadAdvertisingId() {
  const auto advertising = co_await DeviceInfo::RequestAdvertisingId();
  Model->AdvertisingId = advertising.id;
  Model->TrackingEnabled = advertising.trackingEnabled;
}

Task<> MainScenePresenter::Initialize(ScreenName screen, AnyAddendum addendum) {
  // A step may end in a scene change, whose chain then takes over from this one.
  chain_.Renew();
  // A copy of the renewed owner, which each wait below is tied to. When a later call renews
  // `chain_`, this chain's waits end and the later one goes on with its own.
  const Owner chain = chain_;
  // Counted rather than flagged because chains overlap: when a second starts before the first has
  // ended, the count goes 1, 2, 1, 0, and the storage message waits for the 0. The guard lowers it
  // also when a step throws or is cancelled.
  ++startingChains_;
  const ScopeGuard started([this] { --startingChains_; });

  co_await Within(chain, AssetsLoadManager::BeginLoadAssetsAtTitle());
  co_await Within(chain, api->VersionCheck());
  InitializedLoading();
  // Chosen only for the start screen while the tutorial flag is not set; otherwise the title set
  // and the boot colour stay as they are.
  if (screen == ScreenName::Start && !SettingsStore::GetTutorialFlag()) ChooseKeyVisual();
  co_await Within(chain, LocalizationManager::InitializedLocalizationManager());

  InitializeServices();
  // The footer is started when it never was, or when its start ended and left the footer layer
  // empty. A start that is still running is not repeated: this chain waits for the same task, so
  // an overtaken chain does not lead to a second footer.
  const bool lacksFooter = !footerStart_ || (footerStart_->Done() && View()->footerScreen->childItems().isEmpty());
  if (lacksFooter) footerStart_ = InitializeFooter(IsDisplayFooterScreen(screen));
  co_await Within(chain, WhenAll(home::LoadArticleLabelSprites(), *footerStart_));

  InitializeContent(addendum);
  InitializeAwardBanner();
  // The title screen reads them once its login has answered.
  UpdateShowAndroid = api->UpdateShowAndroid();
  UpdateAndroidInfo = api->UpdateAndroidInfo();
  UpdateShowIOS = api->UpdateShowIOS();
  UpdateIOSInfo = api->UpdateIOSInfo();
}

// The service is made once, under the loading layer, but initialized on each call: from `Create`
// and again in each chain after the version check.
void MainScenePresenter::InitializedLoading() {
  if (!LoadingService::Find()) GetTemplate<LoadingService>().Instantiate(View()->loadingScreen);
  LoadingService::Instance().Initialize();
}

void MainScenePresenter::ChooseKeyVisual() {
  Model->SetTitleImageSet(start::GetOpenTitleImageSetName(api->TitleImages()));
  SetBootBackgroundColor(Model->GetBackGroundColor());
}

void MainScenePresenter::InitializeServices() {
  URLTextureCacheService::Ensure().Initialized();
  ExternalAudioService::Ensure().Initialized();
  AlertCapturedService::Ensure().Initialize();
  notices::InitializeNotificationService();
  KpiLogService::Initialize();
  ClientTimeManager::Ensure().Initialize();
  RedMarkManager::Ensure();
}

// A footer presenter that is no `BasePresenter` ends this quietly with nothing shown. Otherwise
// the footer is shown or hidden only once its start has finished.
Task<> MainScenePresenter::InitializeFooter(bool isDisplay) {
  const auto presenter = std::dynamic_pointer_cast<BasePresenter>(footerPresenter_);
  if (!presenter) co_return;
  co_await StartPresenterStream(presenter, View()->footerScreen);
  presenter->SetActive(isDisplay);
}

void MainScenePresenter::InitializeAwardBanner() { awardBannerPresenter_->OnAwardButton(); }

void MainScenePresenter::InitailizedLocationService() { checkin::InitializeLocationService(); }

// The environment tag is set only for a call from the tutorial with account data already stored;
// the push service itself is started either way.
void MainScenePresenter::InitializedPushService(bool isTutorial) {
  notices::InitializePushService();
  if (isTutorial && SettingsStore::HasAccountData()) notices::SetEnvironmentTag(true);
}

void MainScenePresenter::InitializeModelData() {
  Model->Account = nullptr;
  Model->User = nullptr;
  Model->SetHomesArticles(nullptr);
}

void MainScenePresenter::ResetApiRequestManager() {
  api->ClearVersionCheckFlag();
  api->ResetUrl();
}

// The link is read only on a resume, and the listeners hear of both directions after the screen
// has been fitted and the footer menu closed. Sending the logs is not waited for, so the unsaved
// data is written without delay.
void MainScenePresenter::OnPause(bool pause) {
  LogUtility::Log(Format("pause:{0}", pause));
  const QString linkText = pause ? QString() : GetUrlSchemeText();
  View()->SetScreenSize(IsDisplayFooterScreen(screenName));
  footerPresenter_->CancelAnimationAndCloseMenuAtExtensionFooter();
  OnActiveApp.Raise(linkText);
  if (!pause) return;
  SendKpiLogs();
  KeepWhatWaitsForRoom();
}

// The tests run from left to right, so the push address is checked only when focus is gained and
// the home feed has been reached. Before that, this ends without touching it.
Task<> MainScenePresenter::OnFocus(bool hasFocus) {
  LogUtility::Log(Format("focus:{0}", hasFocus));
  if (!hasFocus || !isSceneArrivedHome_ || !notices::CheckPushURL()) co_return;
  ChangeScene(ScreenName::Home);
  if (const auto pages = SwipePagesController()) pages->DeletePage(ScreenName::TessilsNote);
  co_await TryMoveToPage(screenName);
}

// While nobody is logged in there is nothing to send, and the caller gets a task that is already
// complete.
Task<> MainScenePresenter::SendKpiLogs() { return Model->User ? KpiLogService::SendLogs() : Completed(); }

void MainScenePresenter::NextTutorialPresenter() { start::NextTutorialPresenter(); }
Task<> MainScenePresenter::FetchStartRecommendData() { return start::FetchStartRecommendData(); }
Task<> MainScenePresenter::UpdateUserTermVer() { return start::UpdateUserTermVer(); }
Task<> MainScenePresenter::ArchiveDatainitializedAsync() { return archive::ArchiveDatainitializedAsync(); }

Task<> MainScenePresenter::OpenSouvenirCheckInNotificationPopupAsync() {
  return checkin::OpenSouvenirCheckInNotificationPopup();
}

}  // namespace korvel::app
