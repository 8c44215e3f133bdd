#pragma once

#include "api/records/accounts.h"
#include "api/records/questionnaire.h"
#include "framework/screens/addendum.h"

// The start-up flow and the account.
namespace korvel::start {

// The title screen.
Task<> OpenStart();
Task<> OpenStartMaintenance();
Task<> OpenStartAppVersion();
Task<> OpenStartServiceEnded();

// The first run's routing, which the start screens reach through the main presenter.
Task<> NextTutorialPresenter();
Task<> FetchStartRecommendData();
Task<> UpdateUserTermVer();

// Picks this launch's key visual: its path, its logo's path and its colour text, or nothing when there is none.
QStringList GetOpenTitleImageSetName(const std::vector<TitleImageResultData>& titleImages);

// The app's page in the store.
QString GetStoreURL();

struct QuestionnaireAddendum : IAddendum {
  StartQuestionnaireRequestData data;
  Action closeEvent;
};
Task<> OpenQuestionnaireDialog(QuestionnaireAddendum addendum);

struct UserNameEditDialogAddendum : IAddendum {
  QString userName;
  std::function<void(QString)> successCallback;
  // The new name goes into the app-wide user, and no callback runs.
  bool isBookScreen = false;
};
Task<> OpenUserNameEditDialog(UserNameEditDialogAddendum addendum);

Task<> OpenDeleteAccountConfirmDialog();

// What is offered when the chosen Quov account already belongs to another app account.
enum class TakeOverOffer { UserData, Confirmation };

// The one account-link flow: the account service's login page, the registration, and the message of its outcome. True
// once the account is linked, `Account->is_quov_linked` is set and the user has closed that message; cancelled when the
// user leaves the login. `beforeOffer` runs just before the take-over is offered.
Task<bool> LinkAccount(TakeOverOffer offer = TakeOverOffer::UserData, Action beforeOffer = {});

// Starts the push service again, and restores the notification settings and the reminders from the server.
Task<> TakeOverPushAndNotificationData();

}  // namespace korvel::start
