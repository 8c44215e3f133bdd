#pragma once

#include <map>

#include "framework/base.h"
#include "framework/shared/latest.h"
#include "platform/ui/picture.h"
#include "platform/ui/slider.h"

namespace korvel::books {

// What a tap on the page means.
enum class BookControllerType { None, ToggleMenu, Next, Previous };

// The page area of both comic viewers: one picture at a time, and after the last a closing page, which the template
// puts inside it. Reading runs from right to left, so a drag to the right goes forward, as the wheel does downwards.
class ComicPages : public PointerArea {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, image)
  TEMPLATE_FIELD(Slider, slider)
  // Whether a page that has arrived is kept, or downloaded again at each visit.
  TEMPLATE_VALUE(bool, keepsPictures, false)
  // -1 until there are pages; the closing page's index is the number of pictures.
  VIEW_STATE(int, currentPage, -1)
  VIEW_STATE(bool, isLastPage, false)
  VIEW_STATE(bool, isLoading, false)
  VIEW_STATE(bool, hasFailed, false)
  // Whether the header and the footer show.
  VIEW_STATE(bool, enableHeader, false)

 public:
  using PointerArea::PointerArea;

  // Takes the `image_url` of each page, and shows the first.
  template <class Page>
  void SetPages(const std::vector<Page>& pages) {
    for (const Page& page : pages) urls_ << page.image_url;
    Open();
  }
  int PictureCount() const { return static_cast<int>(urls_.size()); }
  // An index that is no page changes nothing.
  void SetPage(int index);
  void ShowHeaderFooter(bool show) { enableHeader = show; }
  void ToggleHeader() { enableHeader = !enableHeader; }
  // `zones` tells what a tap at a point of this item means.
  void SetTapZones(std::function<BookControllerType(QPointF)> zones);

  Event<> OnPageChanged;

 protected:
  void OnCreated() override;

 private:
  using Download = Task<std::optional<QImage>>;

  void Open();
  void Turn(bool isForward) { SetPage(currentPage + (isForward ? 1 : -1)); }
  Download DownloadImage(const QString& url);
  Task<> ShowPicture(QString url);

  QStringList urls_;
  std::map<QString, Download> downloadList_;
  Latest shown_;
  bool isOpen_ = false;
};

}  // namespace korvel::books
