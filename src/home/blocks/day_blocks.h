#pragma once

#include "home/feed/home_child.h"
#include "home/rows/date_group_views.h"

// The blocks of one day's articles and videos, and the one that follows the last day.
namespace korvel::home {

struct EachDayArticleAreaModel : HomeChildModel {
  void Initialized(const HomesArticlesRequestData& record);

  DateArticles article;
};

class EachDayArticleAreaView : public HomeChildView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DayHeadingView, heading)
  TEMPLATE_FIELD(QQuickItem, rows)
  TEMPLATE_ROW(ArticleBlockView, articleBlockViewBase)
  // The weekday pictures, Sunday first.
  TEMPLATE_VALUE(QStringList, weekSpriteTable, {})

 public:
  using HomeChildView::HomeChildView;

  // The date as it is to read, without its closing full stop.
  void SetDate(const QString& text);
  // 0 is Sunday; any other value shows no picture.
  void SetWeek(int dayOfWeek);
  // Reuses the rows of the days shown before. Rows that it still lacks are made at once where they are near the
  // window, and the others one per frame, in order, so that a day coming into the feed does not stall a fling.
  void SetupArticles(std::vector<std::shared_ptr<HomesArticle>> articles, bool isToday,
                     ArticleBlockView::OnClick onClickedArticle);
  void SetBrowseArticle(int articleId);

 protected:
  void OnCreated() override;

 private:
  void AddRow(const std::shared_ptr<HomesArticle>& article, bool isToday);
  // Makes the missing rows up to `count`.
  void MakeRows(size_t count);
  // How many rows from the first are wanted now: all of them, up to the last that is near the window.
  size_t RowsWantedNow() const;
  void MakeRowsOverFrames();

  std::vector<Ref<ArticleBlockView>> articleBlockList_;
  ArticleBlockView::OnClick onClickedArticle_;
  std::vector<std::shared_ptr<HomesArticle>> articles_;
  bool isToday_ = false;
  Ref<ScrollView> scroll_;
  Subscription makingRows_;
  // Held while rows are being made, so that the driver waits for them.
  ScopeGuard motion_;
  bool isMakingRows_ = false;
};

class EachDayArticleAreaPresenter : public HomeChildPresenter<EachDayArticleAreaView, EachDayArticleAreaModel>,
                                    public IHomeArticlePresenter {
 public:
  // 0 on the home feed, else the tab's id.
  explicit EachDayArticleAreaPresenter(int categoryId) : categoryId_(categoryId) {}

  void Initialized() override;
  qreal GetObjectSize() const override;
  void SetBrowseArticle(int articleId) override;

 private:
  void SetupArticle();
  void OnClickedArticleBlock(const Ref<ArticleBlockView>& row) const;

  int categoryId_;
};

// A changed page that lacks the day's videos leaves them as they are.
struct EachDayMovieAreaModel : HomeChildModel {
  void Initialized(const HomesArticlesRequestData& record);

  std::vector<std::shared_ptr<HomeMovies>> movies;
  std::vector<HomeMovieChannelMaster> channels;
};

class EachDayMovieAreaView : public HomeChildView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DateNewMovieGroupView, group)
};

class EachDayMovieAreaPresenter : public HomeChildPresenter<EachDayMovieAreaView, EachDayMovieAreaModel> {
 public:
  void Initialized() override;
  qreal GetObjectSize() const override;

  static void OnClickedMovie(const DateNewMovieBlockModel& block);
};

struct ScrollTailedAreaModel : HomeChildModel {
  void Initialized(const HomesArticlesRequestData&) { IsExist = true; }

  // The whole feed has no day.
  bool IsEmptyArticleData = false;
};

class ScrollTailedAreaView : public HomeChildView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, tailedText)
  TEMPLATE_FIELD(DefaultButton, tailedButton)
  VIEW_STATE(bool, isEmpty, false)

 public:
  using HomeChildView::HomeChildView;

  void SetupHome();
  void SetupCategory(bool isEmptyArticleData);
};

class ScrollTailedAreaPresenter : public HomeChildPresenter<ScrollTailedAreaView, ScrollTailedAreaModel> {
 public:
  void Initialized() override;
  // The tail says the same whatever later page comes.
  void Modify(const HomesArticlesRequestData&) override {}
  qreal GetObjectSize() const override { return IsCategory ? 200 : 400; }

  bool IsCategory = false;
};

}  // namespace korvel::home
