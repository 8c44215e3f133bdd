/*
 * Puts the service's records into rows and cards, and sends the changes of the like and favorite
 * toggles back to it. A click on a row leads on to the page loader or the read dialog. The toggles
 * share one course for showing, sending and taking back a change, and differ only in the requests
 * they choose.
 */
#include "books/viewerservice/comic_browser_rows.h"

#include "books/viewerservice/book_tab_page_loader.h"
#include "books/viewerservice/comic_browser_dialogs.h"

namespace korvel::books::viewerservice {

Task<> Utils::DownloadImage(QString url, Ref<Picture> image) {
  // 16 by 10 is the shape of a grid picture at the default `ratio` of 1.6.
  QImage grey(16, 10, QImage::Format_RGB32);
  grey.fill(0x808080);
  const auto picture = co_await Attempt(DownloadPicture(url));
  image->SetImage(picture.value_or(grey));
}

void QZ_TitleView::OnCreated() {
  RegisterClickListener(this, [this] {
    // The id is 0 until `SetTitle` has run, so a click on an unfilled cell does nothing.
    if (Id != 0) BookTabPageLoader::Instance->LoadBookDetail(Id);
  });
}

void QZ_TitleView::SetTitle(const Title& title) {
  Id = title.id;
  holdsTitle = true;
  if (titleName) titleName->SetText(title.name);
  if (author) author->SetText(title.author);
  if (description) description->SetText(title.description);
  // A title without a picture keeps the template's own instead of turning grey.
  if (!title.thumbnail_url.isEmpty()) Utils::DownloadImage(title.thumbnail_url, image);
}

void QZ_ChapterView::SetChapter(const Chapter& chapter) {
  titleName->SetText(chapter.name);
  chapterName->SetText(chapter.sub_title);
  likeCount->SetText(chapter.number_of_comments);
  date->SetText(chapter.published_date);
  sakiyomiLabel->setVisible(chapter.is_sakiyomi);
  updateLabel->setVisible(chapter.is_new);
  Utils::DownloadImage(chapter.thumbnail_url, image);
  RegisterClickListener(this, [chapter] { BookReadDialog::Show(chapter); });
}

void QZ_GridCellSize::OnCreated() {
  connect(this, &Item::widthChanged, this, &QZ_GridCellSize::SizeCells);
  SizeCells();
}

void QZ_GridCellSize::SizeCells() {
  // A width of 400 with 2 columns, spacing 10 and padding 15 gives cells (400 - 10 - 30) / 2 = 180
  // wide and, with the default offset and ratio, 60 + 180 / 1.6 = 172.5 high.
  const qreal cellWidth = (width() - spacing * (columnCount - 1) - 2 * padding) / columnCount;
  cellSize = QSizeF(cellWidth, offset + cellWidth / ratio);
}

void ServiceToggle::Reveal(bool isOn) {
  setVisible(true);
  // A notification would run `Change` and send the service the state it has just reported.
  SetIsOnWithoutNotify(isOn);
}

Task<> ServiceToggle::Change(bool isOn) {
  interactable = false;
  // The toggle already shows `isOn` here. It goes back without notifying, since otherwise the
  // undoing would be sent as a change of its own.
  if (!co_await Succeeds(Send(isOn))) SetIsOnWithoutNotify(!isOn);
  interactable = true;
}

Task<> QZ_FavoriteButton::Send(bool isOn) const {
  const DefaultApi service = BookApiClient::Instance();
  return isOn ? service.PostTitleFavorite(TitleId) : service.DeleteTitleFavorite(TitleId);
}

Task<> QZ_LikeButton::Send(bool isOn) const {
  const DefaultApi service = BookApiClient::Instance();
  return isOn ? service.PostApiChapterLike(chapterId_) : service.DeleteApiChapterLike(chapterId_);
}

}  // namespace korvel::books::viewerservice
