/*
 * Registers the samples for checking in at a spot: its detail popup, notices, errors, results and
 * walk-throughs. Samples that need a spot's data for their own parameters get it from FetchSpot,
 * while the detail samples leave both fetching and opening to Detail::FetchAndOpen and differ by
 * spot id and options. The two picture samples make their presenter themselves, because they
 * change its view after it has opened.
 */
#include "contracts/checkin.h"

#include "checkin/guides/first_transition.h"
#include "checkin/guides/walk_throughs.h"
#include "checkin/results/result_dialogs.h"
#include "checkin/spot/check_in_error_dialog.h"
#include "checkin/spot/detail_popup_presenter.h"
#include "checkin/spot/notification_popup.h"
#include "checkin/top/notice_dialog.h"
#include "drive/samples.h"
#include "platform/text/text_table.h"

namespace korvel::drive {
namespace {

using namespace checkin;
using Detail = SouvenirDetailPopupDialogPresenter;
using NoticeType = SouvenirCheckInNoticeDialogAddendum::NoticeType;

// Uses the detail popup's own fetch with id 1, so the samples built on it show the same spot as
// the plain detail sample. If the fetch yields nothing, value() ends the sample before a dialog
// opens.
Task<Spot> FetchSpot() { co_return (co_await Detail::FetchDataAsync(1)).value().dialogData; }

Task<> OpenNotification() {
  const Spot spot = co_await FetchSpot();
  // The outer braces of checkIns are the list and the inner ones its single entry, the spot with
  // its name.
  DialogManager::ChangeScreen<SouvenirCheckInNotificationPopupDialogPresenter>({.checkIns = {{spot, spot->name}}});
}

// The three result dialogs take the same parameters, so one function serves them and they all show
// the same result: two presents, the spot's own share text and a fixed marquee. A presenter used
// here must accept both spotData and resultData.
template <class TPresenter>
Task<> OpenResult() {
  const Spot spot = co_await FetchSpot();
  DialogManager::ChangeScreen<TPresenter>({.spotData = spot,
                                           .resultData = {.get_present_num = 2,
                                                          .share_text = spot->share_text,
                                                          .campaign_marquee = "シェアして限定壁紙を当てよう！"}});
}

// Only the type differs between the notices. The callback is empty, so nothing follows when the
// dialog calls it.
Task<> OpenNotice(NoticeType type) {
  return DialogManager::ChangeScreen<SouvenirCheckInNoticeDialogPresenter>({.Type = type, .Callback = [] {}});
}

Task<> OpenError() {
  // The text is looked up when the sample is opened and not while kSamples is being built, which
  // happens during static initialisation.
  return DialogManager::ChangeScreen<CheckInErrorDialogPresenter>(
      {.content = GetText("SouvenirDetail-CheckInMessage-Failed-AreaLeft-Active")});
}

// For presenters that open without parameters. Each instance is a function without arguments, so
// the table can list it without a lambda.
template <class TPresenter>
Task<> OpenPlain() {
  return DialogManager::ChangeScreen<TPresenter>();
}

// The template's steps explain a walk-through; these show that a picture given to one takes its place above them.
Task<> OpenCheckInWalkThroughWithPicture() {
  const Spot spot = co_await FetchSpot();
  // Held here by a shared pointer, since the form of ChangeScreen that takes only a type gives the
  // caller no presenter to reach the view by.
  const auto presenter = std::make_shared<SouvenirCheckInWalkThroughPopupPresenter>();
  // The opening is awaited before the view is touched; the picture can be set only on a view that
  // the presenter already has.
  co_await DialogManager::ChangeScreen(presenter, nullptr);
  presenter->view->SetImage(spot->souvenir_img);
}

// Needs no spot, as its picture comes from Art; the order is otherwise the same, opening first and
// setting the picture afterwards.
Task<> OpenPresentWalkThroughWithPicture() {
  const auto presenter = std::make_shared<SouvenirPresentWalkThroughPopupPresenter>();
  co_await DialogManager::ChangeScreen(presenter, nullptr);
  presenter->view->SetImage(Art("start/dawn.jpg"));
}

// Spot 5 serves two samples: as it is for "/maintenance", and with lockCheckInByLog set for
// "/log". Options that an entry does not name keep their defaults.
const Samples kSamples{
    {"SouvenirCheckInTopDialogView", [] { return OpenSouvenirCheckInTopDialog(); }},
    {"SouvenirCheckInNoticeDialogView", [] { return OpenNotice(NoticeType::PermissionPlease); }},
    {"SouvenirCheckInNoticeDialogView/gps", [] { return OpenNotice(NoticeType::GpsOff); }},
    {"SouvenirCheckInNoticeDialogView/not-agreed", [] { return OpenNotice(NoticeType::NotAgreement); }},
    {"SouvenirCheckInNotificationPopupDialogView", OpenNotification},
    {"SouvenirDetailPopupDialogView", [] { return Detail::FetchAndOpen(1); }},
    {"SouvenirDetailPopupDialogView/full", [] { return Detail::FetchAndOpen(3); }},
    {"SouvenirDetailPopupDialogView/two-gates", [] { return Detail::FetchAndOpen(4); }},
    {"SouvenirDetailPopupDialogView/maintenance", [] { return Detail::FetchAndOpen(5); }},
    {"SouvenirDetailPopupDialogView/gift", [] { return Detail::FetchAndOpen(7, {.isOpenSpotDetail = false}); }},
    {"SouvenirDetailPopupDialogView/no-map", [] { return Detail::FetchAndOpen(13); }},
    {"SouvenirDetailPopupDialogView/closed", [] { return Detail::FetchAndOpen(24, {.lockCheckInByClose = true}); }},
    {"SouvenirDetailPopupDialogView/log", [] { return Detail::FetchAndOpen(5, {.lockCheckInByLog = true}); }},
    {"CheckInErrorDialogView", OpenError},
    {"SouvenirCheckInEffectDialogView", OpenResult<SouvenirCheckInEffectDialogPresenter>},
    {"SouvenirCheckInOnlyResultDialogView", OpenResult<SouvenirCheckInOnlyResultDialogPresenter>},
    {"SouvenirCheckInRewardReceivedDialogView", OpenResult<SouvenirCheckInRewardReceivedDialogPresenter>},
    {"SouvenirCheckInWalkThroughPopupView", OpenPlain<SouvenirCheckInWalkThroughPopupPresenter>},
    {"SouvenirCheckInWalkThroughPopupView/picture", OpenCheckInWalkThroughWithPicture},
    {"SouvenirPresentWalkThroughPopupView", OpenPlain<SouvenirPresentWalkThroughPopupPresenter>},
    {"SouvenirPresentWalkThroughPopupView/picture", OpenPresentWalkThroughWithPicture},
    {"ToolCheckinTutorialDialogView", OpenPlain<ToolCheckinTutorialDialogPresenter>},
    {"CheckinFirstTransitionView", OpenPlain<CheckinFirstTransitionPresenter>},
    {"PositionAgreeDialogView", OpenPlain<PositionAgreeDialogPresenter>},
};

}  // namespace
}  // namespace korvel::drive
