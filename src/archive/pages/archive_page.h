#pragma once

#include "archive/pieces/archive_tiles.h"
#include "archive/search/archive_search_button.h"
#include "framework/screens/base_scene_presenter.h"

// What the archive's five main pages share.
namespace korvel::archive {

// The bar with the search and series buttons, the scroll view under it, and the button that returns to its top.
class ArchivePageFrame : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ChildScrollRect, topScrollRect)
  TEMPLATE_FIELD(ArchiveSearchButton, searchButton)
  TEMPLATE_FIELD(DefaultButton, seriesButton)
  TEMPLATE_FIELD(DefaultButton, scrollTopButton)
  TEMPLATE_FIELD(QQuickItem, emptyState)

 public:
  using Node::Node;
};

class ArchivePageView : public BaseSceneView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(ArchivePageFrame, frame)

 public:
  ChangeSceneAnimationTypes SceneIntroductionAnimationType() const override {
    return ChangeSceneAnimationTypes::FadeIn;
  }
  // Wires the frame; the search opens on the tab of `firstSearchTab`.
  void SetUpFrame(ArchiveAssetType firstSearchTab);
};

// Waits for the tables. When they fail the page is discarded, so that the next visit starts afresh.
Task<> AwaitTables(Ref<ArchivePageView> page);

// Opens an entry's details on behalf of `presenter`, which must outlive the result.
OpenEntry DetailOpener(const Presenter& presenter);

}  // namespace korvel::archive
