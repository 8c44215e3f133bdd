#pragma once

#include "framework/scroll/nested_scroll_rects.h"
#include "legacy/blocks/feature_blocks.h"
#include "legacy/blocks/image_change.h"

// Small views of articles, and the titled sideways lists of them. No screen places these at present.
namespace korvel::legacy {

class ArchiveArticleThumbnailListItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Picture, thumbnail)
  TEMPLATE_FIELD(Label, title)

 public:
  using Node::Node;

  virtual void SetUpView(const std::shared_ptr<HomesArticle>& article, const ArticleAction& onClick);
};

// Adds the date, and a tag for as long as the article is unread.
class HomeArticleThumbnailListItemView : public ArchiveArticleThumbnailListItemView,
                                         public ImageChangeAnimation<HomeArticleThumbnailListItemView> {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, subtitle)
  TEMPLATE_FIELD(QQuickItem, tagMarker)

 public:
  using ArchiveArticleThumbnailListItemView::ArchiveArticleThumbnailListItemView;

  void SetUpView(const std::shared_ptr<HomesArticle>& article, const ArticleAction& onClick) override;
  void SetTagMarkerDisplayed(bool isDisplayed) { tagMarker->setVisible(isDisplayed); }
};

class ThumbnailListView : public Node {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(ChildScrollRect, scrollRect)
  TEMPLATE_FIELD(QQuickItem, items)
  TEMPLATE_ROW(ArchiveArticleThumbnailListItemView, itemTemplate)

 public:
  using Node::Node;

  // `parent` gets the drags that the list has no use for.
  void SetBaseScrollRect(const Ref<ScrollView>& parent) { scrollRect->SetParentScrollRect(parent); }
  void ClearAllListItems();
  void ScrollToTop() { scrollRect->SetHorizontalNormalizedPosition(0); }

 protected:
  // Shows the category's name, and gives its articles; it warns when there are none.
  Articles Open(const std::optional<HomesCategory>& category);
};

class ArchiveArticleThumbnailListView : public ThumbnailListView {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ThumbnailListView::ThumbnailListView;

  void SetUpView(const std::optional<HomesCategory>& category, const ArticleAction& onClick);
};

class HomeArticleThumbnailListView : public ThumbnailListView {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ThumbnailListView::ThumbnailListView;

  // Makes the items a few at a time.
  Task<> SetUpView(std::optional<HomesCategory> category, ArticleAction onClick, Ref<ScrollView> parent);

 private:
  int instantiateCount_ = 0;
};

class HomeArticleIconListItemView : public Node, public ImageChangeAnimation<HomeArticleIconListItemView> {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Picture, icon)

 public:
  using Node::Node;

  // A tap passes `index`.
  void SetUpView(const std::shared_ptr<HomesArticle>& article, const std::function<void(int)>& onClick, int index);
  void SetArticleIconTexture(const QImage& texture) { icon->SetImage(texture); }
};

class HomeArticleTagView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, label)
  VIEW_STATE(QColor, backgroundColor, {})

 public:
  using Node::Node;

  void SetTagText(const QString& tag) { label->SetText(tag); }
  void SetBackgroundColor(const QColor& color) { backgroundColor = color; }
};

}  // namespace korvel::legacy
