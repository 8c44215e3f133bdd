#include "legacy/debug/check_in_position_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/check_ins.h"
#include "app/main_scene_presenter.h"
#include "framework/device/log_utility.h"
#include "framework/shared/refusal.h"

namespace korvel::legacy {
namespace {

using checkin::CheckLocationService;

constexpr auto kNoHit = "<color=#FF0000>なにもヒットしません。</color>\n";

float Coordinate(const QString& text) {
  const auto number = ParseDouble(text);
  if (!number) throw HandledError(Format("\"{0}\" is no coordinate", text));
  return static_cast<float>(*number);
}

QString MasterSection(const CheckLocationService::HitSet& hits) {
  QString text = "<color=#00FF00>LocationMaster</color>\n";
  for (const auto& [tag, ids] : hits) {
    QStringList numbers;
    for (const int id : ids) numbers << ToText(id);
    text += Format("{0}\n　geo_area_id:{1}\n", EscapeMarkup(tag), numbers.join(','));
  }
  return text;
}

// Nothing for an answer without a record.
QString Verdict(const SouvenirAreaDetail& checkIn, const std::vector<int>& ids) {
  if (checkIn.check_in_id == 0) return {};
  const bool isListed = std::ranges::find_first_of(checkIn.locations, ids, {}, &SouvenirLocations::geo_area_id) !=
                        checkIn.locations.end();
  return Format("{0}\n　チェックイン：{1}\n", EscapeMarkup(checkIn.name), isListed ? "〇" : "×");
}

}  // namespace

float DebugCheckInPositionDialogView::getLatitude() const { return Coordinate(latitudeField->Text()); }

float DebugCheckInPositionDialogView::getLongitude() const { return Coordinate(longitudeField->Text()); }

Task<> DebugCheckInPositionDialogPresenter::Initialized() {
  view->ignoreSerchButton(true);
  if (!CheckLocationService::Find()) Main().InitailizedLocationService();
  co_await LoadVenues();
  RegisterClickListener(view->searchButton, this, &DebugCheckInPositionDialogPresenter::OnSearchButton);
  view->ignoreSerchButton(false);
}

Task<> DebugCheckInPositionDialogPresenter::LoadVenues() {
  const auto top = co_await Accepted(Api().Request<SouvenirHomeRequestData>(ApiPaths::CheckInHome));
  for (const CheckInAreas& area : top.result.areas) {
    const auto answer = co_await Accepted(
        Api().Request<SouvenirCheckInAreaDetailRequestData>(ApiPaths::CheckInAreaDetail, SouvenirFormData{area.id}));
    std::ranges::copy(answer.result.checkIns, std::back_inserter(venues_));
  }
  if (!top.result.is_limited) co_return;
  const auto limited = co_await Accepted(Api().Request<SouvenirCheckInLimitedAreaDetailRequestData>(
      ApiPaths::CheckInLimitedAreaDetail, SouvenirLimitedAreaFormData{.active = true}));
  std::ranges::copy(limited.result.checkIns, std::back_inserter(venues_));
}

Task<> DebugCheckInPositionDialogPresenter::OnSearchButton() {
  const float latitude = view->getLatitude();
  const float longitude = view->getLongitude();
  LogUtility::Log(Format("Latitude:{0}, Longitude:{1}", latitude, longitude));
  const auto hits = CheckLocationService::Instance().getHitTagDictionary(latitude, longitude);
  LogUtility::Log(Format("tagDictionary.Count:{0}", hits.size()));

  QString text = MasterSection(hits);
  if (hits.empty()) {
    text += kNoHit;
  } else {
    text += "\n<color=#00FF00>Server</color>\n" + co_await AskServer(hits);
  }
  view->setResultText(text);
}

Task<QString> DebugCheckInPositionDialogPresenter::AskServer(CheckLocationService::HitSet hits) {
  QStringList verdicts;
  for (const auto& [tag, ids] : hits) {
    for (const auto& venue : venues_) {
      if (venue->name != tag) continue;
      const auto answer = co_await Accepted(Api().Request<SouvenirCheckInsGetDetailRequestData>(
          ApiPaths::CheckInsGetDetail, SouvenirCheckInsGetDetailFormData{venue->check_in_id}));
      verdicts << Verdict(*answer.result.checkIn, ids);
    }
  }
  co_return verdicts.isEmpty() ? kNoHit : verdicts.join(QString());
}

}  // namespace korvel::legacy
