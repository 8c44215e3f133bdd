/*
 * Fills the check-in top page with region tiles, totals and a banner. One pass over the areas
 * builds the tiles and sums the numbers, so the totals cover the same regions as the list. Tile
 * clicks and the return from a pause leave as events for a subscriber.
 */
#include "checkin/top/check_in_top_view.h"

#include "framework/shared/progress.h"
#include "framework/shared/rows.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"

namespace korvel::checkin {
namespace {

constexpr auto kNationwide = "全国";

QString Padded(qint64 number, int digits) { return ToText(number, Format("D{0}", digits)); }

}  // namespace

void CheckInStatusByAreaView::SetDetails(const CheckInAreas& area, std::function<void(int)> callback) {
  // The id is bound here and UpdateDetails leaves it alone, so a later UpdateDetails must be given
  // the same area.
  RegisterClickListener(button, std::move(callback), area.id);
  UpdateDetails(area);
}

void CheckInStatusByAreaView::UpdateDetails(const CheckInAreas& area) {
  areaName = area.name;
  total = static_cast<int>(area.missions.size());
  completed = area.clear_count;
  isNew = std::ranges::any_of(area.missions, &Missions::is_new);
  button->interactable = total > 0;
  setVisible(total > 0 || completed > 0);
}

void SouvenirCheckInTopDialogView::Initialized() {
  Scene::Instance().OnPause.Subscribe(this, [this](bool isPaused) {
    if (!isPaused) OnResumeEvent.Raise();
  });
}

void SouvenirCheckInTopDialogView::UpdateAreas(const std::vector<CheckInAreas>& areas) {
  // Order matters: the range stops at the first area named 全国, or takes the whole list when there
  // is none. Regions with 3 and 2 missions and clear counts 1 and 0, then 全国, give 5 and 1.
  const std::ranges::subrange regions(areas.begin(),
                                      std::ranges::find(areas, QString(kNationwide), &CheckInAreas::name));
  qint64 spots = 0;
  qint64 cleared = 0;
  FillRows(areaList, areaTemplate, regions, [&](const Ref<CheckInStatusByAreaView>& tile, const CheckInAreas& area) {
    tile->SetDetails(area, [this](int areaID) { OnClickAreaButtonEvent.Raise(areaID); });
    spots += std::ssize(area.missions);
    cleared += area.clear_count;
  });
  // A region with a clear count but no missions still shows its tile, so both sums must be zero.
  noAreas->setVisible(spots == 0 && cleared == 0);
  availableCheckins->SetText(Padded(spots, availableCheckinsDigit));
  currentCheckins->SetText(Padded(cleared, currentCheckinsDigit));
  progress = Progress(cleared, spots);
}

void SouvenirCheckInTopDialogView::InitCheckInBanner(const std::vector<Popups>& popups, Action onClickListener) {
  if (bannerContainer->isVisible() || popups.empty()) return;
  const Popups& first = popups.front();
  banner->SetUpView({.image = first.img, .place = -1, .type = first.type, .link_id = -1, .link_url = first.link});
  banner->RegisterOnClickButton(std::move(onClickListener));
  bannerContainer->setVisible(true);
}

}  // namespace korvel::checkin
