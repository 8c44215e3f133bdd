#pragma once

#include "api/records/check_ins.h"
#include "checkin/location/check_location_service.h"
#include "legacy/debug/debug_dialogs.h"
#include "platform/ui/input_field.h"

namespace korvel::legacy {

class DebugCheckInPositionDialogView : public DebugDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(InputField, latitudeField)
  TEMPLATE_FIELD(InputField, longitudeField)
  TEMPLATE_FIELD(DefaultButton, searchButton)
  TEMPLATE_FIELD(Label, resultText)

 public:
  // Both throw a `HandledError` for a text that is no number.
  float getLatitude() const;
  float getLongitude() const;
  void setResultText(const QString& text) { resultText->SetText(text); }
  void ignoreSerchButton(bool flag) { searchButton->interactable = !flag; }
};

// Tells which check-in spots lie around a typed position, and whether the server would take a check-in there.
class DebugCheckInPositionDialogPresenter : public DialogBasePresenter<DebugCheckInPositionDialogView> {
 public:
  Task<> Initialized() override;

 private:
  Task<> LoadVenues();
  Task<> OnSearchButton();
  Task<QString> AskServer(checkin::CheckLocationService::HitSet hits);

  // Those of every area, then the limited-time ones.
  std::vector<std::shared_ptr<SouvenirAreaDetail>> venues_;
};

}  // namespace korvel::legacy
