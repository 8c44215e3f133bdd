#pragma once

#include "archive/detail/archive_detail_images.h"
#include "archive/detail/archive_detail_model.h"
#include "framework/dialogs/dialog_base_view.h"
#include "home/rows/article_block_view.h"

namespace korvel::archive {

using OpenLink = std::function<void(const WebSiteInfo&)>;

// A site as an icon with its name, or a series as its banner.
class ArchiveDetailUrlView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Picture, image)
  TEMPLATE_FIELD(DefaultButton, button)

 public:
  using Node::Node;

  Task<> SetDataAsync(WebSiteInfo info);
};

// A heading over link rows; hidden without any.
class ArchiveDetailLinks : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, rows)
  TEMPLATE_ROW(ArchiveDetailUrlView, urlView)

 public:
  using Node::Node;

  void SetUrl(const std::vector<WebSiteInfo>& infos, const OpenLink& onClick);
};

// The first related articles, and a button that unfolds the others.
class ArchiveDetailArticlesListView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, rows)
  TEMPLATE_FIELD(DefaultButton, seeMoreButton)
  TEMPLATE_FIELD(Animator, fold)
  TEMPLATE_ROW(home::ArticleBlockView, rowTemplate)
  TEMPLATE_VALUE(int, firstDisplayArticleNum, 2)
  TEMPLATE_VALUE(int, displayArticleMaxNum, 10)
  TEMPLATE_VALUE(QColor, articleButtonColor, QColor(74, 83, 95))
  TEMPLATE_VALUE(QColor, articleUnderlineColor, QColor(118, 126, 136))
  VIEW_STATE(qreal, foldedHeight, 0)

 public:
  using Node::Node;

  void Initialize(std::vector<std::shared_ptr<HomesArticle>> articles, const home::ArticleBlockView::OnClick& onClick);
  // Shows every row at once, for good.
  void ExpandList() const;
};

class ArchiveDetailView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ScrollView, baseScrollRect)
  TEMPLATE_FIELD(ArchiveDetailImageStrip, imageStrip)
  TEMPLATE_FIELD(ArchiveDetailImageScaleView, archiveDetailImageScaleView)
  TEMPLATE_FIELD(Label, nameText)
  TEMPLATE_FIELD(Label, additiveText)
  TEMPLATE_FIELD(Label, descriptionText)
  TEMPLATE_FIELD(Label, titleText)
  TEMPLATE_FIELD(DefaultButton, detailButton)
  TEMPLATE_FIELD(Animator, descriptionFold)
  TEMPLATE_FIELD(DefaultButton, seriesButton)
  TEMPLATE_FIELD(DefaultButton, archiveButton)
  TEMPLATE_FIELD(ArchiveDetailLinks, movieSites)
  TEMPLATE_FIELD(ArchiveDetailLinks, appearingSeries)
  TEMPLATE_FIELD(ArchiveDetailLinks, relatedSeries)
  TEMPLATE_FIELD(ArchiveTileRow, relationMechas)
  TEMPLATE_FIELD(ArchiveTileRow, relationCharacters)
  TEMPLATE_FIELD(ArchiveTileRow, relationOthers)
  TEMPLATE_FIELD(ArchiveTileRow, relationSDs)
  TEMPLATE_FIELD(ArchiveDetailArticlesListView, articlesList)
  TEMPLATE_FIELD(QQuickItem, movieCard)
  TEMPLATE_FIELD(DefaultButton, movieButton)
  TEMPLATE_FIELD(Picture, movieThumbnail)
  TEMPLATE_FIELD(Picture, channelThumbnail)
  TEMPLATE_FIELD(Label, movieTitle)
  TEMPLATE_FIELD(Label, movieInfo)
  // A description that is higher than this is folded.
  TEMPLATE_VALUE(qreal, descriptionHeight, 290)
  // How much of the footer is in sight, from 0 to 1.
  VIEW_STATE(qreal, footerShare, 1)

 public:
  void Initialized() override;
  void SetText(const DataInfo& detail) const;
  void SetUpMovieInfo(const MovieInList& movie, const ChannelMaster& channel) const;

  // The back button is about to close the dialog.
  Event<> onBackButton;

 private:
  void OnBackButton();
  void OnScrolled();
  Task<> SlideFooter(bool isIn);

  qreal lastScrollOffset_ = 0;
  bool isFooterMoving_ = false;
};

}  // namespace korvel::archive
