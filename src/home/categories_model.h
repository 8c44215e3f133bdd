#pragma once

#include "api/records/category_tabs.h"
#include "framework/base.h"
#include "platform/async/task.h"

namespace korvel::home {

// The tabs over the feed: the home tab, then the user's own. Every answer of the server makes a new model, in which
// only the current tab changes.
class CategoriesModel : public Pinned {
 public:
  // The id of the home tab.
  static constexpr int NO_CATEGORY_ID = 0;

  struct Tag {
    int Id = 0;
    QString Word;
    QString Kana;
  };

  struct Category {
    int Id = NO_CATEGORY_ID;
    QString Name;
    // Empty for the home tab and for a tab made from a search word.
    std::vector<Tag> Tags;
  };

  explicit CategoriesModel(const NewsCategoryGetListResultData& result);

  bool CanCreateCategory() const { return std::ssize(Categories) - 1 < maxCategoryNum; }
  // Null when there is no such tab.
  const Category* GetCategory(int categoryId) const;
  // The position in `Categories`, or -1.
  int IndexOf(int categoryId) const;
  std::vector<int> GetCategoryIds() const;

  // Whether the current tab exists and has other tags than these, in whatever order.
  bool IsTagsModify(const std::vector<Tag>& prevTags) const;
  bool IsCurrentNoCategorized() const { return CurrentCategoryId == NO_CATEGORY_ID; }
  bool CurrentCategoryIsDelete() const { return !GetCategory(CurrentCategoryId); }
  // The tab whose feed must be loaded now that this list has replaced `previous`: the home tab if the current one was
  // deleted, the current one if its tags changed, or one that was just created.
  std::optional<int> TabToReload(const CategoriesModel& previous) const;

  const std::vector<Category> Categories;
  const int maxCategoryNum;
  int CurrentCategoryId = NO_CATEGORY_ID;
  // Switches the feed to the tab with that id.
  std::function<Task<>(int)> OnClickedCategoryButtonFunc;
};

}  // namespace korvel::home
