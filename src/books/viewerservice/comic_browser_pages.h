#pragma once

#include "books/shared/comic_pages.h"
#include "books/viewerservice/comic_browser_rows.h"
#include "platform/ui/label_button.h"

// The comic browser's pages. Each loads its data when it starts, and stays as its template made it when that fails.
namespace korvel::books::viewerservice {

// One tab, and the content that is made anew whenever it is chosen.
class QZ_Tab : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(LabelButton, button)
  TEMPLATE_ROW(QQuickItem, content)
};

class QZ_TabController : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_LIST(korvel::books::viewerservice::QZ_Tab, tabs)
  TEMPLATE_FIELD(QQuickItem, container)

 protected:
  void OnStarted() override;

 private:
  void SetTabIndex(int index);
};

class QZ_HomeController : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, newChaptersContainer)
  TEMPLATE_ROW(korvel::books::viewerservice::QZ_TitleView, newChapterTemplate)
  // Further titles are not shown.
  TEMPLATE_LIST(korvel::books::viewerservice::QZ_TitleView, recommendedTitles)

 protected:
  void OnStarted() override { Fetch(); }

 private:
  Task<> Fetch();
};

// A tab that is one list of titles.
class TitleListController : public Node {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_ROW(korvel::books::viewerservice::QZ_TitleView, rowTemplate)
  TEMPLATE_FIELD(QQuickItem, content)

 protected:
  Task<> Show(Task<InlineResponse2006> list);
};

class QZ_HistoryController : public TitleListController {
  Q_OBJECT
  QML_ELEMENT
  void OnStarted() override { Show(BookApiClient::Instance().GetTitlesHistory()); }
};

class QZ_BookmarkController : public TitleListController {
  Q_OBJECT
  QML_ELEMENT
  void OnStarted() override { Show(BookApiClient::Instance().GetTitlesFavorites()); }
};

class QZ_AllTitlesController : public TitleListController {
  Q_OBJECT
  QML_ELEMENT
  void OnStarted() override { Show(BookApiClient::Instance().GetTitlesAll()); }
};

class QZ_TitleDetailController : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, headerTitle)
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, author)
  TEMPLATE_FIELD(Label, description)
  TEMPLATE_FIELD(Label, copyright)
  TEMPLATE_FIELD(Label, info)
  TEMPLATE_FIELD(Picture, titleImage)
  TEMPLATE_FIELD(korvel::books::viewerservice::QZ_FavoriteButton, favoriteButton)
  TEMPLATE_ROW(korvel::books::viewerservice::QZ_ChapterView, chapterTemplate)
  TEMPLATE_FIELD(QQuickItem, chapterContainer)

 protected:
  void OnStarted() override { Fetch(); }

 private:
  Task<> Fetch();
};

// The page after a chapter's last picture. Its share and questionnaire buttons do nothing.
class LastPageView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::books::viewerservice::QZ_LikeButton, likeButton)
  TEMPLATE_FIELD(korvel::books::viewerservice::QZ_FavoriteButton, favoriteButton)
  TEMPLATE_FIELD(Button, commentButton)
  TEMPLATE_FIELD(Button, nextChapterButton)

 public:
  // Once, when the chapter has arrived.
  void SetChapter(int chapterId, const InlineResponse2004& reply) const;
};

class MangaViewerController : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, headerText)
  TEMPLATE_FIELD(korvel::books::ComicPages, pages)
  TEMPLATE_FIELD(korvel::books::viewerservice::LastPageView, lastPage)

 protected:
  void OnStarted() override;

 private:
  void LogTap(const PointerEvent& event) const;
  // The left third turns forward and the right one back.
  BookControllerType ControllerType(QPointF tap) const;
  Task<> Fetch();
};

}  // namespace korvel::books::viewerservice
