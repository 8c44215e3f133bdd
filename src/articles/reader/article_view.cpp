/*
 * Shows an article's page in a web view and keeps the header, the footer and the page in step with
 * it. The page reports scrolls and taps as text, from which the view decides when to slide the
 * header in or out; reports that arrive during a slide are dropped. In the other direction,
 * changes such as likes are sent to the page as scripts. These are also stored, because a page
 * that loads again knows nothing of them, and WebViewOnLoaded then runs them once more.
 */
#include "articles/reader/article_view.h"

#include "framework/device/log_utility.h"
#include "framework/dialogs/dialog_manager.h"
#include "media/web/page_messages.h"
#include "platform/text/text_table.h"
#include "platform/ui/easing.h"

namespace korvel::articles {
namespace {

constexpr double kSlideMs = 400;
// A move by this share of the page is a jump, such as to the comments, and leaves the header alone.
constexpr double kJumpRatio = 0.5;

constexpr auto kReturnPosition = "scrollTo({top: %1, behavior: 'auto'})";

const char* OnOff(bool isOn) { return isOn ? "On" : "Off"; }
// The page's counts are any numbers that it likes.
int Switched(int count, bool isOn) { return RoundToInt(count + (isOn ? 1.0 : -1.0)); }

}  // namespace

std::optional<PagePosition> PagePosition::Parse(const QString& report) {
  // The order is scroll position, page height, viewport height: "120 3000 800" gives y 120, height
  // 3000 and viewport 800. For a missing part value() returns an empty string instead of reading
  // past the list, and anything after the third part is ignored.
  const QStringList parts = report.trimmed().split(' ');
  const auto y = ParseInt(parts.value(0));
  const auto height = ParseInt(parts.value(1));
  const auto viewport = ParseInt(parts.value(2));
  if (!y || !height || !viewport) return std::nullopt;
  return PagePosition{*y, *height, *viewport};
}

void HomeArticleWebDetailsDialogView::Initialized() {
  // This view decides on the close button itself, in SetActiveCloseButton, so the footer is told
  // to leave it alone.
  footer->ForeverIgnoreActiveCloseButton();
  DialogManager& dialogs = DialogManager::Instance();
  dialogs.createDialog.Subscribe(this, &HomeArticleWebDetailsDialogView::SetActiveCloseButton);
  dialogs.destroyDialog.Subscribe(this, &HomeArticleWebDetailsDialogView::SetActiveCloseButton);
  RegisterClickListener(commentCountButton, this, &HomeArticleWebDetailsDialogView::ScrollForCommentArea);

  webArea->reloadsFailedPages = true;
  webArea->OnMessage.Subscribe(this, [this](const QString& text, const QString&) { OnPageMessage.Raise(text); });
  // What the web view hooks goes out through the same event as the page's messages, so one
  // listener receives both.
  webArea->OnHooked.Forward(this, OnPageMessage);
  // The same handler runs at the start and again after loading, so the scripts it sends can run
  // twice on one page.
  webArea->OnPageStarted.Subscribe(this, [this](const QString&) { WebViewOnLoaded(); });
  webArea->OnPageLoaded.Subscribe(this, [this](const QString&) { WebViewOnLoaded(); });
}

void HomeArticleWebDetailsDialogView::SetActiveCloseButton(bool isActive) {
  // The first event after the flag is set uses it up, so exactly one change is skipped.
  if (std::exchange(onceIgnore_, false)) return;
  // While there are articles to go back to, the button stays visible even when the event says
  // false.
  footer->closeButton->setVisible(isActive || !DialogManager::Instance().articleDetailHistory.empty());
}

void HomeArticleWebDetailsDialogView::SetCommentCount(int count) {
  // A negative count hides the button; zero is still shown.
  commentCountButton->setVisible(count >= 0);
  commentCountButton->label->SetText(ToText(count));
}

void HomeArticleWebDetailsDialogView::SetWriteCommentEnabled(bool isEnabled, bool isNotBody, bool isComment) {
  // "AlreadyCommented" needs both a body and an earlier comment; any other disabled case reads
  // "NotCommentWrite".
  const char* reason = !isNotBody && isComment ? "AlreadyCommented" : "NotCommentWrite";
  writeCommentButton->interactable = isEnabled;
  writeCommentButton->label->SetTextKey(isEnabled ? "MakeComment" : reason);
}

void HomeArticleWebDetailsDialogView::SetButtonTextOpenBrowser(const QString& text) {
  openBrowserButton->label->SetText(text.isEmpty() ? GetText("HomeButtonTextOpenArticleOnWeb") : text);
}

WebView::Options ArticlePageOptions() { return {.reveal = WebView::Reveal::WhenStarted, .hookPattern = ".*"}; }

void HomeArticleWebDetailsDialogView::LoadWebView(const QString& html, const QString& url,
                                                  bool shouldLoadHTMLBody) const {
  LogUtility::Log("Loading the URL '" + url + "' now...");
  const WebView::Options options = ArticlePageOptions();
  if (shouldLoadHTMLBody) {
    webArea->LoadHtml(html, options);
  } else {
    webArea->LoadUrl(url, options);
  }
}

void HomeArticleWebDetailsDialogView::WebViewOnLoaded() const {
  webArea->EvaluateJS(media::ScrollAndTapReporterScript());
  // Oldest first, so for a like switched on and then off, the later script decides what the page
  // shows.
  for (const QString& script : answers_) webArea->EvaluateJS(script);
  // The comments win over a stored position. A position of 0 is the top, where a page starts
  // anyway.
  if (startOnComments_) {
    webArea->EvaluateJS(media::AnchorScrollScript("#comment"));
  } else if (returnScrollY_ != 0) {
    webArea->EvaluateJS(QString(kReturnPosition).arg(returnScrollY_));
  }
}

void HomeArticleWebDetailsDialogView::OnWebViewScroll(const QString& report) {
  const auto position = PagePosition::Parse(report);
  if (isSliding_ || !position) return;
  // A page that fits its viewport gives an infinite ratio, or none at all, which no comparison passes.
  const double ratio = position->y / (static_cast<double>(position->height) - position->viewport);
  // The new ratio is stored even if the header stays put, so the next report is measured against
  // this one.
  const double change = ratio - std::exchange(prevNormalizeScroll_, ratio);
  // With height 3000 and viewport 1000, going from y 200 to 300 changes the ratio by 0.05 and
  // hides the header; going from 200 to 1400 changes it by 0.6 and does not. A hidden header
  // returns on any move upwards, however large.
  if (isHeaderShown_ ? change > 0 && change < kJumpRatio : change < 0) SlideHeader(!isHeaderShown_);
}

int HomeArticleWebDetailsDialogView::OnWebViewTap(const QString& report) {
  const auto position = PagePosition::Parse(report);
  // A dropped report gives 0, the same as a tap at the top of the page.
  if (isSliding_ || !position) return 0;
  // A page that fits cannot be scrolled up to bring the header back.
  if (position->viewport >= position->height && position->y == 0 && !isHeaderShown_) SlideHeader(true);
  return position->y;
}

Task<> HomeArticleWebDetailsDialogView::SlideHeader(bool show) {
  isHeaderShown_ = show;
  // Lowered when the coroutine ends, by an exception too. Until then scroll and tap reports are
  // ignored, so no second slide can start against this one.
  const ScopeGuard sliding = RaiseFlag(isSliding_);
  // headerSlide is 0 for a shown header and 1 for a hidden one: a quarter of the way into showing
  // it stands at 0.75.
  co_await Tween(this, kSlideMs, Ease::OutQuart,
                 [this, show](qreal progress) { headerSlide = show ? 1 - progress : progress; });
}

void HomeArticleWebDetailsDialogView::Answer(const QString& script) {
  // Kept for later loads as well as run now.
  answers_.push_back(script);
  webArea->EvaluateJS(script);
}

int HomeArticleWebDetailsDialogView::SwitchLike(bool isAddLike, int displayCommentListNumber, int likeCount) {
  const int count = Switched(likeCount, isAddLike);
  // Switching on a like for comment 3 with 12 likes sends "yupoLikeOn(3,13);" and returns 13, so
  // the caller can keep the count that the page now shows.
  Answer(Format("yupoLike{0}({1},{2});", OnOff(isAddLike), displayCommentListNumber, count));
  return count;
}

int HomeArticleWebDetailsDialogView::SwitchDislike(bool isAddDislike, int displayCommentListNumber, int dislikeCount) {
  const int count = Switched(dislikeCount, isAddDislike);
  Answer(Format("yupoDislike{0}({1},{2});", OnOff(isAddDislike), displayCommentListNumber, count));
  return count;
}

int HomeArticleWebDetailsDialogView::SwitchArticleLike(bool isLike, int likeCount) {
  const int count = Switched(likeCount, isLike);
  Answer(Format("yupoArticleLike{0}({1});", OnOff(isLike), count));
  return count;
}

void HomeArticleWebDetailsDialogView::SwitchArticleFavorite(bool isFavorite) {
  Answer(Format("yupoArticleFavorite{0}(0);", OnOff(isFavorite)));
}

void HomeArticleWebDetailsDialogView::SubmitInvitation(bool isCancel) {
  // The flag says cancel while the script's name says on, hence the negation: cancelling calls the
  // Off function.
  Answer(Format("yupoApplication{0}()", OnOff(!isCancel)));
}

void HomeArticleWebDetailsDialogView::SubmitAnswers() { Answer("yupoSubmitOff(0);"); }

// Sent directly and not through Answer, since a stored scroll would move the reader again at each
// load.
void HomeArticleWebDetailsDialogView::ScrollForCommentArea() const { webArea->EvaluateJS("yupoAnchorLink();"); }

}  // namespace korvel::articles
