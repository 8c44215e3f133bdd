#pragma once

#include "books/purchase/book_buy_dialog.h"
#include "books/shared/comic_pages.h"

namespace korvel::books {

struct BookComicViewerAddendum : IAddendum {
  int chapterId = 0;
  BookViewerRequestData result;
};

// What the viewer's buttons need to know of the chapter.
struct BookViewerDialogModel {
  Title title;
  Chapter next_chapter;
  QString questionaryUrl;
  int readingChapterId = 0;
  QString readingChapterName;
};

// The page after a chapter's last picture.
class BookComicViewerLastPageView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, likeButton)
  TEMPLATE_FIELD(Button, favoriteButton)
  TEMPLATE_FIELD(Button, shareButton)
  TEMPLATE_FIELD(Button, commentButton)
  TEMPLATE_FIELD(Button, questionnaireButton)
  TEMPLATE_FIELD(Button, nextChapterButton)
  VIEW_STATE(bool, isLiked, false)
  VIEW_STATE(bool, isFavorite, false)
};

class BookComicViewerDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::books::ComicPages, pages)
  TEMPLATE_FIELD(korvel::books::BookComicViewerLastPageView, lastPage)
  TEMPLATE_FIELD(QQuickItem, header)
  TEMPLATE_FIELD(QQuickItem, footerBar)
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, pageNum)
  TEMPLATE_FIELD(Button, nextChapterButton)
  TEMPLATE_FIELD(Button, openCommentListButton)
  TEMPLATE_FIELD(Button, shareButton)

 public:
  void Initialized() override;
  void SetData(const BookViewerRequestData& data) const;

 private:
  // The left quarter turns forward below a top strip as high as the footer bar, the right one back below a strip as
  // high as the header; any other tap, and every tap on the closing page, shows or hides the bars.
  BookControllerType ControllerType(QPointF tap) const;
};

class BookComicViewerDialogPresenter : public DialogBasePresenter<BookComicViewerDialogView, BookComicViewerAddendum> {
 public:
  Task<> Initialized() override;

 private:
  Task<> OnLikeButton();
  Task<> OnFavoriteButton();
  void OnShareButton() const;
  void OnCommentButton() const;
  void OnQuestionaryButton() const;
  void OnChangeCapterButton(const Chapter& chapter) const;

  BookViewerDialogModel model_;
  std::shared_ptr<PurchaseOpener> purchase_;
  // A second tap would repeat the request, and flip the mark back.
  OneAtATime liking_;
  OneAtATime bookmarking_;
};

}  // namespace korvel::books
