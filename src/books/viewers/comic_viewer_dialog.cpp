/*
 * Shows a comic chapter with its bars and closing page, and answers their buttons. The view maps
 * taps to page turns and puts the chapter's data on screen; the presenter copies what the buttons
 * need into model_, registers them and then calls SetData. The closing page's isLiked and
 * isFavorite hold the current marks, which the handlers read, send inverted and then store.
 */
#include "books/viewers/comic_viewer_dialog.h"

#include "books/comments/book_comment_post.h"
#include "books/shared/book_calls.h"
#include "contracts/media.h"
#include "platform/device/configuration.h"
#include "platform/device/opener.h"
#include "platform/text/format.h"

namespace korvel::books {
namespace {

const AddressKey kShareIntent("books.share-url", "/web/books/share");

}  // namespace

void BookComicViewerDialogView::Initialized() {
  pages->SetTapZones([this](QPointF tap) { return ControllerType(tap); });
  // Has to be subscribed before SetData, whose SetPages raises the first page change. The closing
  // page counts too: with 10 pictures the label runs from 1/11 to 11/11.
  pages->OnPageChanged.Subscribe(
      this, [this] { pageNum->SetText(Format("{0}/{1}", pages->currentPage + 1, pages->PictureCount() + 1)); });
}

void BookComicViewerDialogView::SetData(const BookViewerRequestData& data) const {
  title->SetText(data.chapter.name);
  for (const auto& button : {nextChapterButton, lastPage->nextChapterButton}) {
    // An id below 1 is taken as no next chapter and hides the button in both places.
    button->setVisible(data.next_chapter.id >= 1);
  }
  lastPage->questionnaireButton->setVisible(!data.questionare_url.isEmpty());
  lastPage->isLiked = data.chapter.is_liked;
  lastPage->isFavorite = data.title.is_bookmarked;
  // SetPages adds to the pages it already has, so SetData is for one call per dialog.
  pages->SetPages(data.pages);
}

BookControllerType BookComicViewerDialogView::ControllerType(QPointF tap) const {
  if (pages->isLastPage) return BookControllerType::ToggleMenu;
  // With a width of 400 the quarter is 100: below the strips, a tap at x 60 turns forward, one at
  // 320 turns back, and one at 200 toggles the bars.
  const qreal quarter = pages->width() / 4;
  if (tap.x() <= quarter && tap.y() > footerBar->height()) return BookControllerType::Next;
  if (tap.x() >= pages->width() - quarter && tap.y() > header->height()) return BookControllerType::Previous;
  return BookControllerType::ToggleMenu;
}

Task<> BookComicViewerDialogPresenter::Initialized() {
  using Self = BookComicViewerDialogPresenter;
  const BookViewerRequestData& data = addendum->result;
  // Filled before the buttons are registered, since the next chapter is handed to their listeners
  // from here.
  model_ = {.title = data.title,
            .next_chapter = data.next_chapter,
            .questionaryUrl = data.questionare_url,
            .readingChapterId = addendum->chapterId,
            .readingChapterName = data.chapter.name};
  const BookComicViewerLastPageView& last = *view->lastPage;
  for (const auto& button : {view->openCommentListButton, last.commentButton}) {
    RegisterClickListener(button, this, &Self::OnCommentButton);
  }
  for (const auto& button : {view->shareButton, last.shareButton}) {
    RegisterClickListener(button, this, &Self::OnShareButton);
  }
  for (const auto& button : {view->nextChapterButton, last.nextChapterButton}) {
    RegisterClickListener(button, this, &Self::OnChangeCapterButton, model_.next_chapter);
  }
  RegisterClickListener(last.likeButton, this, &Self::OnLikeButton);
  RegisterClickListener(last.favoriteButton, this, &Self::OnFavoriteButton);
  RegisterClickListener(last.questionnaireButton, this, &Self::OnQuestionaryButton);
  view->SetData(data);
  // Nothing above suspends, so this is set before the event loop can deliver a tap that needs it.
  purchase_ = std::make_shared<PurchaseOpener>(view);
  co_return;
}

Task<> BookComicViewerDialogPresenter::OnLikeButton() {
  const auto turn = liking_.Enter();
  const bool isLiked = !view->lastPage->isLiked;
  co_await SendChapterLike(isLiked, addendum->result.chapter.id);
  // Stored only after the request, so if that throws, the mark keeps its old state and the next
  // tap sends the same value again.
  view->lastPage->isLiked = isLiked;
}

Task<> BookComicViewerDialogPresenter::OnFavoriteButton() {
  // Separate from the like's turn, so a like under way does not hold up a bookmark.
  const auto turn = bookmarking_.Enter();
  const bool isFavorite = !view->lastPage->isFavorite;
  co_await SendBookmark(isFavorite, model_.title.id);
  view->lastPage->isFavorite = isFavorite;
}

void BookComicViewerDialogPresenter::OnShareButton() const {
  const QString text = model_.title.name + '\n' + model_.readingChapterName;
  // Encoded because the line break and the free text of the names cannot stand raw in a query.
  Opener::Open(kShareIntent.Get() + '?' + EncodeQuery({{"text", text}}));
}

void BookComicViewerDialogPresenter::OnCommentButton() const {
  DialogManager::ChangeScreen<BookCommentPostDialogPresenter>({.chapter_ID = model_.readingChapterId});
}

// SetData hides this button when the address is empty.
void BookComicViewerDialogPresenter::OnQuestionaryButton() const {
  media::OpenWebViewDialog({.url = model_.questionaryUrl});
}

void BookComicViewerDialogPresenter::OnChangeCapterButton(const Chapter& chapter) const {
  // The viewer type is that of the title being read; only the chapter changes.
  purchase_->Open({.viewerType = model_.title.type, .readChapter = chapter});
}

}  // namespace korvel::books
