#pragma once

#include <QImage>
#include <QRect>
#include <functional>

namespace korvel::platform {

// What a baked copy of an image is made from: the image, the part of it, the pixels that it is drawn into and the
// look worked into them.
struct BakeKey {
  qint64 image = 0;
  QRect source;
  QSize size;
  qreal radius = 0;
  QRgb color = 0;
  bool greyscale = false;
  bool smooth = false;

  friend bool operator==(const BakeKey&, const BakeKey&) = default;
};

// The copy for `key`, baked by `bake` unless one is kept from before. The last few megabytes of copies are kept, so
// that a view that is made again over the same pictures, as a list's rows are, does not bake them again.
QImage KeptBake(const BakeKey& key, const std::function<QImage()>& bake);

}  // namespace korvel::platform
