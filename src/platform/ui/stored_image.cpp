#include "platform/ui/stored_image.h"

#include <malloc.h>
#include <vector>

namespace korvel::platform {

struct StoredImage::Shared {
  QByteArray bytes;
  QImage pixels;
  QSize size;
  qint64 key = 0;
  // Pixels that have never been asked for are kept: a picture that waits for them would decode them again at once.
  bool asked = false;
};

namespace {

// A picture's pixels are larger; below this the allocator's reuse of freed blocks saves faulting in fresh pages.
constexpr int kLargeBlock = 512 * 1024;

// The images that may let go of their pixels.
std::vector<std::weak_ptr<void>>& Releasable() {
  static std::vector<std::weak_ptr<void>> releasable;
  return releasable;
}

}  // namespace

void ReturnFreedPixels() {
  // The allocator maps a block of its own for each large one, and unmaps it when it is freed. By default it raises
  // that threshold to the size of each such block freed, and later pixels, decoded on other threads, then land in
  // those threads' heaps, which keep their freed tops: several megabytes once pictures come and go with what is drawn.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

QImage DecodeImage(const QByteArray& bytes) {
  const QImage decoded = QImage::fromData(bytes);
  return decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
}

StoredImage::StoredImage(const QImage& pixels) {
  if (pixels.isNull()) return;
  image_ = std::make_shared<Shared>(Shared{.pixels = pixels, .size = pixels.size(), .key = pixels.cacheKey()});
}

StoredImage::StoredImage(const QImage& pixels, QByteArray bytes) : StoredImage(pixels) {
  if (!image_ || bytes.isEmpty()) return;
  image_->bytes = std::move(bytes);
  Releasable().push_back(image_);
}

QSize StoredImage::Size() const { return image_ ? image_->size : QSize(); }

qint64 StoredImage::Key() const { return image_ ? image_->key : 0; }

QImage StoredImage::Pixels() const {
  if (!image_) return {};
  if (image_->pixels.isNull()) image_->pixels = DecodeImage(image_->bytes);
  image_->asked = true;
  return image_->pixels;
}

bool StoredImage::IsDecoded() const { return image_ && !image_->pixels.isNull(); }

void StoredImage::LetGoOfUnusedPixels() {
  std::erase_if(Releasable(), [](const std::weak_ptr<void>& entry) {
    const auto image = std::static_pointer_cast<Shared>(entry.lock());
    if (!image) return true;
    if (image->asked && image->pixels.isDetached()) image->pixels = QImage();
    return false;
  });
}

}  // namespace korvel::platform
