#include "api/assets_load_manager.h"
#include "api/settings_store.h"
#include "app/main_scene_presenter.h"
#include "app/main_scene_view.h"
#include "platform/async/waits.h"
#include "platform/device/device.h"

// What a user on a full phone is told, and how far the app goes, for each state that a start or a session can meet
// there. A phone is full when its disk has no byte left or no inode free: either way no file can be made or replaced,
// so the two are alike in every row. "The message" is the storage's own, "データを保存できません", told once for each
// time that the storage begins to refuse (so once a run while it goes on refusing), with the table's words or, before
// the table, the same words built in. What came from the catalogue but could not be kept is held in memory for the run
// (`ContentSystem`), the catalogue and the text table included, so no screen shows a key of the table.
//
// - A new user's first start. Told: the message, on the title, before the login. Goes on: through the agreement and
//   the whole first run, with the table's texts; the new account lasts for the run.
// - A new user's restart. Nothing was kept: as the first start, with another new account.
// - A returning user. Told: the message, before the login. Goes on: to the home feed as the kept account; what the
//   cache lacks serves from memory.
// - A damaged or cut settings file. Told: the message, and also that the account is lost when it was not among what
//   could be read. Goes on: as the account that could be read, or as a new user; the file stays as it is until a
//   change with room to spare sets it aside (`SettingsFile::Condition::Salvaged`).
// - A refusal in the middle of a session. Told: the message, where the user is. Goes on: where the user is.
// - A full disk that frees during the run. Told: nothing more. Goes on: what the storage refused to keep (the settings,
//   the account among them, and the phone's own file) is written with the next change, when the app is paused, and at
//   its end, so that a new user's account outlasts the run once there is room.
// - More than memory may hold. Told: the message, by the load that needed it. Goes on: without what it needed;
//   without the text table, the start ends there.
// - A download that truly failed. Told: the download error, as on any phone. Goes on: to the title.
//
// Tested row by row in tests/start/starts-on-full-phone.steps.
namespace korvel::app {

// Also a refusal from before the scene was up; not over a start or a change of screen that is under way, whose next
// screen would take the message away at once. A change of screen that takes it away before the user has closed it
// brings it back.
Task<> MainScenePresenter::TellStorageRefuses() {
  for (;;) {
    co_await WaitUntil(View(), [this] { return startingChains_ == 0 && !isSceneChange; });
    try {
      co_await AssetsLoadManager::TellStorageRefuses();
      co_return;
    } catch (const Cancelled&) {
    }
  }
}

void MainScenePresenter::KeepWhatWaitsForRoom() {
  SettingsStore::KeepUnsaved();
  Device::Instance().KeepUnsaved();
}

}  // namespace korvel::app
