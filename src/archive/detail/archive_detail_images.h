#pragma once

#include "archive/detail/touch_info.h"
#include "archive/pieces/archive_tiles.h"
#include "framework/scroll/snap_scroll_views.h"
#include "platform/ui/animator.h"

// The pictures of the detail dialog: the strip of pages, its background, and the zoom viewer.
namespace korvel::archive {

struct DynamicBackgroundSettings {
  QImage mono;
  QImage color;
  bool isColor = false;
};

// One picture in monochrome, over which its coloured copy fades in and out.
class ArchiveDetailDynamicBackground : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, monoImage)
  TEMPLATE_FIELD(Picture, colorImage)
  // In seconds.
  TEMPLATE_VALUE(qreal, transitionDuration, 0.4)

 public:
  using Node::Node;

  void SetDynamicBackground(const QImage& monochrome, const QImage& color, bool startMonochrome);
  void AnimateBackground(bool toColor);
  DynamicBackgroundSettings GetBackgroundSettings() const {
    return {monoImage->Image(), colorImage->Image(), isColored_};
  }
  void ImitateBackgroundSettings(const DynamicBackgroundSettings& settings) {
    SetDynamicBackground(settings.mono, settings.color, !settings.isColor);
  }

 private:
  bool isColored_ = false;
  Latest fade_;
};

// One page of the strip.
class ArchiveDetailImageView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, image)
  TEMPLATE_FIELD(DefaultButton, imageButton)
  TEMPLATE_VALUE(qreal, pickupImageBaseSpacing, 40)
  VIEW_STATE(int, side, Qt::AlignHCenter)

 public:
  using Node::Node;
};

// The entry's pictures and, last, an empty page behind which the background turns to colour.
class ArchiveDetailImageStrip : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(BaseSnapScrollView, snapScrollView)
  TEMPLATE_FIELD(QQuickItem, detailImageParent)
  TEMPLATE_FIELD(ArchiveDetailDynamicBackground, dynamicBackground)
  TEMPLATE_ROW(ArchiveDetailImageView, imageView)
  VIEW_STATE(int, pageNo, 0)
  VIEW_STATE(int, pageCount, 0)
  VIEW_STATE(int, side, Qt::AlignLeft)

 public:
  using Node::Node;

  Task<> SetDetailImages(ArchiveAssetType type, int id, QStringList images, QString backImgMono, QString backImgColor);
  void ShowPage(int page) const;
  // Of every page, the last one's too.
  const std::vector<QImage>& Sprites() const { return sprites_; }

  // With the page's number and its picture.
  Event<int, Ref<Item>> onClickImage;

 protected:
  void OnCreated() override;

 private:
  Ref<ArchiveDetailImageView> AddPage(const QImage& sprite);

  std::vector<QImage> sprites_;
  std::optional<int> colorPage_;
};

// Shows one picture over the whole dialog, to be pinched, panned and swiped. Positions count from its middle.
class ArchiveDetailImageScaleView : public InputBlocker {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, mainImage)
  TEMPLATE_FIELD(Picture, prevImage)
  TEMPLATE_FIELD(Picture, nextImage)
  TEMPLATE_FIELD(QQuickItem, uiPanel)
  TEMPLATE_FIELD(DefaultButton, backButton)
  TEMPLATE_FIELD(Animator, animator)
  TEMPLATE_FIELD(Animator, uiAnimator)
  TEMPLATE_FIELD(Animator, pinchIconAnimator)
  TEMPLATE_VALUE(qreal, maxScale, 2.5)
  VIEW_STATE(qreal, currentScale, 1)
  VIEW_STATE(int, pageNo, 0)
  VIEW_STATE(int, pageCount, 0)

 public:
  using InputBlocker::InputBlocker;

  // The picture sets out from where `origin` lies. The back key closes the viewer.
  void StartScaleMode(std::vector<QImage> sprites, int page, const Ref<Item>& origin);
  void OnWheel(const PointerEvent& event) override;

  Event<int> onChangePage;

 protected:
  void OnCreated() override;

 private:
  Task<> EndScaleMode();
  void Update();
  void ToggleUi();
  void Zoom(qreal rate, QPointF sceneCenter);
  void FollowFinger(QPointF delta);
  void OnRelease();
  void ReturnFrom(QPointF position);
  void UpdateReturnAnime();
  void SetPageSprite();
  void UpdatePagePosition() const;
  QPointF RestPosition() const;
  qreal NeighbourDistance() const;
  bool HasPrev() const { return pageNo > 0; }
  bool HasNext() const { return pageNo < pageCount - 1; }

  std::vector<QImage> pageSprites_;
  TouchInfo touchInfo_;
  QPointF position_;
  QPointF returnAnimePosition_;
  double returnAnimeTime_ = 0;
  bool isOpen_ = false;
  bool isUiShown_ = false;
  ScopeGuard motion_;
};

}  // namespace korvel::archive
