#include "start/routing.h"

#include "api/api_request_manager.h"
#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "framework/services/loading/loading_service.h"
#include "start/account/account_screens.h"
#include "start/agreement/start_agreement.h"
#include "start/interests/start_category_select.h"
#include "start/introduction/start_birthday_input.h"
#include "start/introduction/start_explanations.h"
#include "start/loading/start_loading.h"

namespace korvel::start {
namespace {

Task<> OpenTerms() { return Main().ChangeScreen<StartOrvixAgreementPresenter>(); }

Task<> CheckConsent() {
  return NeedsConsent() ? Main().ChangeScreen<StartAgreementExplanationPresenter>() : Main().FetchStartRecommendData();
}

// The steps of the first run that its step bar counts, in the order of the road. The routing leads every new user to
// the terms and the interests; the introduction comes before them only when a screen of it is shown, and nothing leads
// to the explanations of notifications and of the advertising id, so no road counts them ahead.
enum class Step { Introduction, Terms, Interests, Notifications, AdvertisingId };
constexpr Step kRoutedSteps[] = {Step::Terms, Step::Interests};

// Each screen with a step bar, and its step. The screens of the terms and the consent are one step.
const std::pair<const QMetaObject*, Step> kStepOfView[] = {
    {&StartOpeningView::staticMetaObject, Step::Introduction},
    {&StartBirthdayInputView::staticMetaObject, Step::Introduction},
    {&StartOrvixAgreementView::staticMetaObject, Step::Terms},
    {&StartAgreementExplanationView::staticMetaObject, Step::Terms},
    {&StartQUOVLinkView::staticMetaObject, Step::Terms},
    {&StartCategorySelectView::staticMetaObject, Step::Interests},
    {&StartNotificationDescriptionView::staticMetaObject, Step::Notifications},
    {&StartPreExplainIDFAPopupView::staticMetaObject, Step::AdvertisingId},
};

// The steps that this road has shown so far. A road begins at the title.
std::vector<Step>& ShownSteps() {
  static std::vector<Step> shown;
  return shown;
}

std::optional<Step> StepOf(const QObject& view) {
  for (const auto& [type, step] : kStepOfView) {
    if (view.inherits(type->className())) return step;
  }
  return std::nullopt;
}

// The steps that the routing still leads this user to after `step`. A returning user, asked for newer terms or for a
// consent, goes home after it, however far a first run would go on.
std::ptrdiff_t StepsAhead(Step step) {
  if (!AppModel().ShownAccount().is_tutorial) return 0;
  return std::ranges::count_if(kRoutedSteps, [&](Step other) { return other > step; });
}

Task<> RouteFromTitle() {
  ShownSteps().clear();
  return SettingsStore::IsTutorialOrvixAgreement() ? CheckConsent() : OpenTerms();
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
      return RouteFromTitle();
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

std::optional<IndicatorSettings> RoadStep(const StartStepView& view) {
  const auto step = StepOf(view);
  if (!step) return std::nullopt;
  std::vector<Step>& shown = ShownSteps();
  if (std::ranges::find(shown, *step) == shown.end()) shown.push_back(*step);
  const auto before = std::ranges::count_if(shown, [&](Step other) { return other < *step; });
  const auto ahead = StepsAhead(*step);
  return IndicatorSettings{.current = static_cast<int>(before) + 1, .max = static_cast<int>(before + 1 + ahead)};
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
