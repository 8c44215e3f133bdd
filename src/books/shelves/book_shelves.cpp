/*
 * Fills the four shelves and opens a title's details from them. Each presenter hands the titles of
 * its addendum to its view, which builds the rows through FillRows and BindTitle; a tap then runs
 * OnClickBook, which requests the details before it opens their screen. The top shelf also keeps a
 * carousel, its dots and its content button in step through SetNewContentVariables, and can be
 * filled again by a pull.
 */
#include "books/shelves/book_shelves.h"

#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "books/shared/book_calls.h"
#include "framework/pages/swipable_pages_controller.h"
#include "framework/shared/rows.h"
#include "platform/text/text_table.h"

namespace korvel::books {
namespace {

// Each shelf's answer has a record of its own for a title.
template <class Entry>
std::vector<Title> AsTitles(const std::vector<Entry>& entries) {
  std::vector<Title> titles;
  for (const Entry& entry : entries) {
    titles.push_back(
        {.id = entry.id, .name = entry.name, .author = entry.author, .thumbnail_url = entry.thumbnail_url});
    // Checked at compile time, so one template serves records with and without a bookmark flag.
    // Without it, the Title keeps its default.
    if constexpr (requires { entry.is_bookmarked; }) titles.back().is_bookmarked = entry.is_bookmarked;
  }
  return titles;
}

// The returned function runs once for each row, so it passes a copy of `open` on and keeps its own
// for the next row.
auto BindTitle(TitleListener open) {
  return [open = std::move(open)](const Ref<BookRowView>& row, const Title& title) {
    row->SetTitle(title);
    row->RegisterListener(open);
    // The cast also matches BookHistorySetUpView, which derives from BookAllSetUpView. Other rows
    // have no toggle and are skipped.
    if (const auto marked = row.As<BookAllSetUpView>()) marked->OnFavorite(SendBookmark);
  };
}

}  // namespace

Task<> OpenBookTop(BookTopAddendum addendum) { return Main().ChangeScreen<BookTopPresenter>(std::move(addendum)); }

Task<> OpenBookHistory(BookHistoryAddendum addendum) {
  return Main().ChangeScreen<BookHistoryPresenter>(std::move(addendum));
}

Task<> OpenBookFavorite(BookFavoriteAddendum addendum) {
  return Main().ChangeScreen<BookFavoritePresenter>(std::move(addendum));
}

Task<> OpenBookAll(BookAllAddendum addendum) { return Main().ChangeScreen<BookAllPresenter>(std::move(addendum)); }

void BookShelfView::SetSwipableScrollRect() const {
  const auto pages = Main().SwipePagesController();
  // Without a pages controller the shelf gets no parent to scroll with.
  scrollRectParent->SetParentScrollRect(pages ? pages->ParentScrollRect() : nullptr);
}

// The listener holds a plain pointer to this view, so it must not outlive it.
TitleListener BookShelfView::DetailOpener(const QString& parentScreen) {
  return [this, parentScreen](const Title& title) { OnClickBook(title, parentScreen); };
}

Task<> BookShelfView::OnClickBook(Title title, QString parentScreen) {
  // Held until the coroutine ends, and so across both the request and the opening of the details.
  const auto turn = opening_.Enter();
  const auto detail = co_await BookApi().Request<BookDetailRequestData>(BookApiPaths::TitleDetails, TransrateType::Get,
                                                                        {{"title_id", ToText(title.id)}});
  // Without details the tap ends here and the shelf stays as it is.
  if (!detail) co_return;
  co_await OpenTitleDetail(std::make_shared<BookDetailAddendum>(
      BookDetailAddendum{.title = title, .result = detail, .parentScreen = parentScreen}));
}

void BookListView::SetTitles(const std::vector<Title>& titles, const QString& parentScreen) {
  FillRows(contentSection, contentItem, titles, BindTitle(DetailOpener(parentScreen)), noRegisteredItemView);
}

void BookTopSnapScrollView::SetSelectedPage(int selected) {
  page = selected;
  RefreshPage(true);
}

void BookTopView::OnCreated() {
  // The base links scrollRectParent to the main pages' scroll area. The next call hangs the
  // carousel below it, so the chain runs from carousel to shelf to pages.
  BookShelfView::OnCreated();
  snapScroll->SetParentScrollRect(scrollRectParent);
  snapScroll->SetScrollAccFactor(kScrollAccFactor);
  snapScroll->OnPageChanged.Subscribe(this, &BookTopView::SetNewContentVariables);
}

void BookTopView::SetTicketCounter(int count) const { ticketCountText->SetText(Format("X{0}", count)); }

void BookTopView::SetRecommendText(const QString& username) const {
  recommendationsText->SetText(username.isEmpty() ? GetText("BookRecommendationsBackup")
                                                  : Isolated(username) + "さんへおすすめ");
}

void BookTopView::RegisterContentButton(TitleListener open) {
  RegisterClickListener(contentAreaBookButton, [this, open = std::move(open)] {
    // The title is looked up at the tap, so one registration serves every page and every reload.
    // With no title the button does nothing.
    if (currentActiveBook_) open(*currentActiveBook_);
  });
}

void BookTopView::NewContentSetUpView(const std::vector<Title>& titles, const TitleListener& open) {
  const int count = static_cast<int>(titles.size());
  // Titles and dots are both replaced before RefreshPage, because the page-change handler reads
  // them.
  newContentTitles_ = titles;
  FillRows(newContentParent, newContent, titles, BindTitle(open), noNewContent);
  pageCounters_ =
      FillRows(pageCounterParent, pageCounter, std::views::iota(0, count), [this](const auto& dot, int index) {
        dot->SetButton(std::bind_front(&BookTopView::ChangeScreenDirectly, this), index);
      });
  // Going back to page 0 keeps the index valid when a reload brings fewer titles: page 4 kept over
  // a list of three would make at() throw in SetNewContentVariables.
  snapScroll->page = 0;
  snapScroll->maxPage = count;
  snapScroll->RefreshPage(false);
}

void BookTopView::RecContentSetUpView(const std::vector<Title>& titles, const TitleListener& open) const {
  FillRows(recommendedContentParent, recommendedContent, titles, BindTitle(open), noRecommendedContent);
}

void BookTopView::SetNewContentVariables() {
  const int page = snapScroll->page;
  for (int index = 0; const auto& dot : pageCounters_) dot->isCurrent = index++ == page;
  // The check for an empty list comes first, since page 0 is out of range there and at(0) would
  // throw.
  currentActiveBook_ = newContentTitles_.empty() ? std::nullopt : std::optional(newContentTitles_.at(page));
  titleText->SetText(currentActiveBook_ ? currentActiveBook_->name : QString());
}

Task<> BookTopPresenter::Initialized() {
  // The button and the pull are registered once here; Fill holds only what may be repeated at a
  // reload.
  view->RegisterContentButton(view->DetailOpener("Top"));
  view->reloadObject->ReloadOnPull([this] { return OnRealod(); });
  Fill(*addendum->result);
  co_return;
}

void BookTopPresenter::Fill(const BookTopRequestData& top) const {
  // Name and ticket count come from the app's user model, not from the answer, and are read anew
  // at each fill.
  const UserModel& user = AppModel().ShownUser();
  view->SetTicketCounter(user.ticket_count);
  view->SetRecommendText(user.name);
  view->NewContentSetUpView(top.new_titles, view->DetailOpener("Top"));
  view->RecContentSetUpView(top.recommend_titles, view->DetailOpener("Top"));
}

Task<> BookTopPresenter::OnRealod() {
  // If the request yields nothing, the titles already shown stay.
  if (const auto top = co_await BookApi().Request<BookTopRequestData>(BookApiPaths::Top, TransrateType::Get))
    Fill(*top);
}

Task<> BookHistoryPresenter::Initialized() {
  // These titles go in unconverted, while the favorite and all shelves pass theirs through
  // AsTitles.
  view->SetTitles(addendum->result->titles, "History");
  co_return;
}

Task<> BookFavoritePresenter::Initialized() {
  view->SetTitles(AsTitles(addendum->result->titles), "Favorite");
  co_return;
}

Task<> BookAllPresenter::Initialized() {
  view->SetTitles(AsTitles(addendum->result->titles), "All");
  co_return;
}

}  // namespace korvel::books
