/*
 * Declares the series list: a view with its sort buttons and rows, and the presenter that feeds
 * it. The view keeps its rows by id, and reports a tap through the callback given to its
 * SetUpView.
 */
#pragma once

#include "archive/model/archive_model.h"
#include "archive/search/archive_search_button.h"
#include "framework/screens/base_scene_presenter.h"
#include "platform/ui/label_button.h"

namespace korvel::archive {

class ArchiveSeriesListSortButtonView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(LabelButton, button)
  TEMPLATE_VALUE(bool, isActiveOnStart, false)

 public:
  using Node::Node;

  // With `forceClick`, selecting it also counts as a tap.
  void SetIsSelected(bool isSelected, bool forceClick) const;
};

class ArchiveSeriesListItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(LabelButton, button)

 public:
  using Node::Node;

  // The callback gets `id` back when the button is clicked.
  void SetUpView(int id, const QString& title, std::function<void(int)> onClickCallback) const;
};

class ArchiveSeriesListView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ArchiveSearchButton, searchButton)
  TEMPLATE_FIELD(ArchiveSeriesListSortButtonView, buttonSortAscending)
  TEMPLATE_FIELD(ArchiveSeriesListSortButtonView, buttonSortDescending)
  TEMPLATE_FIELD(QQuickItem, scrollButtonListContent)
  TEMPLATE_FIELD(QQuickItem, emptyState)
  TEMPLATE_ROW(ArchiveSeriesListItemView, rowTemplate)

 public:
  ChangeSceneAnimationTypes SceneIntroductionAnimationType() const override {
    return ChangeSceneAnimationTypes::FadeIn;
  }
  void Initialized() override;
  void SetUpView(const MasterTable<SeriesMasterData>& series, const std::function<void(int)>& onClick);
  // Empties the map and the screen together, so that Sort does not move a row that was removed.
  void ClearButtonList();
  // Goes through the click, so that the rows are sorted as well as the button marked.
  void ForceClickAscending() const { buttonSortAscending->SetIsSelected(true, true); }
  void ForceClickDescending() const { buttonSortDescending->SetIsSelected(true, true); }

 private:
  // By id, not by release.
  void Sort(bool isAscending) const;

  // Sort relies on std::map keeping the ids in ascending order.
  std::map<int, Ref<Item>> itemList_;
};

// Every series by name. It lies over the main pages, and the footer stays.
class ArchiveSeriesListPresenter : public BaseScenePresenter<ArchiveSeriesListView> {
 public:
  Task<> Initialized() override;

 private:
  // Static, so that a row's callback needs no presenter to be alive.
  static void OnClickSeriesListItem(int id);
};

}  // namespace korvel::archive
