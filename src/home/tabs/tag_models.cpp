/*
 * Holds the tags behind the dialogs and the row order of the catalogue. Tags are passed round as
 * shared pointers, so filtering gives new lists of the same objects, and a tick set through one
 * list shows in the others. The catalogue model turns the server's three groups into headed
 * sections, while the edit model remembers the saved ids to tell whether anything changed.
 */
#include "home/tabs/tag_models.h"

#include <map>
#include <set>

#include "framework/services/string_utility.h"

namespace korvel::home {
namespace {

using Tag = NewsCategoryTagDataModel;

template <class Predicate>
TagModels Filtered(const TagModels& tags, Predicate accepts) {
  // Keeps the order of the input and copies pointers, not tags.
  TagModels found;
  std::ranges::copy_if(tags, std::back_inserter(found), [&](const Tag::Ptr& tag) { return accepts(*tag); });
  return found;
}

}  // namespace

Tag::Ptr Tag::MakeModel(const NewsCategoryWordTagData& data) {
  return std::make_shared<Tag>(Tag{.TagId = data.tag_id, .Word = data.word, .Kana = data.kana});
}

Tag::Ptr Tag::MakeHeaderViewModel(bool isPickUp, bool isPopular) {
  return std::make_shared<Tag>(Tag{.IsHeader = true, .IsPickUp = isPickUp, .IsPopular = isPopular});
}

std::vector<int> TagIdsOf(const TagModels& tags) {
  std::vector<int> ids;
  std::ranges::transform(tags, std::back_inserter(ids), &Tag::TagId);
  return ids;
}

TagModels TagSelection::SelectedTags() const { return Filtered(tags, std::mem_fn(&Tag::IsSelected)); }

Tag::Ptr TagSelection::GetDataByTagId(int tagId) const {
  // Gives null for an unknown id, which callers have to test for.
  const auto found = std::ranges::find(tags, tagId, &Tag::TagId);
  return found == tags.end() ? nullptr : *found;
}

void NewsCategoryTagsListModel::SetModelData(const NewsCategorySelectTagsResultData& result, int createdTabNum) {
  // One object per id, so that a tag shows its tick in every section that lists it.
  std::map<int, Tag::Ptr> known;
  const auto modelsOf = [&known](const auto& records) {
    TagModels models;
    std::set<int> listed;
    for (const auto& record : records) {
      // An id repeated within one group is listed once, at its first place.
      if (!listed.insert(record->tag_id).second) continue;
      // try_emplace keeps the object that an earlier group made. If tag 7 is in pickups and
      // classics, both lists get the same pointer.
      models.push_back(known.try_emplace(record->tag_id, Tag::MakeModel(*record)).first->second);
    }
    return models;
  };
  const TagModels pickUps = modelsOf(result.pickups);
  const TagModels populars = modelsOf(result.populars);
  tags = modelsOf(result.classics);
  // The flags must be set before TagList is called below, which leaves flagged tags out of the
  // last section so that they are not listed there again.
  for (const auto& tag : pickUps) tag->IsPickUp = true;
  for (const auto& tag : populars) tag->IsPopular = true;

  rows_.clear();
  AddSection(pickUps, true, false);
  AddSection(populars, false, true);
  AddSection(TagList(), false, false);
  SelectableMaxTagLimit = result.tag_max;
  CreatedTabNum = createdTabNum;
}

void NewsCategoryTagsListModel::AddSection(const TagModels& section, bool isPickUp, bool isPopular) {
  // An empty section gets no heading either.
  if (section.empty()) return;
  rows_.push_back(Tag::MakeHeaderViewModel(isPickUp, isPopular));
  rows_.insert(rows_.end(), section.begin(), section.end());
}

void NewsCategoryTagsListModel::SetSelectedTags(const std::vector<int>& selectedTags) {
  for (const int id : selectedTags) {
    // Ticks are only added, never cleared, and ids that are not in the catalogue are skipped.
    if (const auto tag = GetDataByTagId(id)) tag->IsSelected = true;
  }
}

TagModels NewsCategoryTagsListModel::Search(const QString& word) const {
  // A blank word finds nothing rather than being matched against the tags.
  if (word.trimmed().isEmpty()) return {};
  return Filtered(tags, [&word](const Tag& tag) {
    return StringUtility::IsContainText(tag.Word, word) || StringUtility::IsContainText(tag.Kana, word);
  });
}

TagModels NewsCategoryTagsListModel::TagList() const {
  return Filtered(tags, [](const Tag& tag) { return !tag.IsPickUp && !tag.IsPopular; });
}

Tag::Ptr NewsCategoryTagsListModel::GetViewModelByIndex(int index) const {
  return index >= 0 && index < ListCount() ? rows_[index] : nullptr;
}

int NewsCategoryTagsListModel::GetViewModelIndexByTagId(int tagId) const {
  const auto found =
      std::ranges::find_if(rows_, [=](const auto& row) { return !row->IsHeader && row->TagId == tagId; });
  return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void NewsCategoryTabEditModel::SetModelData(const NewsCategoryCustomTabData& tab, int tagMax) {
  TabId = tab.tab_id;
  Name = tab.name;
  SearchWord = tab.search_word;
  SelectableMaxTagLimit = tagMax;
  tags.clear();
  for (const auto& record : tab.tags) tags.emplace_back(Tag::MakeModel(*record))->IsSelected = true;
  // Kept as the state to compare with; UpdateSelectTags leaves it alone, so a new choice of tags
  // counts as a change.
  savedTagIds_ = TagIdsOf(tags);
}

void NewsCategoryTabEditModel::UpdateSelectTags(const TagModels& selected) {
  tags.clear();
  // Copies the tags, so that later ticks here do not reach the objects of the list passed in.
  for (const auto& tag : selected) tags.push_back(std::make_shared<Tag>(*tag));
}

bool NewsCategoryTabEditModel::IsModefy(const QString& inputText) const {
  const QString shownName = IsSearchWordTab() ? StringExtensions::TruncateToCategoryName(Name, false) : Name;
  // The order of the ids does not matter: with 3, 5 saved, a selection of 5, 3 is unchanged. A tag
  // that is unticked and ticked again is no change either.
  return inputText != shownName || !std::ranges::is_permutation(TagIdsOf(SelectedTags()), savedTagIds_);
}

}  // namespace korvel::home
