/*
 * Lets the user write a request, confirm it and send it, and offers links to outside pages. The
 * view moves between pages and raises `OnSend` when the confirmation is accepted; the presenter
 * answers by starting the request and handing its task back to `ShowSending`. That method shows
 * the progress and then either the thanks or the confirmation again. Texts set for the shown
 * account take the place of the standard placeholder and description.
 */
#include "mypage/forms/request_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "app/main_scene_model.h"
#include "contracts/mypage.h"
#include "framework/device/log_utility.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/refusal.h"
#include "framework/shared/typed_text.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {
namespace {

// A category. Its name is the part of "MyPageRequestCategoryOptions" at the same position.
struct FunctionOption {
  static constexpr auto defaultPlaceholderKey = "MyPageRequestPlaceholderDefault";

  int APIValue;
  const char* placeholderKey = defaultPlaceholderKey;
};

// The position in the list and the value sent differ at the end: the sixth entry, at position 5,
// is sent as 99.
constexpr FunctionOption kDropdownOptions[] = {
    {0}, {1, "MyPageRequestPlaceholderFeature"}, {2, "MyPageRequestPlaceholderContent"}, {3}, {4}, {99}};

// Asks first, and logs what was opened.
Task<> OpenOutside(QString url, QString question) {
  // Both strings are taken by value, because the click handlers pass temporaries and do not wait
  // for this coroutine to end.
  if (co_await ConfirmOpenOutsideWith(url, question)) {
    LogUtility::Print(typeid(RequestDialogPresenter), "OnOpenInBrowser", "loading to browser URL '" + url + "'");
  }
}

}  // namespace

Task<> OpenRequestDialog() { return DialogManager::ChangeScreen<RequestDialogPresenter>(); }

void RequestDialogInputView::Initialized() {
  EscapeOnEndEdit(inputContent);
  // Cuts the names to the length of the table, so that a chosen position is a valid index into it:
  // eight names would leave six.
  category->SetOptions(GetText("MyPageRequestCategoryOptions").split(',').mid(0, std::size(kDropdownOptions)));
  category->OnValueChanged.Subscribe(this, &RequestDialogInputView::UpdatePlaceholder);
  // Sets the placeholder for the starting position, for which no change has been reported.
  UpdatePlaceholder(0);
  const QString& own = AppModel().ShownAccount().request_placeholder;
  // Has to follow the call above, which would overwrite it. Once another category is chosen, that
  // category's placeholder replaces it.
  if (!own.isEmpty()) inputContent->placeholderLabel->SetText(own);
}

int RequestDialogInputView::SelectedOptionAPIValue() const { return kDropdownOptions[category->Value()].APIValue; }

void RequestDialogInputView::UpdatePlaceholder(int position) {
  inputContent->placeholderLabel->SetTextKey(kDropdownOptions[position].placeholderKey);
}

void RequestDialogView::Initialized() {
  inputView->Initialized();
  tessilsButton->setVisible(AppModel().EnableTessilsNote());
  Start(inputView);
}

void RequestDialogView::onNextButton() {
  // While a request is running the page is already End, so a further press neither sends again nor
  // changes the page.
  if (displayViewType == InputDialogStatus::Confirm) OnSend.Raise();
  if (displayViewType != InputDialogStatus::Input) return;
  confirmView->SetData(inputView->CategoryText(), inputView->ContentText());
  SetView(InputDialogStatus::Confirm);
}

void RequestDialogView::UpdateTexts() {
  const QString& detail = AppModel().ShownAccount().request_detail;
  links->setVisible(showsInput && detail.isEmpty());
  title->SetTextKey(showsInput ? "MyPageRequestTitle" : "MyPageRequestConfirmTitle");
  description->SetTextKey(showsInput ? "MyPageRequestInputDesctiption" : "MyPageRequestConfirmDesctiption");
  // Replaces the standard text set just above, but on the input page only.
  if (showsInput && !detail.isEmpty()) description->SetText(detail);
}

Task<> RequestDialogView::ShowSending(Task<> request) {
  // From here on, going back closes the dialog.
  displayViewType = InputDialogStatus::End;
  sendingView->setVisible(true);
  // Resets the flag, which may still be set from before, so that the animation does not start out
  // as finished.
  sendingAnimator->SetBool(animationParamBoolName, false);
  if (!co_await Succeeds(request)) {
    sendingView->setVisible(false);
    // Back on the confirmation, the same form can be sent again.
    co_return SetView(InputDialogStatus::Confirm);
  }
  sendingAnimator->SetBool(animationParamBoolName, true);
  // Waits for the animation to reach its last state; hiding the sending view sooner would cut it
  // off.
  co_await WaitUntil(this, [this] { return sendingAnimator->current.Get() == animationLastStateName; });
  sendingView->setVisible(false);
  SetView(InputDialogStatus::End);
}

Task<> RequestDialogPresenter::Initialized() {
  view->helpButton->Initialized(HelpType::MypageRequest);
  // The request is created when the event is raised, so it carries the form as it stands at that
  // moment.
  view->OnSend.Subscribe(this, [this] { view->ShowSending(SendRequestAsync()); });
  RegisterClickListener(view->noSelectedButton, this, &RequestDialogPresenter::OpenConfirmationDialog);
  // The id and the texts are read at the click, not when the dialog opens.
  RegisterClickListener(view->faqButton, [] {
    OpenOutside(UrlParameterUtility::SetContactParamter(AppModel().LoggedInUser().display_id),
                GetText("ToolFeature-RequestOpenFAQDialog"));
  });
  RegisterClickListener(view->tessilsButton, [] {
    OpenOutside(GetText("MyPageTessilsURL"), GetText("ToolFeature-RequestOpenTessilsDialog"));
  });
  co_return;
}

Task<> RequestDialogPresenter::SendRequestAsync() {
  // Sends the category's value from the table and not its position in the list.
  const UsersSubmitRequestFormData form{.Category = view->inputView->SelectedOptionAPIValue(),
                                        .Body = view->inputView->ContentText()};
  co_await Accepted(Api().Request(ApiPaths::UsersSubmitRequest, form));
}

Task<> RequestDialogPresenter::OpenConfirmationDialog() const {
  // By whether a category is chosen, then by whether there is a text.
  static constexpr const char* kMissing[2][2] = {
      {"ToolFeature-CategoryAndContentConfirmation", "ToolFeature-CategoryConfirmation"},
      {"ToolFeature-ContentConfirmation", "ToolFeature-RequestCommonConfirmation"}};
  // The two flags serve as indexes, false as 0 and true as 1: a chosen category with no text gives
  // `[1][0]`, the message about the content.
  return OpenMessageDialog(
      {.content = GetText(kMissing[view->inputView->HasCategory()][view->inputView->HasContent()])});
}

}  // namespace korvel::mypage
