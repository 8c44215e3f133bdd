#pragma once

#include "api/records/category_tabs.h"
#include "framework/base.h"

namespace korvel::home {

// A tag with its tick, or the heading of a section of tags. The dialogs that lie on top of each other share these.
struct NewsCategoryTagDataModel {
  using Ptr = std::shared_ptr<NewsCategoryTagDataModel>;

  static Ptr MakeModel(const NewsCategoryWordTagData& data);
  // With neither flag it heads the rest of the catalogue.
  static Ptr MakeHeaderViewModel(bool isPickUp, bool isPopular);

  int TagId = 0;
  QString Word;
  QString Kana;
  bool IsHeader = false;
  bool IsPickUp = false;
  bool IsPopular = false;
  bool IsSelected = false;
};

using TagModels = std::vector<NewsCategoryTagDataModel::Ptr>;

std::vector<int> TagIdsOf(const TagModels& tags);

// The tags that the user may tick for one tab. It reports the limit and leaves enforcing it to its user.
class TagSelection {
 public:
  TagModels SelectedTags() const;
  int SelectedTagCount() const { return static_cast<int>(SelectedTags().size()); }
  bool CanSelectMore() const { return SelectedTagCount() < SelectableMaxTagLimit; }
  // Null when there is no such tag.
  NewsCategoryTagDataModel::Ptr GetDataByTagId(int tagId) const;

  TagModels tags;
  int SelectableMaxTagLimit = 0;
};

// The server's catalogue as rows in three sections: pick-ups, populars and the rest. `tags` is the full list, so a
// pick-up or popular tag that it lacks is shown but cannot be ticked.
class NewsCategoryTagsListModel : public TagSelection {
 public:
  void SetModelData(const NewsCategorySelectTagsResultData& result, int createdTabNum);
  void SetSelectedTags(const std::vector<int>& selectedTags);
  // The tags whose word or reading contains `word`.
  TagModels Search(const QString& word) const;

  // The third section.
  TagModels TagList() const;
  int ListCount() const { return static_cast<int>(rows_.size()); }
  // Null outside the list.
  NewsCategoryTagDataModel::Ptr GetViewModelByIndex(int index) const;
  // The first row that shows the tag, or -1.
  int GetViewModelIndexByTagId(int tagId) const;

  int CreatedTabNum = 0;

 private:
  void AddSection(const TagModels& section, bool isPickUp, bool isPopular);

  TagModels rows_;
};

// An existing tab while it is edited.
class NewsCategoryTabEditModel : public TagSelection {
 public:
  void SetModelData(const NewsCategoryCustomTabData& tab, int tagMax);
  // Takes copies, so that the dialog they came from keeps its own ticks.
  void UpdateSelectTags(const TagModels& selected);
  // Whether the name or the set of tags differs from what the server has.
  bool IsModefy(const QString& inputText) const;
  bool IsSearchWordTab() const { return savedTagIds_.empty(); }

  int TabId = 0;
  QString Name;
  QString SearchWord;

 private:
  std::vector<int> savedTagIds_;
};

}  // namespace korvel::home
