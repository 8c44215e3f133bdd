#include "start/routing.h"

#include "api/api_request_manager.h"
#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "framework/services/loading/loading_service.h"
#include "start/agreement/start_agreement.h"
#include "start/interests/start_category_select.h"
#include "start/introduction/start_birthday_input.h"
#include "start/loading/start_loading.h"

namespace korvel::start {
namespace {

Task<> OpenTerms() { return Main().ChangeScreen<StartOrvixAgreementPresenter>(); }

Task<> CheckConsent() {
  return NeedsConsent() ? Main().ChangeScreen<StartAgreementExplanationPresenter>() : Main().FetchStartRecommendData();
}

void FinishTutorial() {
  SettingsStore::SetTutorialFlag(0);
  Main().firstTime = true;
  Main().ChangeScene(ScreenName::Home);
}

}  // namespace

AccountsLoginResultData& Account() { return AppModel().LoggedInAccount(); }

bool NeedsConsent() { return Account().is_not_determined_module() && Account().is_consents_enabled(); }

Task<> NextTutorialPresenter() {
  using enum ScreenName;
  switch (Main().screenName) {
    case Start:
    case StartAppVersion:
      return SettingsStore::IsTutorialOrvixAgreement() ? CheckConsent() : OpenTerms();
    case StartOrvixAgreement:
      return Account().is_tutorial ? CheckConsent() : Main().UpdateUserTermVer();
    case StartQUOVLink:
      return CheckConsent();
    case StartAgreementExplanation:
      return Main().ChangeScreen<StartModuleAgreementPresenter>();
    case StartModuleAgreement:
      return Main().FetchStartRecommendData();
    case StartCategorySelect:
      Main().firstTime = true;
      return Main().ChangeScreen<StartLoadingPresenter>();
    case StartOpening:
      return Account().is_birthday_entered ? OpenTerms() : Main().ChangeScreen<StartBirthdayInputPresenter>();
    case StartBirthdayInput:
      return OpenTerms();
    case StartLoading:
      FinishTutorial();
      return Completed();
    default:
      return Completed();
  }
}

Task<> LeaveForNextStep() {
  if (Account().is_tutorial) return NextTutorialPresenter();
  // The home screen takes the overlay down.
  ForceLoading().Dismiss();
  Main().ChangeScene(ScreenName::Home);
  return Completed();
}

Task<> FetchStartRecommendData() {
  const auto tags = co_await StartCategorySelectPresenter::FetchStartRecommendData();
  co_await Main().ChangeScreen<StartCategorySelectPresenter>(tags);
}

Task<> UpdateUserTermVer() {
  co_await Api().Request(ApiPaths::UsersUpdateUserTermVerRequestData);
  Main().ChangeScene(ScreenName::Home);
}

}  // namespace korvel::start
