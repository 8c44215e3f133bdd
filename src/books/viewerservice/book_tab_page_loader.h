#pragma once

#include <QVariantMap>

#include "framework/base.h"
#include "platform/scene/template_field.h"
#include "platform/ui/button.h"

namespace korvel::books::viewerservice {

// Shows the comic browser's pages in the main screen area, one at a time, and keeps the way back. Nothing in the app
// creates it: make it from its template anywhere under the main view.
class BookTabPageLoader : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_ROW(QQuickItem, bookTabTemplate)
  TEMPLATE_ROW(QQuickItem, titleDetailTemplate)
  TEMPLATE_ROW(QQuickItem, mangaViewerTemplate)
  TEMPLATE_ROW(QQuickItem, commentListTemplate)
  TEMPLATE_ROW(QQuickItem, commentEditTemplate)

 public:
  enum class Type { BookTab, BookDetail, CommentList, CommentEdit, MangaViewer };
  struct PageData {
    Type type;
    QVariantMap Parameter;
    // What the page keeps for when it is made again.
    QVariantMap States;
  };

  // The one created last.
  static inline Ref<BookTabPageLoader> Instance;

  // Starts afresh from the tabs.
  void LoadBookTab();
  // Replaces a detail page, and stacks on any other.
  void LoadBookDetail(int titleId);
  void LoadMangaViewerScene(int chapterId, const QString& viewType);
  void LoadCommentEditScene(int chapterId);
  // Makes the previous page again, which fetches its data anew. Nothing on the first page.
  void BackToLast();

  PageData& CurrentPageData() { return backStack_.back(); }
  bool HasParameter(const QString& key) const { return GetParameter(key).isValid(); }
  // Both are invalid, which reads as 0 or empty, for a key that the current page lacks.
  QVariant GetParameter(const QString& key) const;
  QVariant GetState(const QString& key) const;

 protected:
  void OnCreated() override { Instance = this; }
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void Load(PageData page);
  void ShowCurrentPage();
  const Template<>& GetTemplate(Type type) const;

  std::vector<PageData> backStack_;
  Ref<Item> currentPageObject_;
};

class QZ_BackButton : public DefaultButton {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnCreated() override;
};

}  // namespace korvel::books::viewerservice
