#pragma once

#include "api/form_data.h"

// Bodies of the "/movies/" calls.
namespace korvel::api {

// The first page is 0.
struct MovieListFormData {
  int Page = 0;
  int Count = 0;
  FormSections GetFormData() const { return Form({{"page", Page}, {"count", Count}}); }
};

// `ClickArea` is where the tap came from, and must be given.
struct MovieDetailsFormData {
  int MovieId = 0;
  int IsRecommended = 0;
  QString ClickArea;
  FormSections GetFormData() const {
    return Form({{"movie_id", MovieId}, {"is_recommend", IsRecommended}, {"click_area", ClickArea}});
  }
};

}  // namespace korvel::api
