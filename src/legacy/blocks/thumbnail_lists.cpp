#include "legacy/blocks/thumbnail_lists.h"

#include "framework/device/log_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"

namespace korvel::legacy {
namespace {

constexpr int kItemsAtATime = 5;
constexpr double kPauseMs = 500;

}  // namespace

void ArchiveArticleThumbnailListItemView::SetUpView(const std::shared_ptr<HomesArticle>& article,
                                                    const ArticleAction& onClick) {
  if (!article) return;
  title->SetText(article->title);
  ShowPicture(thumbnail, article->thumbnail_url);
  RegisterClickListener(button, onClick, *article);
}

void HomeArticleThumbnailListItemView::SetUpView(const std::shared_ptr<HomesArticle>& article,
                                                 const ArticleAction& onClick) {
  if (!article) return;
  ArchiveArticleThumbnailListItemView::SetUpView(article, onClick);
  subtitle->SetText(article->published_date);
  AnimateChanges(thumbnail);
  EachFrame([this, article] { SetTagMarkerDisplayed(!article->is_browsed); });
}

void ThumbnailListView::ClearAllListItems() { ClearRows(items); }

Articles ThumbnailListView::Open(const std::optional<HomesCategory>& category) {
  if (!category) {
    LogUtility::PrintWarning(this, "SetUpView", "No category to display");
    return {};
  }
  title->SetText(category->name);
  if (category->articles.empty()) {
    LogUtility::PrintWarning(this, "SetUpView", Format("No '{0}' category thumbs to display", category->name));
  }
  return category->articles;
}

void ArchiveArticleThumbnailListView::SetUpView(const std::optional<HomesCategory>& category,
                                                const ArticleAction& onClick) {
  AddRows(items, itemTemplate, Open(category),
          [&](const auto& item, const auto& article) { item->SetUpView(article, onClick); });
}

Task<> HomeArticleThumbnailListView::SetUpView(std::optional<HomesCategory> category, ArticleAction onClick,
                                               Ref<ScrollView> parent) {
  SetBaseScrollRect(parent);
  for (const auto& article : Open(category)) {
    itemTemplate.Instantiate(items)->SetUpView(article, onClick);
    instantiateCount_ = (instantiateCount_ + 1) % kItemsAtATime;
    if (instantiateCount_ == 0) co_await Delay(kPauseMs);
  }
}

void HomeArticleIconListItemView::SetUpView(const std::shared_ptr<HomesArticle>& article,
                                            const std::function<void(int)>& onClick, int index) {
  if (!article) return LogUtility::PrintError(this, "SetUpView", "Article passed is NULL. Cannot proceed.");
  ShowPicture(icon, article->thumbnail_url);
  AnimateChanges(icon);
  RegisterClickListener(button, onClick, index);
}

}  // namespace korvel::legacy
