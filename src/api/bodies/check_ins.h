#pragma once

#include "api/form_data.h"

// Bodies of the "/checkIns/" and "/souvenirs/" calls.
namespace korvel::api {

struct SouvenirFormData {
  int AreaID = 0;
  FormSections GetFormData() const { return Form({{"area_id", AreaID}}); }
};

struct SouvenirLimitedAreaFormData {
  bool active = false;
  FormSections GetFormData() const { return Form({{"is_active", active}}); }
};

struct SouvenirCheckInsGetDetailFormData {
  int CheckinId = 0;
  FormSections GetFormData() const { return Form({{"checkin_id", CheckinId}}); }
};

struct SouvenirCheckInsGetDetailsByGeoAreaTagsFormData {
  std::vector<QString> GeoAreaNames;
  FormSections GetFormData() const { return Form({{"geo_area_names", GeoAreaNames}}); }
};

struct SouvenirCheckInsExecuteFormData {
  int CheckinId = 0;
  std::vector<QString> GeoAreaTagNames;
  int GeoAreaId = 0;
  FormSections GetFormData() const {
    return Form({{"checkin_id", CheckinId}, {"geo_area_tag_names", GeoAreaTagNames}, {"geo_area_id", GeoAreaId}});
  }
};

struct SouvenirGetDetailFormData {
  int SouvenirId = 0;
  FormSections GetFormData() const { return Form({{"souvenir_id", SouvenirId}}); }
};

struct SendPresentsFormData {
  std::vector<QString> Ids;
  QString displayId;
  FormSections GetFormData() const { return Form({{"souvenir_ids", Ids}, {"display_id", displayId}}); }
};

struct SouvenirCheckInLogsFormData {
  int Page = 0;
  int Count = 0;
  FormSections GetFormData() const { return Form({{"page", UnlessEqual(Page, 0)}, {"count", UnlessEqual(Count, 0)}}); }
};

}  // namespace korvel::api
