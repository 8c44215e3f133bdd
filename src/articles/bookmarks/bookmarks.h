#pragma once

#include "framework/scroll/dynamic_scroll_rect.h"
#include "home/rows/article_block_view.h"
#include "platform/ui/label_button.h"

// What the list of bookmarks and the activity page share.
namespace korvel::articles {

using Articles = std::vector<std::shared_ptr<HomesArticle>>;

// Every bookmarked article, fetched page after page.
Task<Articles> FetchBookmarks();

// The bookmarks that the user has switched off in a list. They are removed together when the list is left.
class BookmarkMarks : public Pinned {
 public:
  bool IsMarked(int articleId) const { return std::ranges::count(ids_, articleId) > 0; }
  void Toggle(int articleId);

  // Keeps the marks when it fails.
  Task<> DeleteFavorites();
  // Also sends them when `dialog` goes with all the others, unless the app is returning to its start screens.
  void SendWhenCleared(const Ref<Node>& dialog);

 private:
  // In the order of marking.
  std::vector<int> ids_;
  bool isSending_ = false;
};

// An article with the switch of its bookmark.
class CommentsFavoriteArticleDynamicScrollItem : public DynamicScrollItem {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::home::ArticleBlockView, articleView)
  TEMPLATE_FIELD(LabelButton, deleteButton)
  VIEW_STATE(bool, isFavorite, true)

 public:
  void Initialized() override;
  // The switch shows and changes the article's entry in `marks`.
  void SetUpView(const std::shared_ptr<HomesArticle>& article, std::shared_ptr<BookmarkMarks> marks);
  int ArticleId() const { return articleView->Id(); }

  std::function<void(int articleId)> OnClickedItemFunc;

 private:
  std::shared_ptr<BookmarkMarks> marks_;
};

}  // namespace korvel::articles
