#pragma once

#include "api/records/common.h"

// The answer of "/homes/questionnaire".
namespace korvel::api {

struct StartQuestionnaireChoice {
  int id = 0;
  QString text;
  QString image;
  JSON_FIELDS(StartQuestionnaireChoice, id, text, image)
};

struct StartQuestionnaire {
  int questionary_id = 0;
  QString text;
  QString image;
  int type = 0;  // Several choices: 1 pictures, 2 texts. One choice: 3 pictures, 4 texts.
  int free_area_type = 0;
  QString free_area_discription;
  QString free_area_default;
  bool skip_enabled = false;
  int get_point = 0;
  std::vector<StartQuestionnaireChoice> items;
  JSON_FIELDS(StartQuestionnaire, questionary_id, text, image, type, free_area_type, free_area_discription,
              free_area_default, skip_enabled, get_point, items)
};

// The rank held before the last rank reset.
struct BeforeRank {
  int rank_id = 0;
  QString rank_url;
  QString rank_name;
  int limit_date = 0;
  int now_rank_point = 0;
  JSON_FIELDS(BeforeRank, rank_id, rank_url, rank_name, limit_date, now_rank_point)
};

struct StartQuestionnaireResultData {
  static StartQuestionnaireResultData Sample();

  StartQuestionnaire questionary;
  BeforeRank before_rank;
  JSON_FIELDS(StartQuestionnaireResultData, questionary, before_rank)
};
using StartQuestionnaireRequestData = ApiAnswer<StartQuestionnaireResultData>;

}  // namespace korvel::api
