#pragma once

#include "api/records/common.h"
#include "framework/screens/button_utility.h"
#include "legacy/blocks/image_change.h"

// The banners of the earlier home screen. Each takes its height from its picture.
namespace korvel::legacy {

using BannerAction = std::function<void(HomesBanner)>;

class BannerPictureView : public Node {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Picture, image)

 public:
  using Node::Node;
};

// Follows a day.
class SimpleDateBlockBannerView : public BannerPictureView {
  Q_OBJECT
  QML_ELEMENT

 public:
  using BannerPictureView::BannerPictureView;

  void Init(const HomesBanner& banner, bool isImageSetOnly);
  void ClearPressedEvent() { OnPressedEvent.Clear(); }

  Event<HomesBanner> OnPressedEvent;
};

class HomePickupWordBannerView : public BannerPictureView {
  Q_OBJECT
  QML_ELEMENT

 public:
  using BannerPictureView::BannerPictureView;

  void Init(int wordId, const QString& imageURL, const QString& title);

  // The word's id and title.
  Event<int, QString> OnPressedEvent;
};

// Its picture comes from the downloadable content.
class HomeListSeparatorBannerView : public BannerPictureView, public ImageChangeAnimation<HomeListSeparatorBannerView> {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_VALUE(QString, bannerTextureFolder, "HomeBanner/")
  TEMPLATE_VALUE(QImage, defaultTexture, {})

 public:
  using BannerPictureView::BannerPictureView;

  void SetUpView(const HomesBanner& banner, const BannerAction& onClick);
  void RegisterOnClick(Action action) { RegisterClickListener(button, std::move(action)); }

 private:
  Task<> LoadTexture(QString name);
};

// Shows its picture at that picture's own size, and takes only a deliberate press of one finger for a tap.
class DateBlockBannerView : public BannerPictureView {
  Q_OBJECT
  QML_ELEMENT
  // The shortest press, in seconds.
  TEMPLATE_VALUE(qreal, adjustTimeToTap, 0.05)
  // The finger may be lifted anywhere on the banner, and not only where it went down.
  TEMPLATE_VALUE(bool, easyTouch, false)

 public:
  using BannerPictureView::BannerPictureView;

  void SetUpView(const HomesBanner& banner, BannerAction onClick);

  // The picture's height has changed.
  Event<> OnRectChanged;

 protected:
  void OnCreated() override;

 private:
  enum class TouchStatus { NotTouch, Touching, TapEnable, Finished };

  void OnPress(const PointerEvent& event);
  void OnRelease(const PointerEvent& event);
  // Ends a press that has not lasted long enough yet.
  void Interrupt();

  HomesBanner banner_;
  BannerAction onClick_;
  TouchStatus status_ = TouchStatus::NotTouch;
  QPointF pressPosition_;
  ScopeGuard tapTimer_;
};

}  // namespace korvel::legacy
