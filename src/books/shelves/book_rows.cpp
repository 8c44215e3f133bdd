/*
 * Fills the shelves' cards and rows from a Title and ties their taps to listeners. The base
 * SetTitle stores the title and shows the common parts; the overrides call it first, then set
 * badges or the favorite toggle. Listeners read the stored title at the tap, so a row opens
 * whichever title it was given last.
 */
#include "books/shelves/book_rows.h"

#include "framework/services/url_texture_cache_service.h"
#include "platform/text/text_table.h"

namespace korvel::books {
namespace {

// The first flag that is set decides: with all_chapters_free and first_episode_free both true, the
// text is the one for all chapters.
QString FreeChaptersText(const Title& title) {
  if (title.all_chapters_free) return GetText("BookAllChaptersFree");
  if (title.first_episode_free) return GetText("BookFirstChapterFree");
  if (title.updated_chapter_free) return GetText("BookNewChapterFree");
  return GetText("BookBackupChaptersFree", title.number_of_free_chapters);
}

}  // namespace

void BookRowView::SetTitle(const Title& title) {
  SetBookTitle(title);
  if (titleName) titleName->SetText(title.name);
  if (authorName) authorName->SetText(title.author);
  ShowPicture(image, title.thumbnail_url);
}

void BookRowView::RegisterListener(TitleListener openingDetails) {
  RegisterClickListener(bookButton, [this, open = std::move(openingDetails)] { open(bookTitle); });
}

void BookSetUpView::SetTitle(const Title& title) {
  BookRowView::SetTitle(title);
  newBadge->setVisible(title.is_new);
  // A new title with an updated chapter shows the new badge alone.
  updateBadge->setVisible(!title.is_new && title.has_updated_chapter);
  campaignBadge->setVisible(title.is_campaign);
  freeChapterBadge->setVisible(title.number_of_free_chapters > 0);
  freeBookText->SetText(FreeChaptersText(title));
}

void BookAllSetUpView::SetTitle(const Title& title) {
  BookRowView::SetTitle(title);
  // Without notify, so that showing the stored mark does not count as a user's change.
  favoriteToggle->SetIsOnWithoutNotify(title.is_bookmarked);
}

void BookAllSetUpView::OnFavorite(FavoriteListener listener) {
  favoriteToggle->OnValueChanged.Subscribe(
      this, [this, listener = std::move(listener)](bool isOn) { listener(isOn, bookTitle.id); });
}

}  // namespace korvel::books
