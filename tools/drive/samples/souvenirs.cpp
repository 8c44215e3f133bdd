/*
 * Gives the driver its samples of the souvenir, check-in and tool-link dialogs, as a table that
 * pairs a view's name with the function that brings it up. The functions mostly ask the server for
 * data, by the presenters' own fetches or by a direct request, and then change a few fields to
 * reach the state that is wanted. Single rows need a place to hang, so their samples open a
 * ToolView first and put the rows into its card list with AddRow.
 */
#include "api/api_request_manager.h"
#include "api/bodies/check_ins.h"
#include "api/bodies/tools.h"
#include "checkin/campaign/campaign_views.h"
#include "checkin/collection/memory_dialogs.h"
#include "checkin/links/links_presenters.h"
#include "checkin/presents/present_selection.h"
#include "checkin/presents/present_sending.h"
#include "checkin/spot/detail_popup_presenter.h"
#include "checkin/top/check_in_top_presenter.h"
#include "drive/samples.h"
#include "framework/services/url_texture_cache_service.h"

namespace korvel::drive {
namespace {

using namespace checkin;

// The same area number goes into the request and into the selection, so the spots that are listed
// belong to the area that is marked as selected.
Task<> OpenCollection() {
  constexpr int kArea = 2;
  const auto top = co_await SouvenirCheckInTopDialogPresenter::FetchCheckInHomeData();
  const auto spots = co_await Api().Request<SouvenirCheckInAreaDetailRequestData>(ApiPaths::CheckInAreaDetail,
                                                                                  SouvenirFormData{.AreaID = kArea});
  OpenAllSouvenirDialog({.souvenirAreaResult = spots,
                         .areas = top.reqData.result.areas,
                         .selectedAreaID = kArea,
                         .existLimitedArea = true});
}

// Turns a missing answer into an error, so callers can use the spot without a check. A Spot is a
// handle: writing through it changes the fetched object even where the handle itself is const, as
// OpenExpoRows does.
Task<Spot> FetchSpot(int id) {
  const auto answer = co_await SouvenirDetailPopupDialogPresenter::FetchDataAsync(id);
  if (!answer) throw HandledError("the sample's spot did not come");
  co_return answer->dialogData;
}

// Serves two presenters, for sending and for sent. It fits a presenter whose input has these three
// fields by these names.
template <class TPresenter>
Task<> OpenPresent() {
  auto souvenirs = (co_await SouvenirCheckInPresentDialogPresenter::FetchPresentList()).reqData.result.souvenirs;
  // Makes the count exactly five: a list of eight loses its last three, and a shorter one is
  // filled up with default entries, so the server should offer at least five.
  souvenirs.resize(5);
  DialogManager::ChangeScreen<TPresenter>({.selectedSouvenirs = souvenirs, .displayID = "1", .name = "<b>カナタ</b>"});
}

Task<> OpenFilter() {
  return DialogManager::ChangeScreen<ToolLinksFilterDialogPresenter>(
      {.toolTags = {"アニメ", "ニュース", "模型", "グッズ", "映像・音楽", "イベント"},
       .currentlySelectedTags = {"模型"}});
}

Task<> OpenCalendar() {
  const auto answer =
      co_await Api().Request<ProductCalendarRequestData>(ApiPaths::ProductCalendar, ProductCalendarFormData{});
  OpenProductCalendarDialog({.result = answer.result});
}

// Also the stage for the rows that no list uses.
Task<Ref<ToolView>> OpenToolView() {
  // The view is loaded directly, so its ways out are wired here: the footer's back button closes
  // it on a click and also answers the back key.
  const auto view = co_await DialogManager::Load<ToolView>();
  view->CloseOnClick(view->footer->backButton);
  view->PushBackKey(view->footer->backButton);
  co_return view;
}

Task<> OpenNoCampaigns() { (co_await OpenToolView())->SetCampaignPreviewListEnabled(false); }

Task<> OpenCampaigns() {
  std::vector<ToolCampaign> campaigns;
  // Both spots are fetched before the first pass of the loop. Two spots make two campaigns, so the
  // first and last cards below can show different states.
  for (const Spot& spot : {co_await FetchSpot(1), co_await FetchSpot(2)}) {
    campaigns.push_back({.start_date = "2025-05-20T10:00:00+09:00",
                         .end_date = "2025-06-30T18:00:00+09:00",
                         .name = spot->name + " 来場キャンペーン",
                         .img_path = spot->img,
                         .check_ins = {{.geo_area_name = spot->name}}});
  }
  // The view opens only after the spots have come; if one fails, FetchSpot throws before anything
  // is on the screen.
  const auto view = co_await OpenToolView();
  view->SetUpCampaignPreviews(campaigns, {}, {}, {});
  const auto cards = Children<ToolCheckinPreviewView>(view->cardList);
  // Pairs cards with campaigns by position. This relies on SetUpCampaignPreviews having made the
  // cards in the campaigns' order, and no more of them than there are campaigns.
  for (size_t index = 0; index < cards.size(); ++index) {
    ShowServerPicture(cards[index]->rawImageEventPicture, campaigns[index].img_path);
  }
  cards.front()->isNew = true;
  cards.back()->SetEventPictureEnabled(true);
  cards.back()->SetEventPictureOverlayMessage(true, "まもなく終了します");
}

// Hangs a new row of the given type in the view's card list and hands it back, since the row still
// has to be filled by the caller.
template <class TRow>
Ref<TRow> AddRow(const Ref<ToolView>& view) {
  return GetTemplate<TRow>().Instantiate(view->cardList);
}

Task<> OpenRewards() {
  const auto view = co_await OpenToolView();
  // The three rows differ in one field each from this one: `taken` adds a receive date, and
  // `unmet` raises the needed number from 3 to 5 while the reached number stays at 3.
  const ToolCampaignCheckIn open{.geo_area_name = "汐見台ドック", .condition_num = 3, .item_num = 1500, .condition = 3};
  ToolCampaignCheckIn taken = open;
  taken.receive_date = "2025-06-01T12:00:00+09:00";
  ToolCampaignCheckIn unmet = open;
  unmet.condition_num = 5;
  for (const ToolCampaignCheckIn& checkin : {open, taken, unmet}) {
    const auto row = AddRow<ToolCheckinButtonView>(view);
    row->Initialized();
    row->InitView(1, checkin);
    // Gives false for `open` and `taken`, where 3 < 3 fails, and true for `unmet`, where 3 < 5
    // holds.
    row->SetIsFinished(checkin.condition < checkin.condition_num);
  }
}

Task<> OpenFeatureButtons() {
  const auto view = co_await OpenToolView();
  AddRow<ToolFeatureButtonView>(view)->showsAlert = true;
  AddRow<ToolFeatureButtonView>(view)->SetActive(false);
}

Task<> OpenExpoRows() {
  const auto view = co_await OpenToolView();
  for (const int id : {19, 7, 4}) {
    const Spot spot = co_await FetchSpot(id);
    // A fixed day replaces what the server sent, so the row's date does not vary with the account.
    spot->checkin_time = DateTime(2025, 5, 24).ToUnixSeconds();
    AddRow<SouvenirExpoGroupBlock>(view)->SetupBlock(*spot);
  }
}

// The limited-time list makes up its spots at random; these two rows hold one spot never had and one had.
Task<> OpenLimitedTimeRows() {
  const auto view = co_await OpenToolView();
  // The value goes straight into receive_num, 0 for the first row and 1 for the second. The other
  // fields set below are equal in both, so a difference between the rows comes from that number.
  for (const int received : {0, 1}) {
    Spot spot = co_await FetchSpot(19);
    spot->start_date = "2025/06/01";
    spot->end_date = "2025/06/30";
    spot->receive_num = received;
    spot->present_num = 0;
    spot->checkin_time = DateTime(2025, 6, 1).ToUnixSeconds();
    AddRow<SouvenirLimitedTimeBlock>(view)->SetupView(*spot);
  }
}

// The friends are fetched before the view opens, so a failed request leaves no view behind.
// Without friends the view simply gets no rows.
Task<> OpenFriendBlocks() {
  const auto friends = co_await SouvenirFriendListDialogPresenter::FetchFriendList();
  const auto view = co_await OpenToolView();
  for (const FriendUserData& user : friends.users) AddRow<FriendBlockView>(view)->SetFriend(user, friends.souvenir_max);
}

// A slash after the view's name marks another state of the same view, as in "ToolView/empty".
// Functions without parameters stand here directly; a lambda wraps a call that needs arguments or
// a template argument.
const Samples kSamples{
    {"AllSouvenirDialogView", OpenCollection},
    {"SouvenirMemoryDialogView", [] { return OpenSouvenirMemoryDialog(nullptr); }},
    {"SouvenirLimitedTimeView", [] { return DialogManager::ChangeScreen<SouvenirLimitedTimePresenter>(); }},
    {"SouvenirCheckInPresentDialogView", [] { return OpenSouvenirCheckInPresentDialog(nullptr); }},
    {"SouvenirFriendListDialogView", [] { return OpenPresentFlow(3); }},
    {"NoFriendsDialogView", [] { return DialogManager::ChangeScreen<NoFriendsDialogPresenter>(); }},
    {"SendPresentDialogView", OpenPresent<SendPresentDialogPresenter>},
    {"SentPresentDialogView", OpenPresent<SentPresentDialogPresenter>},
    {"SouvenirCheckInLogsDialogView", [] { return OpenSouvenirCheckInLogsDialog(); }},
    {"ToolLinksDialogView", OpenToolLinksDialog},
    {"ToolLinksFilterDialogView", OpenFilter},
    {"ProductCalendarDialogView", OpenCalendar},
    {"ToolView", OpenCampaigns},
    {"ToolView/empty", OpenNoCampaigns},
    {"ToolCheckinButtonView", OpenRewards},
    {"ToolFeatureButtonView", OpenFeatureButtons},
    {"SouvenirExpoGroupBlock", OpenExpoRows},
    {"SouvenirLimitedTimeBlock", OpenLimitedTimeRows},
    {"FriendBlockView", OpenFriendBlocks},
};

}  // namespace
}  // namespace korvel::drive
