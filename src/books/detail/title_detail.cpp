/*
 * Shows one title with its foldable description and its chapters. The presenter copies the
 * addendum's result into detail_, fills the view from it and reads it again on later taps. Both
 * the main read button and the chapter rows end in OnReadButton, which hands the chapter to one
 * PurchaseOpener. The static jumps are separate from this: they fetch a shelf and open its screen.
 */
#include "books/detail/title_detail.h"

#include <cmath>

#include "api/api_request_manager.h"
#include "books/shared/book_calls.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"
#include "platform/ui/animator.h"

namespace korvel::books {
namespace {

// `alongside` must succeed too.
template <BookApiPaths path, auto open, class Result>
Task<> JumpToShelf(Task<> alongside = Completed()) {
  const auto shelf = BookApi().Request<Result>(path, TransrateType::Get);
  co_await WhenAll(shelf, alongside);
  // Without an answer no screen opens, and the user stays where they are.
  if (shelf.Result()) open({.result = shelf.Result()});
}

}  // namespace

// The unit follows the time left: under an hour minutes, under a day hours, else days. 30 seconds
// reads as 1 minute because of the lower bound, 100 minutes round to 2 hours, 23 h 40 min to 24
// hours, and 40 hours to 2 days. A text that does not parse falls back to the default date, which
// counts as long past.
QString RemainingRentalText(const QString& end, DateTime now) {
  const TimeSpan left = DateTime::ParseExact(end, "yyyy-MM-dd'T'HH:mm:ss").value_or(DateTime()) - now;
  if (left.milliseconds <= 0) return {};
  if (left.TotalHours() < 1) return GetText("BookChapterRemainingMinutes", std::max(left.Minutes(), 1));
  if (left.TotalDays() < 1) return GetText("BookChapterRemainingHours", RoundToInt(left.TotalHours()));
  return GetText("BookChapterRemainingPeriod", RoundToInt(left.TotalDays()));
}

Task<> OpenTitleDetail(std::shared_ptr<BookDetailAddendum> addendum) {
  return DialogManager::ChangeScreen<TitleDetailPresenter>(std::move(addendum));
}

void ChapterBlockView::SetTitle(const Chapter& chapter) const {
  titleName->SetText(chapter.name);
  chapterName->SetText(chapter.sub_title);
  date->SetText(chapter.published_date);
  likeCount->SetText(ToText(chapter.number_of_likes));
  upBadge->setVisible(chapter.is_new);
  isViewedImage->setVisible(chapter.has_viewed);
  ShowPicture(image, chapter.thumbnail_url);
  HandleTime(chapter);
}

// The text is worked out once, when the row is filled, and does not count down while the screen is
// open. An empty text hides the whole block.
void ChapterBlockView::HandleTime(const Chapter& chapter) const {
  const QString left = RemainingRentalText(chapter.end_of_rental_period, WallClock::Now());
  remainingPeriod->SetText(left);
  remainingTimeParent->setVisible(!left.isEmpty());
}

void TitleDetailView::Initialized() {
  RegisterClickListener(seeMoreButton, this, &TitleDetailView::OnSeeMoreButton);
  fold->OnValueChanged.Subscribe(this, &TitleDetailView::CalcDescriptionHeight);
}

void TitleDetailView::AddTitleDetails(const Title& title) {
  bookTitle->SetText(title.name);
  author->SetText(title.author);
  updateInfo->SetText(title.update_info);
  descriptionTitle->SetText(title.description);
  // A notifying setter would reach the presenter's handler and send the server's own state back as
  // a bookmark request.
  favoriteToggle->SetIsOnWithoutNotify(title.is_bookmarked);
  ShowPicture(image, title.thumbnail_url);
  InitMoreButton();
}

void TitleDetailView::AddChapters(const std::vector<Chapter>& chapters,
                                  const std::function<void(Chapter)>& getInfo) const {
  const auto bind = [&](const Ref<ChapterBlockView>& row, const Chapter& chapter) {
    row->SetTitle(chapter);
    // The chapter is bound to the row's button, so a single callback serves the whole list and
    // still learns which row was tapped.
    RegisterClickListener(row->readButton, getInfo, chapter);
  };
  FillRows(chapterList, chaptersView, chapters, bind, noChapters);
}

void TitleDetailView::InitMoreButton() {
  // The description has just been set, so the layout must run before its preferred height is
  // measured. Otherwise the button's visibility and the folded height could rest on the old text.
  LayoutNow(this);
  seeMoreButton->setVisible(descriptionTitle->PreferredHeight() > collapsedHeight);
  CalcDescriptionHeight(0);
}

void TitleDetailView::OnSeeMoreButton() {
  // The label is not changed here: CalcDescriptionHeight reads isOpen while the animator's value
  // moves, so the flag must flip before the trigger.
  isOpen = !isOpen;
  fold->animator->SetTrigger(isOpen ? "Expand" : "Collapse");
}

// `value` runs from 0, folded, to 1, open. With a text of 300 and a collapsed height of 120, 0
// gives 120, 0.5 gives 210 and 1 gives 300. A text of 80 stays at 80 throughout, as there is
// nothing to unfold. Rounding up keeps the last line from losing a fraction of a pixel.
void TitleDetailView::CalcDescriptionHeight(qreal value) const {
  const qreal whole = descriptionTitle->PreferredHeight();
  const qreal folded = std::min(whole, collapsedHeight);
  descriptionParentRect->setHeight(folded + std::ceil((whole - folded) * value));
  seeMoreBtnLabel->SetTextKey(isOpen ? "ArchiveDetailButtonLabelDescriptionCollapse"
                                     : "ArchiveDetailButtonLabelDescriptionMore");
}

Task<> TitleDetailPresenter::Initialized() {
  // Without a result detail_ keeps its defaults: the chapter list is empty and the read button is
  // disabled below.
  if (addendum->result) detail_ = *addendum->result;
  view->AddTitleDetails(detail_.title);
  view->AddChapters(detail_.chapters, [this](const Chapter& chapter) { OnReadButton(chapter); });
  view->favoriteToggle->OnValueChanged.Subscribe(this, [this](bool isOn) { SendBookmark(isOn, detail_.title.id); });
  view->readButton->interactable = !detail_.chapters.empty();
  RegisterClickListener(view->readButton, this, &TitleDetailPresenter::OpenBuyDialog);
  // Building the opener starts the fetch of the user's items, so they are already on their way
  // when a chapter is tapped.
  purchase_ = std::make_shared<PurchaseOpener>(view);
  co_return;
}

void TitleDetailPresenter::OpenBuyDialog() const {
  if (!detail_.chapters.empty()) OnReadButton(detail_.chapters.front());
}

void TitleDetailPresenter::OnReadButton(const Chapter& chapter) const {
  // The user and the items are left out here, since PurchaseOpener::Open fills them in.
  purchase_->Open({.viewerType = detail_.title.type, .readChapter = chapter, .title = detail_.title});
}

Task<> TitleDetailPresenter::OpenBookTop() {
  // The top screen waits for the item list and the profile as well as its shelf. Their answers are
  // not read here.
  return JumpToShelf<BookApiPaths::Top, books::OpenBookTop, BookTopRequestData>(
      WhenAll(Api().Request<ItemRequestData>(ApiPaths::GetItemsList),
              Api().Request<UsersGetUserInfoRequestData>(ApiPaths::UsersGetUserInfo)));
}

Task<> TitleDetailPresenter::OpenBookHistory() {
  return JumpToShelf<BookApiPaths::History, books::OpenBookHistory, BookHistoryRequestData>();
}

Task<> TitleDetailPresenter::OpenBookFavorite() {
  return JumpToShelf<BookApiPaths::Favorite, books::OpenBookFavorite, BookFavoriteRequestData>();
}

Task<> TitleDetailPresenter::OpenBookAll() {
  return JumpToShelf<BookApiPaths::All, books::OpenBookAll, AllBookRequestData>();
}

}  // namespace korvel::books
