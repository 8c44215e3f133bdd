#include "start/agreement/start_agreement.h"

#include "api/api_request_manager.h"
#include "api/settings_store.h"
#include "app/main_scene_presenter.h"
#include "contracts/media.h"
#include "framework/device/log_utility.h"
#include "platform/text/text_table.h"
#include "start/routing.h"

namespace korvel::start {
namespace {

// `logLine`, when given, goes to the log before the page opens.
void OpenDocumentOnClick(const Ref<Button>& button, const QString& addressKey, const QString& logLine = {}) {
  RegisterClickListener(button, [addressKey, logLine] {
    if (!logLine.isEmpty()) LogUtility::Log(logLine);
    media::OpenWebViewDialog({.url = GetText(addressKey)});
  });
}

void Agree() {
  LogUtility::Log("OnAgreementButton");
  SettingsStore::SetTutorialOrvixAgreement();
  Main().NextTutorialPresenter();
}

void Decline() {
  OpenMessageDialog({.title = GetText("StartOrvixAgreementCancelDialogTitle"),
                     .content = GetText("StartOrvixAgreementCancelDialogContent")});
}

}  // namespace

Task<> StartOrvixAgreementPresenter::Initialized() {
  OpenDocumentOnClick(view->termsButton, "TermsURL", "OnTermsButton");
  OpenDocumentOnClick(view->policyButton, "PrivacyPolicyURL", "OnPolicyButton");
  OpenDocumentOnClick(view->pointTermsButton, "PointTermsURL");
  RegisterClickListener(view->agreementButton, Agree);
  RegisterClickListener(view->cancelButton, Decline);
  view->progressBar->setVisible(Account().is_tutorial);
  co_return;
}

Task<> StartAgreementExplanationPresenter::Initialized() {
  // The consent form follows this screen in the first run and after it alike.
  RegisterClickListener(view->sendButton, [] { Main().NextTutorialPresenter(); });
  co_return;
}

Task<> StartModuleAgreementPresenter::Initialized() {
  RegisterClickListener(view->nextButton, this, [this] { Run(step_); });
  Run(Step::OpenForm);
  co_return;
}

Task<> StartModuleAgreementPresenter::Run(Step step) {
  step_ = step;
  view->nextButton->setVisible(false);
  ScopeGuard offerRetry([this] { view->nextButton->setVisible(true); });
  if (step_ == Step::OpenForm) {
    co_await OpenForm();
  } else {
    if (step_ == Step::FetchResult) co_await FetchResult();
    step_ = Step::Leave;
    co_await LeaveForNextStep();
  }
  offerRetry.Dismiss();
}

Task<> StartModuleAgreementPresenter::OpenForm() {
  const auto form = co_await Api().Request<TutorialsAgreementRequestData>(ApiPaths::TutorialsAgreement);
  // A refusal opens no form and says nothing; the next button offers the form again.
  if (form.result_status != 0) throw HandledError("the consent form was refused");
  // The form cannot be left while it does not load, so an answer without an address must not open it.
  if (form.result.url.isEmpty()) throw HandledError("the consent form has no address");
  media::OpenWebViewDialog({.url = form.result.url,
                            .closeAction = [self = Shared(this)] { self->Run(Step::FetchResult); },
                            .isDisplayFooter = false});
}

Task<> StartModuleAgreementPresenter::FetchResult() {
  const auto answer = co_await Api().Request<TutorialsAgreementResultRequestData>(ApiPaths::TutorialsAgreementResult);
  Account().consents = answer.result.consents;
}

}  // namespace korvel::start
