#pragma once

#include "api/form_data.h"

// Bodies of the "/categoryTabs/" calls.
namespace korvel::api {

// In these two the paging texts stay unset for the first page. One that is set must not be empty.
struct HomesGetCategorizedNewsFormData {
  int TabId = 0;
  std::optional<QString> Start;
  std::optional<QString> Since;
  std::optional<QString> Until;
  FormSections GetFormData() const {
    return Form({{"tab_id", TabId}, {"start", Start}, {"since", Since}, {"until", Until}});
  }
};

struct HomePickupWordDialogFormData {
  int WordId = 0;
  std::optional<QString> Start;
  std::optional<QString> Since;
  std::optional<QString> Until;
  FormSections GetFormData() const {
    return Form({{"word_id", WordId}, {"start", Start}, {"since", Since}, {"until", Until}});
  }
};

struct AddSearchWordFormData {
  QString Word;
  FormSections GetFormData() const { return Form({{"word", Word}}); }
};

struct NewsCategoryCreateTabFormData {
  QString Name;
  std::vector<int> TagIds;
  FormSections GetFormData() const { return Form({{"name", Name}, {"tag_ids", TagIds}}); }
};

struct NewsCategoryEditTabFormData {
  int TabId = 0;
  QString Name;
  std::vector<int> TagIds;
  FormSections GetFormData() const { return Form({{"tab_id", TabId}, {"name", Name}, {"tag_ids", TagIds}}); }
};

struct NewsCategoryDeleteTabFormData {
  int TabId = 0;
  FormSections GetFormData() const { return Form({{"tab_id", TabId}}); }
};

struct NewsCategoryChangeOrderFormData {
  int TabId = 0;
  int Index = 0;
  FormSections GetFormData() const { return Form({{"tab_id", TabId}, {"index", Index}}); }
};

}  // namespace korvel::api
