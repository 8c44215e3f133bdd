/*
 * Brings slider moves, drags, wheel steps and page-turning taps together in SetPage, which updates
 * the page state, starts the picture's download and raises OnPageChanged. SetPage does nothing
 * until Open has run, so earlier input has no effect.
 */
#include "books/shared/comic_pages.h"

#include "platform/net/http.h"
#include "platform/text/format.h"

namespace korvel::books {

void ComicPages::OnCreated() {
  slider->interactable = false;
  slider->SetRange(0, 0);
  slider->OnValueChanged.Subscribe(this, [this](qreal value) { SetPage(RoundToInt(value)); });
  EndDragEvent.Subscribe(this, [this](const PointerEvent& event) { Turn(event.Travel().x() > 0); });
  WheelEvent.Subscribe(this, [this](const PointerEvent& event) { Turn(event.wheel.y() <= 0); });
}

void ComicPages::SetTapZones(std::function<BookControllerType(QPointF)> zones) {
  PointerClickEvent.Subscribe(this, [this, zones = std::move(zones)](const PointerEvent& event) {
    const BookControllerType meaning = zones(event.In(this));
    if (meaning == BookControllerType::ToggleMenu) return ToggleHeader();
    if (meaning != BookControllerType::None) Turn(meaning == BookControllerType::Next);
  });
}

void ComicPages::Open() {
  isOpen_ = true;
  slider->interactable = true;
  slider->SetRange(0, PictureCount());
  SetPage(0);
}

void ComicPages::SetPage(int index) {
  // With 10 pictures, indexes 0 to 9 are pictures and 10 is the closing page, so 11 is refused, as
  // is -1 from turning back at the first page.
  if (!isOpen_ || index == currentPage || index < 0 || index > PictureCount()) return;
  currentPage = index;
  isLastPage = index == PictureCount();
  // Without notify, since the slider's change event would call SetPage again.
  slider->SetValueWithoutNotify(index);
  if (!isLastPage) ShowPicture(urls_[index]);
  OnPageChanged.Raise();
}

ComicPages::Download ComicPages::DownloadImage(const QString& url) {
  if (const auto kept = downloadList_.find(url); kept != downloadList_.end()) {
    const Download& download = kept->second;
    // A download still running is shared, and a finished one is reused if it holds a picture. One
    // that ended without a picture falls through and is tried again.
    if (!download.Done() || download.Result()) return download;
  }
  const Download download = Attempt(DownloadPicture(url));
  if (keepsPictures) downloadList_.insert_or_assign(url, download);
  return download;
}

Task<> ComicPages::ShowPicture(QString url) {
  isLoading = true;
  hasFailed = false;
  const auto picture = co_await shown_.Await(DownloadImage(url));
  isLoading = false;
  hasFailed = !picture;
  image->SetImage(picture.value_or(QImage()));
}

}  // namespace korvel::books
