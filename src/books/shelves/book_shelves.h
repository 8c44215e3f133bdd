/*
 * Declares the views and presenters of the four book shelves. BookShelfView gives them their
 * scroll link and the listener that opens a title; BookListView adds a single list, which three
 * shelves use, and BookTopView a carousel with dots and a recommended list. Each presenter is tied
 * by its template arguments to one view and one addendum, from which Initialized fills the view.
 */
#pragma once

#include "books/shelves/book_rows.h"
#include "contracts/books.h"
#include "framework/screens/base_scene_presenter.h"
#include "framework/scroll/reload_object.h"
#include "framework/scroll/snap_scroll_views.h"
#include "framework/shared/one_at_a_time.h"

namespace korvel::books {

// One of the four shelves among the main pages.
class BookShelfView : public BaseSceneView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(ChildScrollRect, scrollRectParent)

 public:
  ChangeSceneAnimationTypes SceneIntroductionAnimationType() const override {
    return ChangeSceneAnimationTypes::FadeAndLeftSlideIn;
  }
  // Gives the rows their tap: it opens the title's details, if the server has them.
  TitleListener DetailOpener(const QString& parentScreen);

 protected:
  // An override has to call this, as BookTopView does, or the shelf loses its link to the main
  // pages' scrolling.
  void OnCreated() override { SetSwipableScrollRect(); }

 private:
  void SetSwipableScrollRect() const;
  Task<> OnClickBook(Title title, QString parentScreen);

  // One per view, so the rows and the top page's content button share it: opening one title also
  // counts for the others.
  OneAtATime opening_;
};

// A shelf that is one list of titles.
class BookListView : public BookShelfView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(QQuickItem, contentSection)
  TEMPLATE_ROW(korvel::books::BookRowView, contentItem)
  TEMPLATE_OPTIONAL(QQuickItem, noRegisteredItemView)

 public:
  void SetTitles(const std::vector<Title>& titles, const QString& parentScreen);
};

// This and the next two views add no code. Being separate types, they give QML an element each and
// each presenter a view of its own.
class BookHistoryView : public BookListView {
  Q_OBJECT
  QML_ELEMENT
};

class BookFavoriteView : public BookListView {
  Q_OBJECT
  QML_ELEMENT
};

class BookAllView : public BookListView {
  Q_OBJECT
  QML_ELEMENT
};

// The carousel of new titles, which goes round at both ends.
class BookTopSnapScrollView : public BaseSnapScrollView {
  Q_OBJECT
  QML_ELEMENT

 public:
  void SetSelectedPage(int selected);

 protected:
  // Adding maxPage keeps the left side of % from going negative, as C++ would then give a negative
  // page. With 5 pages, a step of -1 from page 0 gives (0 - 1 + 5) % 5 = 4, and +1 from page 4
  // gives 10 % 5 = 0. With no pages the division is avoided and the page is 0.
  void TurnPage(int direction) override { SetSelectedPage(maxPage > 0 ? (page + direction + maxPage) % maxPage : 0); }
};

class BookTopView : public BookShelfView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ReloadObject, reloadObject)
  TEMPLATE_FIELD(korvel::books::BookTopSnapScrollView, snapScroll)
  TEMPLATE_FIELD(QQuickItem, newContentParent)
  TEMPLATE_ROW(korvel::books::BookSetUpView, newContent)
  TEMPLATE_FIELD(QQuickItem, pageCounterParent)
  TEMPLATE_ROW(korvel::books::BookTopPageSelectable, pageCounter)
  TEMPLATE_FIELD(QQuickItem, recommendedContentParent)
  TEMPLATE_ROW(korvel::books::BookSetUpView, recommendedContent)
  TEMPLATE_FIELD(Label, titleText)
  TEMPLATE_FIELD(Button, contentAreaBookButton)
  TEMPLATE_FIELD(Label, ticketCountText)
  TEMPLATE_FIELD(Label, recommendationsText)
  TEMPLATE_FIELD(QQuickItem, noNewContent)
  TEMPLATE_FIELD(QQuickItem, noRecommendedContent)

 public:
  void SetTicketCounter(int count) const;
  void SetRecommendText(const QString& username) const;
  // The button under the carousel opens the title that this shows.
  void RegisterContentButton(TitleListener open);
  void NewContentSetUpView(const std::vector<Title>& titles, const TitleListener& open);
  void RecContentSetUpView(const std::vector<Title>& titles, const TitleListener& open) const;
  // The dots call this with their own index, which is also the page number.
  void ChangeScreenDirectly(int page) const { snapScroll->SetSelectedPage(page); }

 protected:
  void OnCreated() override;

 private:
  void SetNewContentVariables();

  // In carousel order: the page number is the index into this list and into pageCounters_.
  std::vector<Title> newContentTitles_;
  std::vector<Ref<BookTopPageSelectable>> pageCounters_;
  // A copy of the title on the current page; empty while there are no new titles.
  std::optional<Title> currentActiveBook_;
};

class BookTopPresenter : public BaseScenePresenter<BookTopView, BookTopAddendum> {
 public:
  Task<> Initialized() override;

 private:
  // Used for the first answer and for each reload, so it must replace what is shown and not add to
  // it.
  void Fill(const BookTopRequestData& top) const;
  Task<> OnRealod();
};

class BookHistoryPresenter : public BaseScenePresenter<BookHistoryView, BookHistoryAddendum> {
 public:
  Task<> Initialized() override;
};

class BookFavoritePresenter : public BaseScenePresenter<BookFavoriteView, BookFavoriteAddendum> {
 public:
  Task<> Initialized() override;
};

class BookAllPresenter : public BaseScenePresenter<BookAllView, BookAllAddendum> {
 public:
  Task<> Initialized() override;
};

}  // namespace korvel::books
