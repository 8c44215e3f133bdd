/*
 * Runs the dialog in which a comment or a reply is written, and the notice that follows a post.
 * The presenter fills the view from the addendum and puts back a saved draft, while the view
 * decides whether the text may be submitted. Submitting and closing both take a turn of `busy_`. A
 * post sends the text, shows the notice, awaits the opener's callback and then leaves. Whether
 * `onCommentAction` is set also settles the way out: with it the dialog only closes, without it
 * the article is opened again.
 */
#include "articles/write/comment_write_dialog.h"

#include "api/api_request_manager.h"
#include "app/main_scene_model.h"
#include "app/shell.h"
#include "articles/article_navigation.h"
#include "framework/device/safe_area_utility.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/messages.h"
#include "framework/services/loading/loading_service.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/refusal.h"
#include "framework/shared/typed_text.h"
#include "platform/device/native_dialogs.h"
#include "platform/scene/template.h"
#include "platform/text/text_table.h"

namespace korvel::articles {
namespace {

// The refusals that have a notice of their own, whose keys add "-Title" and "-Subtitle".
const std::map<int, QString> kRefusalNotices{
    {ApiResultStatus::NG_WORD, "ArticleCommentDialog-NGWord"},
    {ApiResultStatus::FUNCTION_BLOCKED, "ArticleCommentDialog-FunctionBlocked"},
    {ApiResultStatus::LESS_COMMENT, "ArticleCommentDialog-LessComment"},
    {ApiResultStatus::EMOJI_ONLY, "ArticleCommentDialog-EmojiOnly"},
};

// A status without a notice, success included, is left to `RequireAccepted`. NG_WORD shows the
// texts "ArticleCommentDialog-NGWord-Title" and "ArticleCommentDialog-NGWord-Subtitle". The throw
// then ends `SendComment` before the posted notice appears, and the guard in `OnSubmitComment`
// lets the user edit and send again.
void RequirePosted(int status) {
  const auto notice = kRefusalNotices.find(status);
  if (notice == kRefusalNotices.end()) return RequireAccepted(status);
  ShowError(GetText(notice->second + "-Title"), GetText(notice->second + "-Subtitle"));
  throw Refused(status);
}

QString OwnName() {
  const auto user = AppModel().User;
  if (!user) return {};
  return user->name.isEmpty() ? user->pseudonym : user->name;
}

}  // namespace

// `NO_COMMENT_ID` is what later tells a new comment from a reply, for the heading, the draft and
// the request alike.
Task<> OpenCommentWriter(const ArticleCommentsListAddendum& comments, const std::shared_ptr<Comment>& parent,
                         AsyncAction onCommentAction) {
  return DialogManager::ChangeScreen<ArticleCommentWriteDialogPresenter>({
      .articleId = comments.articleId,
      .commentId = parent ? parent->id : CommentWriteFormData::NO_COMMENT_ID,
      .articleTitle = comments.articleTitle,
      .publish_date = comments.articleDate,
      .siteName = comments.siteName,
      .articleURL = comments.articleURL,
      .onCommentAction = std::move(onCommentAction),
      .parentComment = parent,
  });
}

Ref<CommentPostedView> CommentPostedView::StartAnimation() {
  const auto view = GetTemplate<CommentPostedView>().Instantiate(&LoadingService::Instance());
  // The running animation is kept as a task, so that `EndAnimation` can wait for it even when the
  // callback is done much sooner.
  view->shown_ = view->animator->PlayToEnd(StartAnimationState);
  return view;
}

Task<> CommentPostedView::EndAnimation(bool isReturnToWebView) {
  co_await shown_;
  if (isReturnToWebView) {
    Destroy(this);
  } else {
    animator->Play(EndAnimationState, 0, [this] { Destroy(this); });
  }
}

void ArticleCommentWriteDialogView::Initialized() {
  // The button is turned off first; after the next call the footer is meant to ignore such
  // changes.
  footer->SetActiveCloseButton(false);
  footer->ForeverIgnoreActiveCloseButton();
  EscapeOnEndEdit(textField);
  textField->OnValueChanged.Subscribe(this, [this](const QString&) { CheckCharacterCount(); });
  // No change has been raised yet, so this first check is what disables the submit button for an
  // empty field.
  CheckCharacterCount();
  EachFrame([this] { keyboardHeight = KeyboardUtility::GetKeyboardHeight(); });
}

void ArticleCommentWriteDialogView::SetTitle(const QString& text, const QString& dateText, const QString& authorName) {
  title = text;
  date = dateText;
  author = authorName;
}

void ArticleCommentWriteDialogView::SetUpText(const QString& draft) const {
  textField->SetText(draft);
  textField->Focus();
}

void ArticleCommentWriteDialogView::SetPosting(bool isPosting) {
  isPosting_ = isPosting;
  // The text is checked again instead of simply enabling the button, since it may be empty or too
  // long when posting ends.
  CheckCharacterCount();
}

// With a limit of 140, lengths 1 to 140 can be submitted. Length 0 cannot, but is not marked
// invalid; 141 is both blocked and marked. `size` counts UTF-16 units, so many emoji count as two
// or more.
void ArticleCommentWriteDialogView::CheckCharacterCount() const {
  const qsizetype length = textField->Text().size();
  textField->invalid = length > maxCharacters;
  submitButton->interactable = !isPosting_ && length >= 1 && length <= maxCharacters;
}

Task<> ArticleCommentWriteDialogPresenter::Initialized() {
  // Has to come first, as everything below reads the addendum.
  RequireAddendum();
  view->footer->OnClickBackButton(this, &Self::OnClose);
  RegisterClickListener(view->submitButton, this, &Self::OnSubmitComment);
  RegisterClickListener(view->openBrowserButton, this, &Self::OnOpenInBrowser);
  for (const auto& button : view->shareButtons) RegisterClickListener(button, this, &Self::Share);

  view->userName = OwnName();
  view->openBrowserButton->label->SetText(addendum->siteName.isEmpty() ? GetText("HomeButtonTextOpenArticleOnWeb")
                                                                       : addendum->siteName);
  // A reply may come without its parent comment. The heading then falls back to the article, but
  // the draft below is still the reply's, because `IsReply` looks only at the id.
  if (const auto parent = addendum->parentComment; parent && IsReply()) {
    view->SetTitle(parent->comment, parent->created, parent->name);
  } else {
    view->SetTitle(addendum->articleTitle, addendum->publish_date, {});
  }
  view->SetUpText(IsReply() ? AppModel().GetReplyComment(addendum->commentId)
                            : AppModel().GetArticleComment(addendum->articleId));
  co_return;
}

Task<> ArticleCommentWriteDialogPresenter::OnSubmitComment() {
  const auto turn = busy_.Enter();
  view->SetPosting(true);
  ScopeGuard editAgain([this] { view->SetPosting(false); });
  co_await SendComment(view->textField->Text());
  // Dismissed before leaving, so that the button stays disabled while the dialog goes. If sending
  // throws, the guard makes the text submittable again.
  editAgain.Dismiss();
  co_await Leave();
}

Task<> ArticleCommentWriteDialogPresenter::SendComment(QString text) {
  const auto hidden = HideLoading();
  const CommentWriteFormData form{.ArticleId = addendum->articleId, .CommentId = addendum->commentId, .Comment = text};
  RequirePosted((co_await Api().Request<CommonResponseRequestData>(ApiPaths::CommentWrite, form)).result_status);

  const auto posted = CommentPostedView::StartAnimation();
  // Removes the notice if the callback or the wait throws. After `EndAnimation` the notice
  // destroys itself, and the guard must be dismissed or it would cut the fading short.
  ScopeGuard abandoned([posted] { Destroy(posted); });
  co_await Succeeds(Invoke(addendum->onCommentAction));
  co_await posted->EndAnimation(IsReturnToWebView());
  abandoned.Dismiss();
}

Task<> ArticleCommentWriteDialogPresenter::OnClose() {
  const auto turn = busy_.Enter();
  // Saved while the view still holds the text. An emptied field is saved too and replaces the
  // older draft.
  SaveText();
  co_await Leave();
}

void ArticleCommentWriteDialogPresenter::SaveText() const {
  const QString& text = view->textField->Text();
  if (IsReply()) {
    AppModel().SaveReplyComment(addendum->commentId, text);
  } else {
    AppModel().SaveArticleComment(addendum->articleId, text);
  }
}

Task<> ArticleCommentWriteDialogPresenter::Leave() {
  view->textField->EndEditing();
  if (IsReturnToWebView()) {
    co_await ReturnToArticleOrLeave(view, {.ArticleId = addendum->articleId, .ClickArea = ClickArea(), .IsForce = 1},
                                    true);
  } else {
    view->Close();
  }
}

void ArticleCommentWriteDialogPresenter::Share() const {
  if (!addendum->articleURL.isEmpty()) ShareSheet::Share(GetText("SNSShareTag"), addendum->articleURL);
}

Task<> ArticleCommentWriteDialogPresenter::OnOpenInBrowser() {
  // The site is named as the server gave it, even when it has no name.
  co_await ConfirmOpenOutsideWith(UrlParameterUtility::SetParameter(addendum->articleURL),
                                  OpenQuestion({}, addendum->siteName));
}

}  // namespace korvel::articles
