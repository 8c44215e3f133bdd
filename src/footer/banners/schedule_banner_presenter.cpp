/*
 * Decides which schedule banners the carousel shows, and what a tap or a close does to them. New
 * lists enter through SetupBanners, which filters them and hands them to Rebuild, the one place
 * that fills the model and the carousel together. The two must keep the same order, because
 * closing looks up the current page's banner by its index. SetView has to come before the rest,
 * since Rebuild uses the view unchecked.
 */
#include "footer/banners/schedule_banner_presenter.h"

#include "api/api_request_manager.h"
#include "api/settings_store.h"
#include "footer/banners/banner_utility.h"
#include "framework/dialogs/common_dialogs.h"
#include "framework/services/loading/loading_service.h"
#include "framework/shared/refusal.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"

namespace korvel::footer {
namespace {

// Compared by their JSON text, so a banner with one changed field in it counts as another banner.
bool IsSame(const HomesBanner& a, const HomesBanner& b) { return ToJsonText(a) == ToJsonText(b); }

bool IsBeginnerBanner(const HomesBanner& banner) { return banner.type == OnClickType::OpneBeginnerPage; }

}  // namespace

void ScheduleBannerPresenter::SetView(const Ref<ScheduleBannerView>& view, const Ref<Item>& container) {
  view_ = view;
  bannerContainer_ = container;
  model_ = {};
  RegisterClickListener(view->closeButton, this, &ScheduleBannerPresenter::OnClickClose);
}

void ScheduleBannerPresenter::SetupBanners(const std::vector<HomesBanner>& banners, bool show,
                                           bool showBeginnerBanner) {
  // Comes before the home tab check, so an empty list or a recent close clears the carousel even
  // while a category's feed shows.
  if (banners.empty() || SettingsStore::GetDaysSinceLastClosedScheduleBanner() < 1) return Rebuild({}, false);
  // Order does not count: A, B after B, A leaves the carousel on its current page.
  if (!OnHomeTab || std::ranges::is_permutation(banners, model_.Banners, IsSame)) return;
  model_.showBeginnerBanner = showBeginnerBanner;
  std::vector<HomesBanner> shown = banners;
  if (!showBeginnerBanner) std::erase_if(shown, IsBeginnerBanner);
  Rebuild(std::move(shown), show);
}

void ScheduleBannerPresenter::ShowHideBanner(bool active) const {
  if (bannerContainer_) bannerContainer_->setVisible(active && BannerExists());
}

void ScheduleBannerPresenter::ClearBanner() {
  // Empties only the model. The old pages stay in the hidden carousel until the next Rebuild.
  model_.Banners.clear();
  ShowHideBanner(false);
}

void ScheduleBannerPresenter::Rebuild(std::vector<HomesBanner> banners, bool show) {
  // The model goes first, because both the auto scroll and the visibility below are worked out
  // from it.
  model_.Banners = std::move(banners);
  view_->ResetCarousel();
  for (const HomesBanner& banner : model_.Banners) {
    // The callback holds its own copy of the banner, as the model's list is replaced by the next
    // Rebuild.
    view_->AddBanner(banner.image, [self = Shared(this), banner] { self->OnClickBanner(banner); });
  }
  ApplyAutoScroll();
  ShowHideBanner(show);
}

std::vector<HomesBanner> ScheduleBannerPresenter::BannersWithout(const HomesBanner& banner) const {
  std::vector<HomesBanner> others = model_.Banners;
  std::erase_if(others, std::bind_front(IsSame, banner));
  return others;
}

void ScheduleBannerPresenter::OnClickBanner(const HomesBanner& banner) {
  const auto opens = DateTime::Parse(banner.open_date);
  const auto closes = DateTime::Parse(banner.close_date);
  if (!opens || !closes) return;
  // The opening moment is included and the closing one is not: with a close at 12:00, a tap at
  // 12:00 exactly removes the banner instead of opening it.
  if (const DateTime now = WallClock::Now(); now >= *opens && now < *closes) {
    BannerUtility::OnClickBanner(banner);
  } else {
    SetupBanners(BannersWithout(banner), true, model_.showBeginnerBanner);
  }
}

void ScheduleBannerPresenter::OnClickClose() {
  // With three banners the clone is page 3, and 3 % 3 gives index 0, the banner it copies. A
  // beginner banner is closed alone, without starting the day's pause for the others.
  if (const HomesBanner& current = model_.Banners.at(view_->currentIndex); IsBeginnerBanner(current)) {
    ConfirmCloseBeginnerBanner(current);
    return;
  }
  SettingsStore::SetLastClosedScheduleBanner(WallClock::Now());
  ClearBanner();
}

Task<> ScheduleBannerPresenter::ConfirmCloseBeginnerBanner(HomesBanner banner) {
  view_->enableAutoScroll = false;
  // Runs however this task ends, failure included. Turning resumes only if more than one banner is
  // left by then.
  const ScopeGuard resume([this] { ApplyAutoScroll(); });
  const auto question = co_await DialogManager::Load<CommonSelectDialogView>();
  question->SetTitle(GetText("HomeBannerCloseConfirmTitle"));
  question->SetContent(GetText("HomeBannerCloseConfirmContent"));
  question->SetYesButtonText(GetText("HomeBannerCloseConfirmYesButton"));
  question->SetNoButtonText(GetText("HomeBannerCloseConfirmNoButton"));
  question->OnClickYesButtonEvent.Subscribe(this, [this, banner, question] { CloseBeginnerBanner(banner, question); });
  co_await question->Open();
}

// After a failure the question stays, to be answered again.
Task<> ScheduleBannerPresenter::CloseBeginnerBanner(HomesBanner banner, Ref<CommonSelectDialogView> question) {
  const auto overlay = ForceLoading();
  co_await Accepted(Api().Request(ApiPaths::HomesCheckRedMark));
  // Works from the model as it is after the wait, so banners that arrived meanwhile are kept.
  // Calling Rebuild directly also applies the removal while a category's feed shows.
  Rebuild(BannersWithout(banner), true);
  question->Close();
}

}  // namespace korvel::footer
