/*
 * Keeps baked images in one process-wide cache that drops the least recently used when its budget,
 * counted in KiB, is exceeded.
 */
#include "platform/ui/baked_pictures.h"

#include <QCache>

namespace korvel::platform {

size_t qHash(const BakeKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.image, key.source.x(), key.source.y(), key.source.width(), key.source.height(),
                    key.size.width(), key.size.height(), key.radius, key.color, key.greyscale, key.smooth);
}

namespace {

constexpr qsizetype kKeptKiB = 8 * 1024;

QCache<BakeKey, QImage>& Kept() {
  static QCache<BakeKey, QImage> kept(kKeptKiB);
  return kept;
}

}  // namespace

QImage KeptBake(const BakeKey& key, const std::function<QImage()>& bake) {
  if (const QImage* kept = Kept().object(key)) return *kept;
  QImage baked = bake();
  // The cache owns this copy and deletes it at once if it alone exceeds the budget, so the caller
  // gets `baked` instead.
  Kept().insert(key, new QImage(baked), std::max<qsizetype>(1, baked.sizeInBytes() / 1024));
  return baked;
}

}  // namespace korvel::platform
