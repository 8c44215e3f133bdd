/*
 * Turns the strings that an article's page sends into actions of the dialog around it.
 * `OnClickElementInWebView` matches a message against a table of prefixes and passes the payload
 * to one handler; a message that fits no prefix is tried as an address. Handlers that open another
 * dialog hold a turn of `leaving_` while they fetch its data and hand over to it. Votes,
 * favorites, applications and questionnaires stay on the page: they send a request, and the view
 * changes the page only after the server has accepted it. Counts from earlier votes are kept in
 * `model_` and win over the ones in a message.
 */
#include "api/api_request_manager.h"
#include "api/bodies/accounts.h"
#include "api/bodies/kpis.h"
#include "api/kpi_log_service.h"
#include "api/records/accounts.h"
#include "api/records/homes.h"
#include "api/records/kpis.h"
#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "app/shell.h"
#include "articles/article_navigation.h"
#include "articles/comments/comment_thread_dialog.h"
#include "articles/comments/comments_list_dialog.h"
#include "articles/reader/article_presenter.h"
#include "articles/reader/page_payloads.h"
#include "contracts/mypage.h"
#include "framework/device/device_services.h"
#include "framework/device/log_utility.h"
#include "framework/device/web_links.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/pages/swipable_pages_controller.h"
#include "framework/shared/refusal.h"
#include "platform/device/opener.h"
#include "platform/text/text_table.h"

namespace korvel::articles {
namespace {

using enum KPIUtility::TransitionType;

constexpr int kLoginsBeforeReview = 3;
constexpr int kArticleApplication = 1;

// These two refusals only leave the page as it is.
const RefusalTexts kVotedOtherwise{{ApiResultStatus::ALREADY_LIKE_OR_DISLIKE, ""}};
const RefusalTexts kAppliedAlready{{ApiResultStatus::ALREADY_APPLIED, ""}};

// Read from three numbers: "15,2,40" is comment 15, shown under number 2, with 40 votes. The id
// goes to the server, while the display number goes back to the page and is the key of the kept
// counts.
struct Vote {
  int commentId;
  int displayNumber;
  int count;
};

// The count is the one that `counts` holds for the comment, or else the page's.
std::optional<Vote> VoteOf(const QString& payload, const std::map<int, int>& counts) {
  const std::vector<int> numbers = NumbersOf(payload, 3);
  if (numbers.empty()) return std::nullopt;
  // Looked up by display number, not by comment id, because `SwitchCommentLike` and
  // `SwitchCommentDislike` store their counts under that same key.
  const auto known = counts.find(numbers[1]);
  return Vote{numbers[0], numbers[1], known == counts.end() ? numbers[2] : known->second};
}

bool IsNoteAddress(const QString& link) {
  return IsUnder(link, GetText("TessilsNoteUrl")) || IsUnder(link, GetText("TessilsNoteDevUrl"));
}

// The address is set and an existing note page is deleted before the move, so that the move does
// not land on a page made for an earlier address. Without a pages controller there is nothing to
// delete, and the move is still tried.
void ShowNotePage(const QString& url) {
  AppModel().TessilsNoteForceUrl = url;
  if (const auto pages = Main().SwipePagesController()) pages->DeletePage(ScreenName::TessilsNote);
  Main().TryMoveToPage(ScreenName::TessilsNote);
}

// Once per installation.
void RunReviews() {
  // Two logins are too few, the third is enough. The flag is stored before the review is
  // requested, so a request that comes to nothing still counts as the one showing.
  if (AppModel().loginCount < kLoginsBeforeReview || SettingsStore::GetShowedReviewDialog()) return;
  SettingsStore::SetShowedReviewDialog();
  LogUtility::Log("プレイストアレビュー実行");
  ReviewClient::ReviewTheApp();
}

}  // namespace

// With the prefix "ontap:", both "ontap:5 90 60" and "ontap:ontap:5 90 60" give "5 90 60". A
// message that is only the prefix, such as "more@", gives an empty payload, which is still a
// match. The prefix must not be empty: any string starts with an empty one, and the loop would not
// end.
std::optional<QString> PayloadOf(QString message, const QString& prefix) {
  if (!message.startsWith(prefix)) return std::nullopt;
  while (message.startsWith(prefix)) message.remove(0, prefix.size());
  return message;
}

std::vector<int> NumbersOf(const QString& payload, int count) {
  const QStringList fields = payload.split(',');
  std::vector<int> numbers;
  for (int index = 0; index < count; ++index) {
    // `value` gives an empty string past the end of the list, so a payload that is too short fails
    // the same check as one with a field that is no number. Fields beyond `count` are not looked
    // at: "12,3,7,9" read for three gives 12, 3 and 7.
    const auto number = ParseInt(fields.value(index));
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

// `split` keeps empty parts, so an answer left blank keeps its place: "a%09%09b" gives "a", "" and
// "b". Once there is a real tab, "%09" is plain text: "a\tb%09c" gives "a" and "b%09c".
QStringList AnswersOf(const QString& payload) { return payload.split(payload.contains('\t') ? "\t" : "%09"); }

void HomeArticleWebDetailsDialogPresenter::OnClickElementInWebView(const QString& message) {
  using Details = HomesArticleDetails;
  using Text = const QString&;
  // The first matching prefix wins, so a prefix that begins with another one has to stand before
  // it. The handlers that are tasks are started here and not awaited. They take their payload by
  // value, because the string passed to them is gone as soon as this method returns.
  const std::pair<const char*, std::function<void(Text)>> kinds[] = {
      {Details::WEBVIEW_RELATED_ARTICLE_ID_PREFIX, [this](Text id) { OpenNextArticle(id); }},
      {WebView::kMessagePrefix, [this](Text link) { FollowAppLink(link); }},
      {"more@", [this](Text) { OpenCommentsList(); }},
      {"onscroll:", [this](Text report) { view->OnWebViewScroll(report); }},
      {"ontap:", [this](Text report) { addendum->returnScrollY = view->OnWebViewTap(report); }},
      {Details::kLikePrefix, [this](Text vote) { SwitchCommentLike(vote); }},
      {Details::kDislikePrefix, [this](Text vote) { SwitchCommentDislike(vote); }},
      {Details::kCommentDetailPrefix, [this](Text ids) { GetCommentsDetail(ids); }},
      {"openSetting@", [this](Text) { OpenSetting(); }},
      {"share@", [this](Text) { OpenNativeShare(); }},
      {Details::kArticleLikePrefix, [this](Text) { SwitchArticleLike(); }},
      {"application@", [this](Text cancel) { SendApplication(cancel); }},
      {Details::kUserProfilePrefix, [this](Text displayId) { OpenUserProfile(displayId); }},
      {"favorite@", [this](Text) { SwitchFavorite(); }},
      {"finishRead@", [this](Text) { ReportFinishedReading(); }},
      {"enquete@", [this](Text answers) { SubmitAnswers(answers); }},
      {"outside@", [this](Text url) { ConfirmOutsideLink(url); }},
  };
  // A page can still send messages while its dialog closes; they are dropped before they can open
  // or request anything.
  if (view->IsClosing()) return;
  LogUtility::Log("Element Message is '" + message + "'");
  for (const auto& [prefix, obey] : kinds) {
    if (const auto payload = PayloadOf(message, prefix)) return obey(*payload);
  }
  AttemptToLoadExternalURL(message);
}

Task<> HomeArticleWebDetailsDialogPresenter::OpenNextArticle(QString id) {
  const auto turn = leaving_.Enter();
  view->DestroyWebView();
  // The old page is already destroyed when the fetch starts, so this guard is set first. It is
  // never dismissed: `RestoreLostPage` runs however the task ends, also when the fetch throws.
  const ScopeGuard restore([this] { RestoreLostPage(); });
  const int articleId = ParseInt(id).value_or(0);
  LogUtility::Log(Format("getting details for article with id {0}", articleId));
  const auto details = co_await Within(view, FetchArticleToOpen({.ArticleId = articleId, .ClickArea = ClickArea()}));
  LogUtility::Log("Finished API call.. Switching to Web Details...");
  // Done only after the fetch, so that a failed one leaves the history as it was. The newest
  // article stands at the front.
  DialogManager::Instance().articleDetailHistory.push_front(addendum);
  co_await HandOver(OpenArticle(std::make_shared<HomeArticleWebDetailsAddendum>(
      HomeArticleWebDetailsAddendum{.articleDetails = details, .articleId = articleId})));
}

Task<> HomeArticleWebDetailsDialogPresenter::OpenCommentsList() {
  const auto turn = leaving_.Enter();
  LogUtility::Log("Parent Comments API call.. STARTED");
  auto list = co_await Within(view, FetchCommentsList(addendum->articleId, Article()));
  LogUtility::Log("Parent Comments API call.. FINISHED");
  list.isFromWebDetails = true;
  co_await HandOver(DialogManager::ChangeScreen<ArticleCommentsListDialogPresenter>(std::move(list)));
}

Task<> HomeArticleWebDetailsDialogPresenter::GetCommentsDetail(QString payload) {
  const std::vector<int> ids = NumbersOf(payload, 2);
  // A malformed payload ends here, before a turn is taken.
  if (ids.empty()) co_return;
  const auto turn = leaving_.Enter();
  const auto thread = co_await Within(view, FetchCommentThread(ids[0], Article(), ids[1]));
  co_await HandOver(
      DialogManager::ChangeScreen<CommentsWithChildDialogPresenter>({.commentID = ids[1], .commentData = thread}));
}

Task<> HomeArticleWebDetailsDialogPresenter::OpenUserProfile(QString displayId) {
  const auto turn = leaving_.Enter();
  if (co_await OpenUserComments(displayId, {}, addendum->articleId)) {
    view->Close();
  } else {
    LeaveArticles(view);
  }
}

void HomeArticleWebDetailsDialogPresenter::OpenSetting() {
  // Nothing is awaited in this method, so it holds no turn of its own. It only gives way when
  // another handler is already leaving.
  if (leaving_.Busy()) return;
  LeaveArticles(view);
  mypage::OpenMyPageSetting();
}

// For "15,2,40" the view gets 40 and returns the new count, say 41, which is stored under 2. If
// the page then sends "15,2,40" again, `VoteOf` starts from 41.
Task<> HomeArticleWebDetailsDialogPresenter::SwitchCommentLike(QString payload) {
  const auto vote = VoteOf(payload, model_.likeCounts);
  if (!vote) co_return;
  const bool isLike = co_await SendCommentLike(addendum->articleId, vote->commentId);
  model_.likeCounts[vote->displayNumber] = view->SwitchLike(isLike, vote->displayNumber, vote->count);
}

Task<> HomeArticleWebDetailsDialogPresenter::SwitchCommentDislike(QString payload) {
  const auto vote = VoteOf(payload, model_.dislikeCounts);
  if (!vote) co_return;
  const CommentGenericFormData form{.ArticleId = addendum->articleId, .CommentId = vote->commentId};
  const auto answer = co_await Accepted(Api().Request<CommentsSwitchDislikeRequestData>(ApiPaths::CommentDislike, form),
                                        kVotedOtherwise);
  model_.dislikeCounts[vote->displayNumber] =
      view->SwitchDislike(answer.result.is_dislike, vote->displayNumber, vote->count);
}

Task<> HomeArticleWebDetailsDialogPresenter::SwitchArticleLike() {
  const HomesSwitchLikeFormData form{.ArticleId = addendum->articleId};
  const auto answer =
      co_await Accepted(Api().Request<HomesSwitchLikeRequestData>(ApiPaths::HomesSwitchLike, form), kVotedOtherwise);
  // A reference, so the new count is written back into the addendum. `OpenNextArticle` puts that
  // same addendum into the history, and the count goes with it.
  int& likeCount = addendum->articleDetails.article_like_count;
  likeCount = view->SwitchArticleLike(answer.result.is_like, likeCount);
  // Reached after each accepted switch, whether it set the like or took it back; the stored flag
  // keeps the review from being repeated.
  RunReviews();
}

Task<> HomeArticleWebDetailsDialogPresenter::SwitchFavorite() {
  const HomesSwitchFavoriteFormData form{.ArticleId = addendum->articleId};
  const auto answer =
      co_await Accepted(Api().Request<HomesSwitchFavoriteRequestData>(ApiPaths::HomesSwitchFavorite, form));
  BookmarkWatch::OnSwitchedFavoriteAtExternal();
  view->SwitchArticleFavorite(answer.result.is_favorite);
}

Task<> HomeArticleWebDetailsDialogPresenter::SendApplication(QString payload) {
  // Only the number 1 cancels. "application@1" withdraws the application, while "application@" and
  // "application@0" both apply, since a missing number does not equal 1.
  const AccountsApplicationFormData form{
      .Type = kArticleApplication, .Id = addendum->articleId, .IsCancel = ParseInt(payload) == 1};
  co_await Accepted(Api().Request<AccountsApplicationRequestData>(ApiPaths::AccountsSendApplication, form),
                    kAppliedAlready);
  view->SubmitInvitation(form.IsCancel);
}

Task<> HomeArticleWebDetailsDialogPresenter::SubmitAnswers(QString payload) {
  const QStringList answers = AnswersOf(payload);
  const HomesSubmitAnswersFormData form{.ArticleId = addendum->articleId, .Answers = {answers.begin(), answers.end()}};
  co_await Accepted(Api().Request<KPIsFinishedReadingArticleRequestData>(ApiPaths::HomesSubmitAnswers, form));
  view->SubmitAnswers();
}

void HomeArticleWebDetailsDialogPresenter::ReportFinishedReading() const {
  // The overlay would take the page from under the reader's finger.
  Api().Request<KPIsFinishedReadingArticleRequestData>(
      ApiPaths::KPIsFinishedReadingArticle, KPIsFinishedReadingArticleFormData{.ArticleId = addendum->articleId},
      {.noLoading = true});
}

void HomeArticleWebDetailsDialogPresenter::FollowAppLink(const QString& link) const {
  // Note addresses are left out because `AttemptToLoadExternalURL` reports them under a type of
  // their own; reported here too, one tap would count twice.
  if (!IsNoteAddress(link)) KPIUtility::ReportKPITransition(InsideArticleLink, addendum->articleId, link);
  AttemptToLoadExternalURL(link);
}

Task<> HomeArticleWebDetailsDialogPresenter::ConfirmOutsideLink(QString url) {
  LogUtility::Log("Outside Browser is '" + url + "'");
  LogUtility::Log("Loading Dialog '" + url + "'");
  // The reader's answer is awaited before the transition is reported, so a declined question
  // leaves no trace in the figures.
  if (!co_await AskToOpenInBrowser(url, url)) co_return;
  KPIUtility::ReportKPITransition(ArticleOutsideLink, addendum->articleId, url);
  OpenArticleLink(url);
}

void HomeArticleWebDetailsDialogPresenter::AttemptToLoadExternalURL(const QString& link) const {
  // Checked before the general web address, because a note address that is also a web address
  // would otherwise open outside the app. A link that is neither is ignored.
  if (IsNoteAddress(link)) {
    ShowNotePage(link);
    KPIUtility::ReportKPITransition(ArticleTessilsNote, addendum->articleId, link);
  } else if (IsWebUrl(link)) {
    LogUtility::Log("Attempting to load URL '" + link + "'");
    LanchWebUrl::OpenUrl(link);
  }
}

}  // namespace korvel::articles
