/*
 * Paints an image, or a placeholder while there is none, as one textured scene graph node. Art
 * sits in a table that pictures share, and is decoded when a picture that names it is shown. A
 * change of image or look marks the texture stale and asks for a paint, which builds the texture
 * from the image's pixels or from a baked copy with tint, grey and corners worked in. Pixels that
 * nothing holds any longer are swept out after a later frame. A changed image can fade in beneath
 * a temporary child that shows the old one.
 */
#include "platform/ui/picture.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/scene/scene.h"
#include "platform/ui/baked_pictures.h"
#include "platform/ui/easing.h"

namespace korvel::platform {
namespace {

constexpr int kLargestTexture = 4096;

// Expects premultiplied 32-bit pixels, so the tint is premultiplied too, and one multiplication
// per channel keeps each colour within its alpha. White at alpha 128 gives a factor of 128 in all
// four channels: an opaque pixel with red 200 ends with red 200 * 128 / 255 = 100 and alpha 128.
void Recolor(QImage& image, const QColor& tint, bool greyscale) {
  const QRgb factor = qPremultiply(tint.rgba());
  const int red = qRed(factor), green = qGreen(factor), blue = qBlue(factor), alpha = qAlpha(factor);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (QRgb *pixel = line, *end = line + image.width(); pixel != end; ++pixel) {
      const QRgb from = greyscale ? qRgba(qGray(*pixel), qGray(*pixel), qGray(*pixel), qAlpha(*pixel)) : *pixel;
      *pixel = qRgba(qRed(from) * red / 255, qGreen(from) * green / 255, qBlue(from) * blue / 255,
                     qAlpha(from) * alpha / 255);
    }
  }
}

QImage Rounded(const QImage& image, qreal radius) {
  QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
  rounded.fill(Qt::transparent);
  QPainter painter(&rounded);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(image);
  painter.drawRoundedRect(QRectF(rounded.rect()), radius, radius);
  return rounded;
}

// Decoded art, shared by the views that show it while any of them does.
QHash<QString, QImage>& KeptArt() {
  static QHash<QString, QImage> kept;
  return kept;
}

void LetGoOfUnusedArt() {
  // An image is detached when the table holds the only reference to its data, so art that is still
  // shared elsewhere stays.
  KeptArt().removeIf([](const auto& entry) { return entry.value().isDetached(); });
}

void LetGoOfUnusedPixels() {
  LetGoOfUnusedArt();
  StoredImage::LetGoOfUnusedPixels();
}

// A picture's texture, which shares its image, goes with the next frame drawn.
void LetGoOfUnusedPixelsAfterNextFrame(QQuickWindow* window) {
  static bool scheduled = false;
  if (!window || !qApp) {
    // Without a window there is no frame to wait for, so the sweep runs at once.
    LetGoOfUnusedPixels();
    return;
  }
  // One sweep serves all the pictures that ask before it has run.
  if (std::exchange(scheduled, true)) return;
  // Under a threaded render loop this signal comes from the render thread. Queuing to `qApp`
  // brings the sweep to the main thread, and the single shot ends the connection after one frame.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, qApp,
      [] {
        scheduled = false;
        LetGoOfUnusedPixels();
      },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

QString ArtFile(const QString& path) { return ":/art/" + path; }

}  // namespace

QImage Art(const QString& path) {
  LetGoOfUnusedArt();
  // A missing entry is inserted as a null image, so one test covers it. The sweep comes before
  // this line, since it could otherwise remove the entry that `kept` refers to.
  QImage& kept = KeptArt()[path];
  if (kept.isNull()) {
    kept = QImage(ArtFile(path));
    if (kept.isNull()) qWarning("There is no art \"%s\"", qUtf8Printable(path));
  }
  return kept;
}

QSize ArtSize(const QString& path) {
  if (const auto kept = KeptArt().constFind(path); kept != KeptArt().cend()) return kept->size();
  return QImageReader(ArtFile(path)).size();
}

int KeptArtCount() { return static_cast<int>(KeptArt().size()); }

Picture::Picture(QQuickItem* parent) : Node(parent) {
  setFlag(ItemHasContents);
  // QML writes `radius`, `fillMode` and `placeholder` straight to their fields, so it is the
  // signal that makes them redraw.
  connect(this, &Picture::lookChanged, this, &Picture::Redraw);
  connect(this, &Picture::imageChanged, this, &Picture::Redraw);
}

Picture::~Picture() {
  // This share is given up first, because without a window the sweep runs inside this destructor.
  image_ = {};
  LetGoOfUnusedPixelsAfterNextFrame(window());
}

void Picture::SetImage(const StoredImage& image) {
  artPending_ = false;
  if (image.Key() == image_.Key()) return;
  // Taken before the change, as `Shown` would give the new image afterwards. A placeholder counts
  // as the old image too.
  const StoredImage old = Shown();
  image_ = image;
  source_.clear();
  fade_.Renew();
  if (crossFadeMs > 0 && HasImage() && !old.IsNull() && isVisible()) FadeFrom(old);
  Q_EMIT imageChanged();
  OnImageChanged.Raise();
}

// Art is decoded once the picture is shown: screens hold pictures that only some of their states show.
void Picture::SetSource(const QString& path) {
  // Art that failed to load is neither pending nor an image, so setting the same path again tries
  // it once more.
  if (path == source_ && (artPending_ || HasImage())) return;
  SetImage({});
  source_ = path;
  artPending_ = !path.isEmpty();
  if (artPending_ && isComponentComplete() && isVisible()) {
    LoadArt();
  } else if (artPending_) {
    // `SetImage({})` is silent when the picture was already empty, yet the source has changed.
    Q_EMIT imageChanged();
  }
}

void Picture::LoadArt() {
  if (!artPending_) return;
  // `SetImage` clears `source_`, so the path is copied here and put back afterwards.
  const QString path = source_;
  SetImage(Art(path));
  source_ = path;
}

// While art is pending its size comes from the file, so the layout knows it before anything is
// decoded.
QSize Picture::NativeSize() const { return artPending_ ? ArtSize(source_) : Shown().Size(); }

qreal Picture::Aspect() const {
  const QSize native = NativeSize();
  return native.isEmpty() ? 1 : static_cast<qreal>(native.width()) / native.height();
}

// A source that is set while QML still builds the item waits until here.
void Picture::componentComplete() {
  Node::componentComplete();
  if (isVisible()) LoadArt();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  Node::itemChange(change, data);
  if (change == ItemVisibleHasChanged && data.boolValue && isComponentComplete()) LoadArt();
}

void Picture::SetColor(const QColor& color) {
  if (std::exchange(color_, color) != color) Q_EMIT lookChanged();
}

void Picture::SetGreyscale(bool greyscale) {
  if (std::exchange(greyscale_, greyscale) != greyscale) Q_EMIT lookChanged();
}

void Picture::SetFillMode(FillMode mode) {
  if (std::exchange(fillMode_, mode) != mode) Q_EMIT lookChanged();
}

void Picture::SetNativeSize() {
  if (HasImage()) setSize(image_.Size());
}

QRectF Picture::PaintedRect() const {
  if (fillMode_ != Fit) return boundingRect();
  // An image of 200 by 100 in an item of 100 by 100 is painted 100 by 50, starting at y = 25.
  QRectF painted({}, QSizeF(Shown().Size()).scaled(size(), Qt::KeepAspectRatio));
  painted.moveCenter(boundingRect().center());
  return painted;
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const StoredImage shown = Shown();
  if (shown.IsNull() || PaintedRect().isEmpty() || color_.alpha() == 0) {
    delete old;
    return nullptr;
  }
  const bool bakes = NeedsBaking();
  auto* node = static_cast<QSGImageNode*>(old);
  if (std::exchange(textureStale_, false) || !node) {
    delete node;
    node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(bakes ? Bake() : shown.Pixels()));
    node->setOwnsTexture(true);
    // The baked copy is all that is drawn.
    if (bakes) LetGoOfUnusedPixelsAfterNextFrame(window());
  }
  node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
  // A baked texture holds just the part to be shown, so it is drawn whole.
  node->setSourceRect(bakes ? QRectF({}, node->texture()->textureSize()) : SourceRect());
  node->setRect(PaintedRect());
  return node;
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  Node::geometryChange(now, before);
  if (now.size() == before.size()) return;
  // A baked copy is made for one size on the screen and goes stale with it. A plain texture is
  // merely drawn into the new rectangle.
  textureStale_ |= NeedsBaking();
  update();
}

StoredImage Picture::Shown() const { return HasImage() || placeholder_.isEmpty() ? image_ : Art(placeholder_); }

QRectF Picture::SourceRect() const {
  const QRectF whole({}, Shown().Size());
  if (fillMode_ != Crop) return whole;
  // The largest part of the image with the item's proportions: for a square item and an image of
  // 200 by 100 it is 100 by 100, from x = 50 to 150.
  QRectF cropped({}, size().scaled(whole.size(), Qt::KeepAspectRatio));
  cropped.moveCenter(whole.center());
  return cropped;
}

bool Picture::NeedsBaking() const { return radius_ > 0 || greyscale_ || color_ != Qt::white; }

// The software renderer has no shaders, so corners and colours are worked into a copy of the size on the screen.
QImage Picture::Bake() const {
  const QSizeF painted = PaintedRect().size();
  // The copy's longer side is capped at `kLargestTexture`. A picture painted at 3000 by 1000 with
  // a density of 2 gets 4096 / 3000, about 1.365, and is baked at 4096 by 1365.
  const qreal density = std::min(Scene::Instance().Scale() * window()->effectiveDevicePixelRatio(),
                                 kLargestTexture / std::max(painted.width(), painted.height()));
  const StoredImage shown = Shown();
  const QRect whole({}, shown.Size());
  // The key covers whatever the callback below depends on; a new effect in the callback needs a
  // field here too. Aligning the source rectangle rounds it outwards, so it is cut back to the
  // image.
  const BakeKey key{.image = shown.Key(),
                    .source = SourceRect().toAlignedRect() & whole,
                    .size = (painted * density).toSize().expandedTo({1, 1}),
                    .radius = radius_ * density,
                    .color = color_.rgba(),
                    .greyscale = greyscale_,
                    .smooth = smooth()};
  return KeptBake(key, [&] {
    const QImage pixels = shown.Pixels();
    QImage baked =
        (key.source == whole ? pixels : pixels.copy(key.source))
            .scaled(key.size, Qt::IgnoreAspectRatio, key.smooth ? Qt::SmoothTransformation : Qt::FastTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Recoloring needs the premultiplied format from the step before. Rounding comes last, so that
    // the corners are drawn at the final size and not scaled.
    if (greyscale_ || color_ != Qt::white) Recolor(baked, color_, greyscale_);
    return key.radius > 0 ? Rounded(baked, key.radius) : baked;
  });
}

void Picture::Redraw() {
  textureStale_ = true;
  const QSize native = NativeSize();
  setImplicitSize(native.width(), native.height());
  update();
}

Task<> Picture::FadeFrom(StoredImage old) {
  const Ref<Picture> cover = new Picture(this);
  const ScopeGuard removal([cover] {
    cover->setVisible(false);
    Destroy(cover);
  });
  // A child draws over its parent's own content; as the first child it still lies beneath the
  // others.
  SetSiblingIndex(cover, 0);
  cover->fillMode_ = fillMode_;
  cover->radius_ = radius_;
  cover->color_ = color_;
  cover->greyscale_ = greyscale_;
  // Raises the cover's `imageChanged`, which redraws it with the fields written above. Its own
  // `crossFadeMs` is 0, so no further fade starts.
  cover->SetImage(old);
  co_await Tween(fade_, crossFadeMs, Ease::Linear, [this, cover](qreal progress) {
    cover->setSize(size());
    cover->setOpacity(1 - progress);
  });
}

}  // namespace korvel::platform
