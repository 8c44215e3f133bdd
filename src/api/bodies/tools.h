#pragma once

#include "api/form_data.h"

// Bodies of the "/tools/", "/relatedServices/", "/productCalendars/" and "/helps/" calls.
namespace korvel::api {

struct RelatedServicesFormData {
  int CategoryId = 0;
  FormSections GetFormData() const { return Form({{"category_id", CategoryId}}); }
};

struct ProductCalendarFormData {
  int Year = 0;
  int Month = 0;
  FormSections GetFormData() const { return Form({{"year", Year}, {"month", Month}}); }
};

struct HelpsGetImagesFormData {
  int PageId = 0;
  FormSections GetFormData() const { return Form({{"page_id", PageId}}); }
};

struct ToolCheckInFormData {
  int id = 0;
  std::vector<QString> geo_area_names;
  FormSections GetFormData() const { return Form({{"id", id}, {"geo_area_names", geo_area_names}}); }
};

struct ToolCheckInInfoFormData {
  int CampaignId = 0;
  FormSections GetFormData() const { return Form({{"id", CampaignId}}); }
};

}  // namespace korvel::api
