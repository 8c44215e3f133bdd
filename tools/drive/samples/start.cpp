/*
 * Gives the driver its samples of what a user meets at the app's start and in account handling,
 * from the agreements to the deletion dialogs. Many entries just change to a presenter, through
 * Screen for the main scene or Dialog for the dialog manager. The others first build the input or
 * set the state in the app model that the screen is to show, and then open it.
 */
#include "contracts/start.h"

#include "api/api_request_manager.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "drive/samples.h"
#include "framework/screens/view_loader.h"
#include "platform/device/configuration.h"
#include "start/account/account_dialogs.h"
#include "start/account/account_screens.h"
#include "start/agreement/start_agreement.h"
#include "start/deletion/delete_account_dialogs.h"
#include "start/introduction/start_birthday_input.h"
#include "start/introduction/start_explanations.h"
#include "start/loading/start_loading.h"

namespace korvel::drive {
namespace {

using namespace start;

// Changes the main scene's screen and returns that task as it is. No input is passed, so this
// suits only presenters that can open without one; the same holds for Dialog.
template <class TPresenter>
Task<> Screen() {
  return Main().ChangeScreen<TPresenter>();
}

template <class TPresenter>
Task<> Dialog() {
  return DialogManager::ChangeScreen<TPresenter>();
}

Task<> OpenMaintenance() {
  // The time goes through the app model because the opening call takes no argument, so it has to
  // be set first. Nothing here takes it back afterwards.
  AppModel().MaintenanceTime = "6月2日 12:00〜15:00（予定）";
  return OpenStartMaintenance();
}

Task<> OpenAdvertisingIdExplanation() {
  // This popup is loaded by its name under the root canvas, without a presenter, so its
  // Initialized is called here by hand.
  const auto view = co_await LoadView("StartPreExplainIDFAPopupView", Main().GetRootCanvasTransform());
  view->Initialized();
}

// The stand-in serves the pictures.
Task<> OpenQuestionnaire(int type) {
  // Odd types get pictures and even ones only texts: 1 and 3 against 2 and 4 in the table below.
  const bool hasPictures = type % 2 == 1;
  QuestionnaireAddendum addendum;
  // A reference into the addendum, so what is filled in here is what the dialog receives at the
  // end.
  StartQuestionnaire& questionary = addendum.data.result.questionary;
  // Replaces the whole questionnaire, so the items must be added after it. The free area's type
  // runs from 0 to 3 as `type` runs from 1 to 4, and skipping is allowed just for the types with
  // pictures.
  questionary = {.questionary_id = type,
                 .text = "気になる機体を教えてください",
                 .image = "banner.png",
                 .type = type,
                 .free_area_type = type - 1,
                 .free_area_discription = "選んだ理由",
                 .free_area_default = "自由にご記入ください",
                 .skip_enabled = hasPictures,
                 .get_point = 30};
  for (int id = 1; id <= 4; ++id) {
    // For id 2 this gives the text 試作2号機 and, with pictures, the file choice1-2.png; without them
    // the picture's name stays empty.
    questionary.items.push_back({id, Format("試作{0}号機", id), hasPictures ? Format("choice1-{0}.png", id) : ""});
  }
  return OpenQuestionnaireDialog(addendum);
}

// Called without an argument it leaves the badge's address empty, which gives the plain sample;
// the other sample passes one.
Task<> OpenUserData(QString badge = {}) {
  return DialogManager::ChangeScreen<QUOVLinkUserDataDialogPresneter>({.Pseudonym = "KV40512345",
                                                                       .RankName = "ルーキー",
                                                                       .Award1 = "暁",
                                                                       .Award2 = "旅人",
                                                                       .AwardConjunction = "の",
                                                                       .BadgeUrl = std::move(badge)});
}

// The lambdas read the app model and the configuration when the sample is opened, not when this
// table is built. The user's name therefore needs a user in the model by then. The entry for
// StartView returns nothing, so an entry need not be a task.
const Samples kSamples{
    {"StartView", [] { Main().ChangeScene(ScreenName::Start); }},
    {"StartOrvixAgreementView", Screen<StartOrvixAgreementPresenter>},
    {"StartAgreementExplanationView", Screen<StartAgreementExplanationPresenter>},
    {"StartModuleAgreementView", Screen<StartModuleAgreementPresenter>},
    {"StartCategorySelectView", FetchStartRecommendData},
    {"StartLoadingView", Screen<StartLoadingPresenter>},
    {"StartAppVersionView", OpenStartAppVersion},
    {"StartMaintenanceView", OpenMaintenance},
    {"StartServiceEndedView", OpenStartServiceEnded},
    {"StartOpeningView", Screen<StartOpeningPresenter>},
    {"StartBirthdayInputView", Screen<StartBirthdayInputPresenter>},
    {"StartNotificationDescriptionView", Screen<StartNotificationDescriptionPresenter>},
    {"StartPreExplainIDFAPopupView", OpenAdvertisingIdExplanation},
    {"StartQUOVLinkView", Screen<StartQUOVLinkPresenter>},
    {"StartTakeOverView", Screen<StartTakeOverPresenter>},
    {"StartQuestionnaireDialogView", [] { return OpenQuestionnaire(1); }},
    {"StartQuestionnaireDialogView/texts", [] { return OpenQuestionnaire(2); }},
    {"StartQuestionnaireDialogView/one-picture", [] { return OpenQuestionnaire(3); }},
    {"StartQuestionnaireDialogView/one-text", [] { return OpenQuestionnaire(4); }},
    {"UserNameEditDialogView", [] { return OpenUserNameEditDialog({.userName = AppModel().User->name}); }},
    {"DeleteAccountConfirmDialogView", OpenDeleteAccountConfirmDialog},
    {"DeleteAccountConfirmPopupDialogView", Dialog<DeleteAccountConfirmPopupDialogPresenter>},
    {"WebViewDialogView/account-link", [] { return LinkAccount(); }},
    {"TakeOverDialogView", Dialog<TakeOverDialogPresenter>},
    {"QUOVLinkUserDataDialogView", [] { return OpenUserData(); }},
    // The account wears a badge.
    {"QUOVLinkUserDataDialogView/badge",
     [] { return OpenUserData(Configuration::Server() + "/cdn/pictures/badge/1/200x200.png"); }},
    {"MyPageQUOVLinkConfirmDialogView", Dialog<MyPageQUOVLinkConfirmDialogPresneter>},
    {"QUOVLinkErrorDialogView", Dialog<QUOVLinkErrorDialogPresenter>},
    {"QUOVActiveErrorDialogView", Dialog<QUOVActiveErrorDialogPresenter>},
};

}  // namespace
}  // namespace korvel::drive
