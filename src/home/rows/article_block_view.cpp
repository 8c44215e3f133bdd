/*
 * Fills article rows and offers the helpers for badges, counts, dates and tag lines that other
 * article views use too. The badge pictures sit in one set shared by the whole program, so they
 * must be loaded before rows are filled, or the badges stay hidden. A row keeps its article, and
 * later calls such as those for the date or the id read from it.
 */
#include "home/rows/article_block_view.h"

#include "api/assets_load_manager.h"
#include "contracts/home.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"
#include "platform/text/text_table.h"

namespace korvel::home {
namespace {

SpriteSet sprites;

}  // namespace

Task<> ArticleLabelSpriteManage::Load() { sprites = co_await AssetsLoadManager::LoadAssets<SpriteSet>("ArticleTags"); }

QImage ArticleLabelSpriteManage::GetSprite(int id) { return sprites.Find(Format("Article Tags_{0}", id)); }

// Empties the shared set as it is handed over for release, so later lookups find no picture.
void ArticleLabelSpriteManage::Unload() { AssetsLoadManager::Release(std::exchange(sprites, {})); }

Task<> LoadArticleLabelSprites() { return ArticleLabelSpriteManage::Load(); }

void ShowArticleLabels(const Ref<Item>& group, const Template<Picture>& badge, const std::vector<int>& labels) {
  FillRows(group, badge, labels, [](const Ref<Picture>& picture, int id) {
    picture->SetImage(ArticleLabelSpriteManage::GetSprite(id));
    // A label id without a picture still gets its item, but hidden.
    picture->setVisible(picture->HasImage());
  });
}

QString TagLineOf(const HomesArticle& article) {
  if (!article.product_release_date.isEmpty()) return article.product_release_date;
  if (!article.product_name.isEmpty()) return article.product_name;
  QStringList tags;
  for (const QString& tag : article.tags) tags << GetText("HomeArticleTagFormat", tag);
  return tags.join(' ');
}

void ShowCount(const Ref<Item>& group, const Ref<Label>& label, int count) {
  // Zero still shows, so only a negative number means that there is no count.
  group->setVisible(count >= 0);
  label->SetText(ToText(count));
}

void ShowPublishedDate(const Ref<Label>& label, const QString& date) {
  label->setVisible(DateTime::ParseExact(date, HomesArticle::DATE_FORMAT).has_value());
  label->SetText(date);
}

void ArticleBlockView::SetUpView(std::shared_ptr<HomesArticle> shown, bool isTodayArticle) {
  article = std::move(shown);
  textTitle->SetText(article->title);
  tagName->SetText(TagLineOf(*article));
  ShowCount(commentIcon, commentCountLabel, article->comment_count);
  // An address that contains ".gif" is replaced by an empty one, so that picture is not requested.
  ShowPicture(thumbImage, article->thumbnail_url.contains(".gif") ? QString() : article->thumbnail_url);
  ShowArticleLabels(articleLabelGroup, articleLabelImage, article->labels);
  badgeNew->setVisible(isTodayArticle);
  // Must follow the badge line above: a read article hides the "new" badge even if it is from
  // today.
  SetVisitedStyle(article->is_browsed);
}

void ArticleBlockView::SetUpView(std::shared_ptr<HomesArticle> shown, OnClick onClick, bool isTodayArticle) {
  // A null article leaves the row as it was, with no listener added.
  if (!shown) return;
  SetUpView(std::move(shown), isTodayArticle);
  ButtonUtility::RegisterClickListener(button, [this, onClick = std::move(onClick)] {
    // The row turns to read before the callback runs, without waiting for what the callback
    // starts.
    SetVisitedStyle(true);
    if (onClick) onClick(this);
  });
}

void ArticleBlockView::SetVisitedStyle(bool isVisited) {
  visited = isVisited;
  // Works one way: setting a row back to unread does not bring the badge back, since only a new
  // fill knows whether the article is from today.
  if (isVisited) badgeNew->setVisible(false);
}

void ArticleBlockView::SetArchiveColorScheme(const QColor& background, const QColor& line) {
  normalBgColor = background;
  // Both states get the same colour, so the background of an archive row does not change when it
  // is read.
  visitedBgColor = background;
  underlineColor = line;
}

void ArticleBlockView::RegisterClickListener(std::function<void(int)> onClick) {
  // The id is looked up at the tap, so a row filled again passes its newer article.
  ButtonUtility::RegisterClickListener(button, [this, onClick = std::move(onClick)] { onClick(Id()); });
}

}  // namespace korvel::home
