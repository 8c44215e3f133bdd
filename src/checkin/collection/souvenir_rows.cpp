/*
 * Turns spot records into the texts and flags that the rows show, and fills groups and whole lists
 * with such rows. A list fills its groups and a group fills its blocks, each passing its data
 * down. Clicks travel the other way: a block raises its spot, and the group and the list forward
 * it to whoever listens to the list. The flags for possession are set first, since the status, the
 * new mark and the thumbnail depend on them.
 */
#include "checkin/collection/souvenir_rows.h"

#include "framework/screens/button_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"
#include "platform/text/text_table.h"

namespace korvel::checkin {
namespace {

bool HasPeriod(const SouvenirAreaDetail& spot) { return !spot.start_date.isEmpty() && !spot.end_date.isEmpty(); }

// Cuts the last three characters, so "10:30:00" becomes "10:30". A text of three characters or
// fewer becomes empty.
QString WithoutSeconds(QString date) {
  date.chop(3);
  return date;
}

QString CheckInTime(const SouvenirAreaDetail& spot, const QString& pattern) {
  return DateTime::FromUnixSeconds(spot.checkin_time).ToString(pattern);
}

}  // namespace

void SouvenirRowView::SetThumbnail(const QString& path) { ShowServerPicture(thumbnail, path); }

// With one received and none presented the souvenir is the user's own; with two received and one
// presented it counts as a gift.
void SouvenirRowView::ShowReceipt(const SouvenirAreaDetail& spot) {
  isAcquired = spot.receive_num >= 1;
  isOwn = isAcquired && spot.present_num < 1;
  status = isOwn ? GetText("Souvenir-SelfRecieved", CheckInTime(spot, "yyyy年M月d日"))
                 : GetText(isAcquired ? "Souvenir-GiftRecieved" : "Souvenir-NotRecieved");
}

void SouvenirBlockView::OnCreated() {
  // The spot is read at the click, so the listener can be registered before `SetupView` has stored
  // one.
  RegisterClickListener(button, [this] { OnOpenDetailDialogEvent.Raise(spot_); });
}

void SouvenirBlockView::SetupView(const Spot& spot) {
  spot_ = spot;
  spotName = spot->name;
  // A check-in time is enough to own the souvenir here, whatever the counts say. Without one, a
  // received souvenir is a gift.
  isOwn = spot->checkin_time > 0;
  isAcquired = isOwn || spot->receive_num >= 1;
  isNew = spot->is_new && !isAcquired;
  isLimited = HasPeriod(*spot);
  isSuspended = spot->IsUnderMaintenance();
  status = isOwn ? CheckInTime(*spot, GetText("Souvenir-SelfRecieved-Format"))
                 : GetText(isAcquired ? "Souvenir-GiftRecieved" : "Souvenir-NotRecieved");
  dates = QString();
  if (isAcquired) SetThumbnail(spot->souvenir_img);
}

void SouvenirBlockView::SetupLimitedView(const Spot& spot) {
  // This must come first: it sets the two flags tested below and empties `dates`, which then stays
  // empty for a suspended spot.
  SetupView(spot);
  if (!isLimited || isSuspended) return;
  dates = GetText("Souvenir-LimitedTimeDates", WithoutSeconds(spot->start_date), WithoutSeconds(spot->end_date));
}

void SouvenirExpoGroupBlock::SetupBlock(const SouvenirAreaDetail& spot) {
  ShowReceipt(spot);
  isNew = spot.is_new && !isAcquired;
  // Both ends of the period must be known, although only the start is shown.
  dates = HasPeriod(spot) ? GetText("Souvenir-LimitedExpoTimeDates", WithoutSeconds(spot.start_date)) : QString();
  if (isAcquired) SetThumbnail(spot.souvenir_img);
}

void SouvenirGroupView::OnCreated() {
  RegisterClickListener(mapButton, [this] { OnOpenPrefectureMyMapEvent.Raise(prefectureMyMapURL_); });
}

void SouvenirGroupView::SetupView(const SouvenirGroup& group) {
  title = group.areaName.isEmpty() ? "No Area" : group.areaName;
  prefectureMyMapURL_ = group.prefectureMyMapURL;
  mapButton->setVisible(!prefectureMyMapURL_.isEmpty());
  FillRows(content, blockTemplate, group.souvenirItems, [this](const Ref<SouvenirBlockView>& row, const Spot& spot) {
    row->SetupLimitedView(spot);
    row->OnOpenDetailDialogEvent.Forward(this, OnOpenDetailDialogEvent);
  });
}

void SouvenirListView::Show(const SouvenirPrefecturalGroups& groups) {
  const auto bind = [this](const Ref<SouvenirGroupView>& row, const SouvenirGroup& group) {
    row->SetupView(group);
    row->OnOpenDetailDialogEvent.Forward(this, OnOpenDetailDialogEvent);
    row->OnOpenPrefectureMyMapEvent.Forward(this, OnOpenPrefectureMyMapEvent);
  };
  FillRows(groupList, groupTemplate, groups, bind, noSouvenirs);
}

void SouvenirListView::Clear() {
  ClearRows(groupList);
  // The empty state is hidden explicitly, so a cleared list does not claim that there are no
  // souvenirs.
  noSouvenirs->setVisible(false);
  SetVerticalNormalizedPosition(1);
}

}  // namespace korvel::checkin
