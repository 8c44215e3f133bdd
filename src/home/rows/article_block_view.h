#pragma once

#include "api/records/common.h"
#include "framework/screens/button_utility.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace korvel::home {

// The badges that an article's `labels` name.
struct ArticleLabelSpriteManage {
  static Task<> Load();
  // Null for an unknown id, and while nothing is loaded.
  static QImage GetSprite(int id);
  static void Unload();
};

// Replaces the badges in `group`.
void ShowArticleLabels(const Ref<Item>& group, const Template<Picture>& badge, const std::vector<int>& labels);
// The release date, else the product's name, else the tags.
QString TagLineOf(const HomesArticle& article);
// A negative count hides `group`.
void ShowCount(const Ref<Item>& group, const Ref<Label>& label, int count);
// Hides the label unless `date` is a day as the server writes it.
void ShowPublishedDate(const Ref<Label>& label, const QString& date);

// One article in a list: `rowTemplate: ArticleBlockViewTemplate {}`.
class ArticleBlockView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Picture, thumbImage)
  TEMPLATE_FIELD(QQuickItem, badgeNew)
  TEMPLATE_FIELD(Label, textTitle)
  TEMPLATE_FIELD(Label, tagName)
  TEMPLATE_FIELD(Label, dateText)
  // Each icon's item holds its label.
  TEMPLATE_FIELD(QQuickItem, commentIcon)
  TEMPLATE_FIELD(Label, commentCountLabel)
  TEMPLATE_FIELD(QQuickItem, likeIcon)
  TEMPLATE_FIELD(Label, likeCount)
  TEMPLATE_FIELD(QQuickItem, articleLabelGroup)
  TEMPLATE_ROW(Picture, articleLabelImage)
  VIEW_STATE(bool, visited, false)
  VIEW_STATE(QColor, normalBgColor, {})
  VIEW_STATE(QColor, visitedBgColor, {})
  VIEW_STATE(QColor, underlineColor, {})

 public:
  using OnClick = std::function<void(Ref<ArticleBlockView>)>;

  using Node::Node;

  // Sets all that the row shows but for the likes and the date, so a row may be filled again.
  void SetUpView(std::shared_ptr<HomesArticle> shown, bool isTodayArticle);
  // Once per row: it also makes a tap show the row as read and call `onClick`.
  void SetUpView(std::shared_ptr<HomesArticle> shown, OnClick onClick, bool isTodayArticle);
  void SetupLikeCount(int count) { ShowCount(likeIcon, likeCount, count); }
  void SetDate() { ShowPublishedDate(dateText, article->published_date); }
  void SetVisitedStyle(bool isVisited);
  void SetArchiveColorScheme(const QColor& background, const QColor& line);
  // A tap passes the article's id, and leaves the style alone.
  void RegisterClickListener(std::function<void(int)> onClick);

  int Id() const { return article->article_id; }

  std::shared_ptr<HomesArticle> article = std::make_shared<HomesArticle>();
};

}  // namespace korvel::home
