/*
 * Keeps a stack of page records and one live page object, which is built from the record on top.
 * Loading a page pushes its record and going back pops one; either way the live page is destroyed
 * and the top record's template is instantiated under the main screen. Pages read their parameters
 * and saved states through the loader, so a record has to be on the stack before its page is made.
 */
#include "books/viewerservice/book_tab_page_loader.h"

#include "app/main_scene_view.h"
#include "books/viewerservice/comic_browser_dialogs.h"
#include "platform/scene/items.h"

namespace korvel::books::viewerservice {

void BookTabPageLoader::OnStarted() {
  // A page that was loaded before the start is kept.
  if (backStack_.empty()) LoadBookTab();
}

void BookTabPageLoader::OnDestroyed() { Destroy(currentPageObject_); }

void BookTabPageLoader::LoadBookTab() {
  backStack_.clear();
  Load({Type::BookTab});
}

void BookTabPageLoader::LoadBookDetail(int titleId) {
  // Going from title 5 to title 9 leaves the tabs and the detail of 9 on the stack, so the way
  // back skips 5.
  if (!backStack_.empty() && CurrentPageData().type == Type::BookDetail) backStack_.pop_back();
  Load({Type::BookDetail, {{"titleId", titleId}}});
}

void BookTabPageLoader::LoadMangaViewerScene(int chapterId, const QString& viewType) {
  Load({Type::MangaViewer, {{"chapterId", chapterId}, {"viewType", viewType}}});
}

void BookTabPageLoader::LoadCommentEditScene(int chapterId) {
  Load({Type::CommentEdit, {{"chapterId", chapterId}}});
  const auto editor = currentPageObject_.As<CommentEditDialog>();
  editor->FillParent();
  editor->Initialized();
  editor->SetChapterId(chapterId);
  editor->SetUserName(CurrentUser().name);
  editor->OnClose.Subscribe(this, &BookTabPageLoader::BackToLast);
}

void BookTabPageLoader::BackToLast() {
  // The first record has to stay, because `CurrentPageData` reads the top without checking for an
  // empty stack.
  if (backStack_.size() < 2) return;
  backStack_.pop_back();
  ShowCurrentPage();
}

QVariant BookTabPageLoader::GetParameter(const QString& key) const {
  return backStack_.empty() ? QVariant() : backStack_.back().Parameter.value(key);
}

QVariant BookTabPageLoader::GetState(const QString& key) const {
  return backStack_.empty() ? QVariant() : backStack_.back().States.value(key);
}

void BookTabPageLoader::Load(PageData page) {
  backStack_.push_back(std::move(page));
  ShowCurrentPage();
}

void BookTabPageLoader::ShowCurrentPage() {
  if (currentPageObject_) currentPageObject_->setVisible(false);
  Destroy(currentPageObject_);
  currentPageObject_ = GetTemplate(CurrentPageData().type).Instantiate(Ancestor<MainSceneView>(this)->mainScreen);
}

const Template<>& BookTabPageLoader::GetTemplate(Type type) const {
  // In the order of `Type`.
  const std::array templates{&bookTabTemplate, &titleDetailTemplate, &commentListTemplate, &commentEditTemplate,
                             &mangaViewerTemplate};
  // `MangaViewer` has the value 4 and takes the fifth entry; a value past the array throws.
  return *templates.at(static_cast<size_t>(type));
}

void QZ_BackButton::OnCreated() {
  RegisterClickListener(this, [] { BookTabPageLoader::Instance->BackToLast(); });
}

}  // namespace korvel::books::viewerservice
