#pragma once

#include <QColor>
#include <QImage>

#include "platform/scene/node.h"
#include "platform/ui/stored_image.h"

namespace korvel::platform {

// A picture of the app's own, by its path under content/art. Null, with a warning, when there is none. It is decoded
// once and kept while anything holds it.
QImage Art(const QString& path);
// Its size, read without decoding it.
QSize ArtSize(const QString& path);
// How many pictures of the app's own are decoded and held.
int KeptArtCount();

// Shows an image. Without a size of its own it takes the image's, one unit per pixel.
class Picture : public Node {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY imageChanged)
  Q_PROPERTY(bool hasImage READ HasImage NOTIFY imageChanged)
  // Width over height of what is shown; 1 while that is nothing.
  Q_PROPERTY(qreal aspect READ Aspect NOTIFY imageChanged)
  // Sets the image from a path under content/art, decoded once the picture is visible.
  Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY imageChanged)
  // A path under content/art, shown while there is no image.
  Q_PROPERTY(QString placeholder MEMBER placeholder_ NOTIFY lookChanged)
  Q_PROPERTY(FillMode fillMode MEMBER fillMode_ NOTIFY lookChanged)
  Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY lookChanged)
  Q_PROPERTY(bool greyscale READ Greyscale WRITE SetGreyscale NOTIFY lookChanged)
  // Above 0, a new image fades in over the old one for this many milliseconds.
  TEMPLATE_VALUE(qreal, crossFadeMs, 0)

 public:
  // `Fit` (the default) shows all of the image, centred; `Crop` covers the item.
  enum FillMode { Fit, Crop, Stretch };
  Q_ENUM(FillMode)

  explicit Picture(QQuickItem* parent = nullptr);
  ~Picture() override;

  // Decoded again if its pixels were let go of: a picture that bakes its look draws only the baked copy.
  QImage Image() const { return image_.Pixels(); }
  bool HasImage() const { return !image_.IsNull(); }
  // A null image clears the picture.
  void SetImage(const StoredImage& image);
  const QString& Source() const { return source_; }
  void SetSource(const QString& path);
  qreal Aspect() const;

  // Multiplies the image: white leaves it as it is, grey dims it, transparent hides it.
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  bool Greyscale() const { return greyscale_; }
  void SetGreyscale(bool greyscale);
  void SetFillMode(FillMode mode);

  // Takes the image's size, one unit per pixel. Nothing without an image.
  void SetNativeSize();
  // Where the image lies in this item, which under `Fit` may be less than all of it.
  QRectF PaintedRect() const;

  // Raised at once when `SetImage` brings another image.
  Event<> OnImageChanged;

 Q_SIGNALS:
  void imageChanged();
  void lookChanged();

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  StoredImage Shown() const;
  QSize NativeSize() const;
  void LoadArt();
  QRectF SourceRect() const;
  bool NeedsBaking() const;
  QImage Bake() const;
  void Redraw();
  Task<> FadeFrom(StoredImage old);

  StoredImage image_;
  QString source_;
  QString placeholder_;
  FillMode fillMode_ = Fit;
  qreal radius_ = 0;
  QColor color_ = Qt::white;
  bool greyscale_ = false;
  bool textureStale_ = true;
  // `source_` names art that is still to be decoded.
  bool artPending_ = false;
  Lifetime fade_;
};

}  // namespace korvel::platform
