/*
 * Turns the server's answer into the list of tabs and compares it with the list before it. Lookups
 * go through `GetCategory`, whose null marks a tab that is gone. The comparison needs the current
 * tab's id to be carried over from the old model first, because a new model starts on the home
 * tab.
 */
#include "home/categories_model.h"

namespace korvel::home {
namespace {

std::vector<CategoriesModel::Category> CategoriesOf(const NewsCategoryGetListResultData& result) {
  std::vector<CategoriesModel::Category> categories{{.Name = "ホーム"}};
  for (const auto& tab : result.category_tabs) {
    auto& tags = categories.emplace_back(tab.tab_id, tab.name).Tags;
    for (const auto& tag : tab.tags) tags.push_back({tag->tag_id, tag->word, tag->kana});
  }
  return categories;
}

}  // namespace

CategoriesModel::CategoriesModel(const NewsCategoryGetListResultData& result)
    : Categories(CategoriesOf(result)), maxCategoryNum(result.tab_max) {}

const CategoriesModel::Category* CategoriesModel::GetCategory(int categoryId) const {
  const auto found = std::ranges::find(Categories, categoryId, &Category::Id);
  return found == Categories.end() ? nullptr : &*found;
}

int CategoriesModel::IndexOf(int categoryId) const {
  const Category* category = GetCategory(categoryId);
  // The pointer leads into `Categories`, so its distance from the start is the index: with ids 0,
  // 7 and 9, tab 9 gives 2.
  return category ? static_cast<int>(category - Categories.data()) : -1;
}

std::vector<int> CategoriesModel::GetCategoryIds() const {
  std::vector<int> ids;
  std::ranges::transform(Categories, std::back_inserter(ids), &Category::Id);
  return ids;
}

bool CategoriesModel::IsTagsModify(const std::vector<Tag>& prevTags) const {
  const Category* current = GetCategory(CurrentCategoryId);
  // Only ids count: 1, 2 against 2, 1 is no change, and neither is a tag with a new word.
  return current && !std::ranges::is_permutation(current->Tags, prevTags, {}, &Tag::Id, &Tag::Id);
}

std::optional<int> CategoriesModel::TabToReload(const CategoriesModel& previous) const {
  if (CurrentCategoryIsDelete()) return NO_CATEGORY_ID;
  const Category* shown = previous.GetCategory(previous.CurrentCategoryId);
  if (shown && IsTagsModify(shown->Tags)) return CurrentCategoryId;
  // A list that has not grown is taken to hold no new tab.
  if (Categories.size() <= previous.Categories.size()) return std::nullopt;
  const auto created =
      std::ranges::find_if(Categories, [&](const Category& tab) { return !previous.GetCategory(tab.Id); });
  return created != Categories.end() && created->Id > 0 ? std::optional(created->Id) : std::nullopt;
}

}  // namespace korvel::home
