#pragma once

#include "api/records/common.h"
#include "footer/banners/schedule_banner_view.h"

namespace korvel::framework {
class CommonSelectDialogView;
}

namespace korvel::footer {

struct ScheduleBannerModel {
  // In the order of the pages.
  std::vector<HomesBanner> Banners;
  bool showBeginnerBanner = false;
};

// The home feed's schedule banners above the footer. Closing them hides them for a day, by the device's clock.
class ScheduleBannerPresenter : public Pinned {
 public:
  // `container` holds the view, and is what is shown and hidden.
  void SetView(const Ref<ScheduleBannerView>& view, const Ref<Item>& container);
  // The same banners again change nothing, and neither do others while a category's feed shows.
  void SetupBanners(const std::vector<HomesBanner>& banners, bool show, bool showBeginnerBanner);
  void ShowHideBanner(bool active) const;
  void ClearBanner();
  bool BannerExists() const { return !model_.Banners.empty(); }

  // The home screen shows its main feed, not a category's.
  bool OnHomeTab = true;

 private:
  void Rebuild(std::vector<HomesBanner> banners, bool show);
  void ApplyAutoScroll() const { view_->enableAutoScroll = model_.Banners.size() > 1; }
  std::vector<HomesBanner> BannersWithout(const HomesBanner& banner) const;
  void OnClickBanner(const HomesBanner& banner);
  void OnClickClose();
  Task<> ConfirmCloseBeginnerBanner(HomesBanner banner);
  Task<> CloseBeginnerBanner(HomesBanner banner, Ref<CommonSelectDialogView> question);

  Ref<ScheduleBannerView> view_;
  Ref<Item> bannerContainer_;
  ScheduleBannerModel model_;
};

}  // namespace korvel::footer
