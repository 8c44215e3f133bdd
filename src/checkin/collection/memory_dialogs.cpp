/*
 * Shows inactive souvenirs in a dialog with two tabs, and limited-time spots by prefecture in a
 * second dialog. For the first, the data is fetched before the dialog opens; the view then divides
 * the spots between the tabs, and the presenter opens the detail popup for a pressed spot. The
 * second makes no request: its view fills itself with randomly generated spots, group by group and
 * block by block.
 */
#include "checkin/collection/memory_dialogs.h"

#include <QRandomGenerator>

#include "api/api_request_manager.h"
#include "api/bodies/check_ins.h"
#include "checkin/pieces/close_to_top.h"
#include "checkin/spot/detail_popup_presenter.h"
#include "framework/shared/refusal.h"
#include "framework/shared/rows.h"
#include "framework/shared/tabs.h"

namespace korvel::checkin {
namespace {

// Both ends are included. bounded leaves out its upper end, hence the + 1, so Random(0, 1) gives 0
// or 1.
int Random(int lowest, int highest) { return QRandomGenerator::global()->bounded(lowest, highest + 1); }

Spot MadeUpSpot() {
  static const QStringList kPrefectures{"北海道", "東京都", "大阪府", "福岡県"};
  static const QStringList kNames{"設定画展", "記念上映会", "ポップアップ基地", "模型コンテスト"};
  static const QStringList kMonths{"2025/05", "2025/06", "2025/07"};
  // The list must not be empty. Four entries give an index from 0 to 3.
  const auto pick = [](const QStringList& list) { return list[Random(0, static_cast<int>(list.size()) - 1)]; };

  const auto spot = std::make_shared<SouvenirAreaDetail>();
  // Picked once for both dates, so they fall in the same month: "2025/06" gives 2025/06/01 to
  // 2025/06/30.
  const QString month = pick(kMonths);
  spot->prefecture_name = pick(kPrefectures);
  spot->name = pick(kNames);
  spot->start_date = month + "/01";
  spot->end_date = month + "/30";
  // The parsed date is dereferenced without a check, so every entry of kMonths must form a valid
  // date together with "/01".
  spot->checkin_time = DateTime::Parse(spot->start_date)->ToUnixSeconds();
  spot->receive_num = Random(0, 1);
  spot->present_num = Random(0, 1);
  return spot;
}

}  // namespace

void SouvenirMemoryDialogView::InitDialog(const SouvenirAddendum& addendum) {
  std::vector<Spot> closed;
  std::vector<Spot> limited;
  // One of the two dates is enough to make a spot limited; only a spot with neither goes to the
  // closed ones.
  for (const Spot& spot : addendum.limitedAreaResult.result.checkIns) {
    (spot->start_date.isEmpty() && spot->end_date.isEmpty() ? closed : limited).push_back(spot);
  }
  FillPage(souvenirScroll, toAllSouvenirButton, closed);
  FillPage(limitedSouvenirScroll, toLimitedSouvenirsButton, limited);

  // Scrolling between the pages is allowed only if both have spots. FillPage hides the tab of an
  // empty one in the same way.
  souvenirSnapScroll->scrollEnabled = !closed.empty() && !limited.empty();
  // Starts on the limited page when there are no closed spots, even if that page is empty as well.
  souvenirSnapScroll->page = closed.empty() ? LimitOver : ClosedSpot;
  // The callback resets the scroll position of the list that is not being shown, so the one just
  // opened is left alone.
  BindTabs(souvenirSnapScroll, {toAllSouvenirButton, toLimitedSouvenirsButton}, [this](int page) {
    (page == ClosedSpot ? limitedSouvenirScroll : souvenirScroll)->SetVerticalNormalizedPosition(1);
  });
}

void SouvenirMemoryDialogView::FillPage(const Ref<SouvenirListView>& page, const Ref<LabelButton>& tab,
                                        const std::vector<Spot>& spots) {
  SouvenirPrefecturalGroups groups = GroupLimitedSpots(spots);
  // Only the detail event is forwarded from these lists, so a request to open a map would reach
  // nobody here. Clearing the address on the local groups leaves the spots unchanged.
  for (SouvenirGroup& group : groups) group.prefectureMyMapURL.clear();
  page->Show(groups);
  page->OnOpenDetailDialogEvent.Forward(this, OnOpenDetailDialogEvent);
  tab->setVisible(!spots.empty());
}

Task<SouvenirAddendum> SouvenirMemoryPresenter::FetchMemoryData() {
  const auto answer = co_await Accepted(Api().Request<SouvenirCheckInLimitedAreaDetailRequestData>(
      ApiPaths::CheckInLimitedAreaDetail, SouvenirLimitedAreaFormData{.active = false}));
  // Only the limited result is filled in; OpenSouvenirMemoryDialog adds topTransform before it
  // opens the dialog.
  co_return SouvenirAddendum{.limitedAreaResult = answer};
}

Task<> SouvenirMemoryPresenter::Initialized() {
  view->InitDialog(*addendum);
  WireCloseToTop(view, addendum->topTransform);
  view->helpButton->Initialized(HelpType::None);
  view->OnOpenDetailDialogEvent.Subscribe(this, &SouvenirMemoryPresenter::OpenDetailDialog);
  co_return;
}

void SouvenirMemoryPresenter::OpenDetailDialog(const Spot& spot) const {
  // Hands over the spot already loaded, whereas AllSouvenirPresenter passes an id to FetchAndOpen.
  DialogManager::ChangeScreen<SouvenirDetailPopupDialogPresenter>(
      {.dialogData = spot, .lockCheckInByClose = true, .topTransform = addendum->topTransform});
}

Task<> OpenSouvenirMemoryDialog(Ref<Item> topTransform) {
  // Awaited before the screen changes, so if the fetch throws, no dialog is opened.
  SouvenirAddendum addendum = co_await SouvenirMemoryPresenter::FetchMemoryData();
  addendum.topTransform = topTransform;
  co_await DialogManager::ChangeScreen<SouvenirMemoryPresenter>(std::move(addendum));
}

void SouvenirLimitedTimeBlock::SetupView(const SouvenirAreaDetail& spot) {
  spotName = spot.name;
  ShowReceipt(spot);
  isNew = spot.is_new;
  dates = GetText("Souvenir-LimitedTimeDates", spot.start_date, spot.end_date);
}

void SouvenirLimitedTimeGroupView::InitGroup(const SouvenirGroup& group) {
  title = group.areaName;
  FillRows(content, blockTemplate, group.souvenirItems,
           [](const auto& row, const Spot& spot) { row->SetupView(*spot); });
}

void SouvenirLimitedTimeView::InitDialog() {
  // Makes room for 2 to 19 spots. The entries are null pointers until generate has filled each of
  // them, which must happen before they are grouped.
  std::vector<Spot> spots(Random(2, 19));
  std::ranges::generate(spots, MadeUpSpot);
  // Each group's row fills its own blocks in turn through InitGroup.
  const auto bind = [](const auto& row, const SouvenirGroup& group) { row->InitGroup(group); };
  FillRows(groupList, groupTemplate, GroupByPrefecture(spots), bind, noSouvenirs);
}

Task<> SouvenirLimitedTimePresenter::Initialized() {
  view->InitDialog();
  view->footer->SetCloseButtonText(GetText("SouvenirCloseText"));
  view->CloseOnClick(view->footer->closeButton);
  co_return;
}

}  // namespace korvel::checkin
