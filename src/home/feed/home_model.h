#pragma once

#include "api/bodies/category_tabs.h"
#include "api/bodies/homes.h"
#include "api/records/category_tabs.h"
#include "api/records/homes.h"
#include "framework/base.h"

namespace korvel::home {

// One page of the feed. A tab's page is given the home feed's shape.
struct HomeModel {
  HomeModel() = default;
  explicit HomeModel(HomesArticlesRequestData requestData) : HomeArticlesData(std::move(requestData)) {}
  explicit HomeModel(const HomesCategroizedNewsRequestData& requestData) {
    HomeArticlesData.result = {.articles = {.date_articles = requestData.result.articles},
                               .start = requestData.result.start,
                               .next_since = requestData.result.next_since,
                               .next_until = requestData.result.next_until};
  }

  // These three go back to the server as they came, to ask for the page that follows.
  const QString& ArticleStart() const { return HomeArticlesData.result.start; }
  const QString& ArticleNextSince() const { return HomeArticlesData.result.next_since; }
  const QString& ArticleNextUtil() const { return HomeArticlesData.result.next_until; }

  // The body that asks for that page of the home feed, or of a tab.
  HomesGetArticleByDateFormData NextPageForm() const { return {ArticleStart(), ArticleNextSince(), ArticleNextUtil()}; }
  HomesGetCategorizedNewsFormData NextPageForm(int tabId) const {
    const auto unlessEmpty = [](const QString& text) { return text.isEmpty() ? std::nullopt : std::optional(text); };
    return {tabId, unlessEmpty(ArticleStart()), unlessEmpty(ArticleNextSince()), unlessEmpty(ArticleNextUtil())};
  }

  HomesArticlesRequestData HomeArticlesData;
};

inline bool IsLastPage(const HomesArticlesRequestData& page) {
  return page.result.next_since.isEmpty() && page.result.next_until.isEmpty();
}

}  // namespace korvel::home
