/*
 * Fills a swipeable dialog with article cards and opens the details of the one whose button is
 * tapped. The presenter checks the addendum first and closes the dialog if there is none or its
 * list is empty; otherwise the view builds the cards. Each card hands back its article's index in
 * the addendum, which the presenter turns into an article id, a request and then the details
 * screen.
 */
#include "home/lists/preview_list_dialog.h"

#include "contracts/articles.h"
#include "framework/device/log_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"

namespace korvel::home {
namespace {

constexpr int kLastShownIndex = 7;

}  // namespace

void HomeArticlePreviewListItemView::SetUpView(const HomesArticle& article, Action onClickShowDetails) {
  textPeriod->SetText(article.published_date);
  textTitle->SetText(article.title);
  QString tags;
  for (const QString& tag : article.tags) {
    if (!tag.isEmpty()) tags += "#" + tag + " ";
  }
  textTags->SetText(tags);
  ShowPicture(rawImageBanner, article.thumbnail_url);
  RegisterClickListener(buttonShowDetails, std::move(onClickShowDetails));
}

void HomeArticlePreviewListDialogView::Initialized() {
  CloseOnClick(buttonClose);
  PushBackKey(buttonClose);
}

void HomeArticlePreviewListDialogView::SetUpView(const HomeArticlePreviewListAddendum& addendum,
                                                 std::function<void(int)> clickObserver) {
  // Holds article indices, not card positions, so a tap still finds the right article when empty
  // entries are left out. With entries 1, 2 and 4 filled and 3 null, the third card reports 4.
  std::vector<int> shown;
  for (int index = 1; index <= kLastShownIndex && index < std::ssize(addendum.articles); ++index) {
    if (addendum.articles[index]) shown.push_back(index);
  }
  FillRows(scrollViewListPreviews, cardTemplate, shown,
           [&](const Ref<HomeArticlePreviewListItemView>& card, int index) {
             card->SetUpView(*addendum.articles[index], std::bind_front(clickObserver, index));
           });

  pageCount = scrollSnapRect->maxPage = static_cast<int>(shown.size());
  // Pages count from 0 while the shown articles count from 1, hence the minus one. With 7 cards, a
  // selected index of 3 gives page 2, 9 is cut to page 6, and 0 is raised to page 0.
  scrollSnapRect->page = std::max(0, std::min<int>(addendum.selectedIndex, pageCount) - 1);
  scrollSnapRect->RefreshPage(false);
}

Task<> HomeArticlePreviewListDialogPresenter::Initialized() {
  if (!HasAddendum()) {
    LogUtility::PrintWarning(this, "Init", "No Addendum received. Closing...");
    view->Close();
    co_return;
  }
  LogUtility::Print(this, "Init", "Addendum received.");
  if (addendum->articles.empty()) {
    LogUtility::PrintWarning(this, "InitView", "No Articles to show... Closing...");
    view->Close();
    co_return;
  }
  view->SetUpView(*addendum, [this](int index) { OnClickArticleViewDetails(index); });
}

void HomeArticlePreviewListDialogPresenter::OnClickArticleViewDetails(int index) {
  LogUtility::Print(this, "OnClickArticleViewDetails", Format("index is {0}", index));
  // The entry can be dereferenced because only entries that are not null got a card.
  FetchArticleDetails(addendum->articles[index]->article_id);
}

Task<> HomeArticlePreviewListDialogPresenter::FetchArticleDetails(int articleId) {
  LogUtility::Print(this, "FetchArticleDetails", Format("getting details for article with id {0}", articleId));
  const auto details = co_await articles::FetchArticleToOpen({.ArticleId = articleId, .ClickArea = ClickArea()});
  LogUtility::Print(this, "FetchArticleDetails", "Finished API call.. Switching to Web Details...");
  articles::OpenArticle(std::make_shared<articles::HomeArticleWebDetailsAddendum>(
      articles::HomeArticleWebDetailsAddendum{.articleDetails = details, .articleId = articleId}));
}

}  // namespace korvel::home
