#pragma once

#include <QByteArray>
#include <QImage>
#include <memory>

namespace korvel::platform {

// Decodes `bytes` into a format that is drawn without a further conversion; null when they are no picture.
QImage DecodeImage(const QByteArray& bytes);

// Makes the pixels that are let go of go back to the system at once. Call it before the first thread starts.
void ReturnFreedPixels();

// An image that lets go of its pixels while nothing draws them, when it has the bytes that it was decoded from, and
// decodes them again when they are wanted. Copies share one image, whose key stays the same across decodes, so that
// what was baked from it is found again.
class StoredImage {
 public:
  StoredImage() = default;
  // Pixels alone, which are kept.
  StoredImage(const QImage& pixels);  // NOLINT(google-explicit-constructor): a plain image stands in for one
  // `pixels` decoded from `bytes`, on the main thread.
  StoredImage(const QImage& pixels, QByteArray bytes);

  bool IsNull() const { return !image_; }
  QSize Size() const;
  // 0 when null.
  qint64 Key() const;
  // Decoded again, on the calling thread, when they were let go of.
  QImage Pixels() const;
  // Whether the pixels are at hand, without a decode.
  bool IsDecoded() const;

  // Lets go of the pixels that no copy of them holds, of every image that has its bytes and has been drawn.
  static void LetGoOfUnusedPixels();

 private:
  struct Shared;
  std::shared_ptr<Shared> image_;
};

}  // namespace korvel::platform
