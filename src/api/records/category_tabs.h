/*
 * Holds the answers about a user's category tabs, the tags offered for them and the categorized
 * news. Tags are shared pointers, so copying a tab or a tag list copies pointers, and a change to
 * one tag shows in each copy. An `ApiAnswer` alias wraps each result.
 */
#pragma once

#include "api/records/common.h"

// Answers of the "/categoryTabs/" calls.
namespace korvel::api {

struct NewsCategoryWordTagData {
  int tag_id = 0;
  QString word;
  QString kana;
  JSON_FIELDS(NewsCategoryWordTagData, tag_id, word, kana)
};

// One of the user's category tabs.
struct NewsCategoryCustomTabData {
  std::vector<std::shared_ptr<NewsCategoryWordTagData>> tags;
  int tab_id = 0;
  QString name;
  QString search_word;
  JSON_FIELDS(NewsCategoryCustomTabData, tags, tab_id, name, search_word)
};

struct NewsCategoryGetListResultData {
  std::vector<NewsCategoryCustomTabData> category_tabs;
  int tab_max = 0;
  int tag_max = 0;
  JSON_FIELDS(NewsCategoryGetListResultData, category_tabs, tab_max, tag_max)
};
using NewsCategoryGetListRequestData = ApiAnswer<NewsCategoryGetListResultData>;

// `HomePickupWordDialogResultData` is another name for this very type, so a change here reaches
// that answer too, and overloads cannot tell the two apart.
struct HomesCategroizedNewsResultData {
  std::vector<DateArticles> articles;
  QString start;
  QString next_since;
  QString next_until;
  JSON_FIELDS(HomesCategroizedNewsResultData, articles, start, next_since, next_until)
};
using HomesCategroizedNewsRequestData = ApiAnswer<HomesCategroizedNewsResultData>;

using HomePickupWordDialogResultData = HomesCategroizedNewsResultData;
using HomePickupWordDialogRequestData = ApiAnswer<HomePickupWordDialogResultData>;

struct NewsCategorySelectTagsResultData {
  std::vector<std::shared_ptr<NewsCategoryWordTagData>> pickups;
  std::vector<std::shared_ptr<NewsCategoryWordTagData>> populars;
  std::vector<std::shared_ptr<NewsCategoryWordTagData>> classics;
  int page = 0;
  int max = 0;
  // `NewsCategoryGetListResultData` has a `tag_max` too; nothing here keeps the two equal.
  int tag_max = 0;
  JSON_FIELDS(NewsCategorySelectTagsResultData, pickups, populars, classics, page, max, tag_max)
};
using NewsCategorySelectTagsRequestData = ApiAnswer<NewsCategorySelectTagsResultData>;

}  // namespace korvel::api
