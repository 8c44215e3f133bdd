#pragma once

#include "home/feed/home_child.h"
#include "platform/ui/picture.h"

// The banner under the carousel, and those between days.
namespace korvel::home {

class BannerAreaView : public HomeChildView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Picture, imageBanner)

 public:
  using HomeChildView::HomeChildView;

  // Shows the banner, and makes a tap follow it.
  void Init(const HomesBanner& banner);
};

// A changed page that lacks the banner leaves it as it is.
template <std::vector<HomesBanner> HomesArticlesResultData::* kList>
struct FirstBannerModel : HomeChildModel {
  void Initialized(const HomesArticlesRequestData& record) {
    if ((record.result.*kList).empty()) return;
    IsExist = true;
    Banner = (record.result.*kList).front();
  }

  HomesBanner Banner;
};
using PickupBannerAreaModel = FirstBannerModel<&HomesArticlesResultData::pickup_banners>;
using BannerAreaModel = FirstBannerModel<&HomesArticlesResultData::banners>;

template <class TModel, int BannerSize>
class BannerBlock : public HomeChildPresenter<BannerAreaView, TModel> {
 public:
  void Initialized() override { this->view->Init(this->model.Banner); }
  qreal GetObjectSize() const override { return BannerSize; }
};
using PickupBannerAreaPresenter = BannerBlock<PickupBannerAreaModel, 90>;
using BannerAreaPresenter = BannerBlock<BannerAreaModel, 140>;

}  // namespace korvel::home
