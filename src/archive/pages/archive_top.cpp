/*
 * Runs the archive's first page, from the preload of its pictures to the panels of picked entries.
 * `Initialized` keeps the page inactive until preload and tables are done, then starts the panels
 * and wires the frame. It does not wait for the panels' pictures, which go on loading while the
 * page is in use. A pull to reload fetches new picks and goes through the same `ShowPickups`.
 */
#include "archive/pages/archive_top.h"

#include "api/api_request_manager.h"
#include "api/bodies/archives.h"
#include "app/main_scene_presenter.h"
#include "framework/device/log_utility.h"
#include "framework/services/loading/loading_service.h"
#include "framework/shared/refusal.h"
#include "framework/shared/rows.h"
#include "platform/content/content_system.h"

namespace korvel::archive {
namespace {

void LogPreload(const QString& state) {
  LogUtility::Log("<color=cyan>Archive Asset Predownload: " + state + "</color>");
}

// A failure is passed over: the pictures are then fetched as they are shown.
Task<> Preload() {
  LogPreload("START");
  const ContentDownload download = ContentSystem::Instance().Download("ArchivePreload");
  const Lifetime running;
  EveryFrame(running, [download, logged = 0]() mutable {
    const int percent = static_cast<int>(download.Progress() * 100);
    // Logs once per step of ten: 9 to 10 logs "10%", 11 to 19 stay silent, and a jump from 19 to
    // 45 logs just "45%".
    if (percent / 10 != logged / 10) LogPreload(Format("{0}%", logged = percent));
  });
  co_await Succeeds(download.Finished());
  LogPreload("FINISH");
}

}  // namespace

Task<> StartDownloadingArchiveAssetAsync() {
  // The static starts the preload at the first call; later calls get the same task, finished or
  // not.
  static const Task<> preload = Preload();
  return preload;
}

Task<> OpenArchive(std::shared_ptr<ArchiveAddendum> addendum) {
  return Main().ChangeScreen<ArchivePresenter>(std::move(addendum));
}

Task<> ArchiveView::SetPickupData(std::vector<PickupData> pickups, OpenEntry openDetail) {
  const Owner turn = appearing_.Begin();
  std::vector<Task<>> loads;
  const auto start = [&](const Ref<ArchivePickupView>& panel, const PickupData& pickup) {
    panel->setVisible(false);
    panel->onInfoButton.Subscribe(panel, openDetail);
    // The loads are started together but awaited in order, so a third panel that is ready first
    // stays hidden until the two above it have appeared. `loads[index]` must belong to
    // `panels[index]`.
    loads.push_back(panel->SetDataAsync(pickup, true));
  };
  const auto panels = FillRows(pickupListParent, pickupBaseView, pickups, start, frame->emptyState);
  for (size_t index = 0; index < panels.size(); ++index) {
    co_await Within(turn, loads[index]);
    panels[index]->setVisible(true);
  }
}

Task<> ArchivePresenter::Initialized() {
  SetActive(false);
  co_await StartDownloadingArchiveAssetAsync();
  co_await AwaitTables(view);
  ShowPickups(*addendum);
  view->SetUpFrame(ArchiveAssetType::Character);
  view->reloadObject->ReloadOnPull([this] { return OnRealod(); });
  SetActive(true);
}

Task<> ArchivePresenter::InitializedScreen() {
  LoadingService::Instance().EndForceLoading();
  return BasePresenter::InitializedScreen();
}

Task<ArchiveAddendum> ArchivePresenter::FetchArchiveData() {
  const auto answer = co_await Accepted(
      Api().Request<ArchivesTopRequestData>(ApiPaths::ArchivesTop, ArchivesTopFormData{.IsTop = true}));
  co_return ArchiveAddendum{.result = answer.result};
}

void ArchivePresenter::ShowPickups(const ArchiveAddendum& picks) const {
  view->SetPickupData(Archive().GetPickupMasterData(picks), DetailOpener(*this));
}

// If the fetch throws, `ShowPickups` is not reached and the present panels stay.
Task<> ArchivePresenter::OnRealod() { ShowPickups(co_await FetchArchiveData()); }

}  // namespace korvel::archive
