/*
 * Fills the comic browser's pages with what the service returns. A page starts its request from
 * `OnStarted`, takes its parameters from the loader's current record, and copies the reply into
 * labels, rows and buttons. The tab page also writes to that record, so that the chosen tab
 * outlives the page object. The viewer sets up its gestures first, then fetches the chapter and
 * shares the reply between the header, the last page and the picture pages. The loader has to
 * exist before any page that uses it starts.
 */
#include "books/viewerservice/comic_browser_pages.h"

#include "books/viewerservice/book_tab_page_loader.h"
#include "books/viewerservice/comic_browser_dialogs.h"
#include "framework/device/log_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"
#include "platform/scene/scene.h"

namespace korvel::books::viewerservice {
namespace {

constexpr auto kTabIndexState = "TabController_tabIndex";

BookTabPageLoader& Loader() { return *BookTabPageLoader::Instance; }

void BindTitle(const Ref<QZ_TitleView>& row, const Title& title) { row->SetTitle(title); }

// The page area's gestures that the viewer logs by name, each after what the area does with it.
const std::pair<Event<PointerEvent> PointerArea::*, const char*> kLoggedGestures[] = {
    {&PointerArea::WheelEvent, "onScroll"},
    {&PointerArea::BeginDragEvent, "onDragBegin"},
    {&PointerArea::EndDragEvent, "onDragEnd"},
};

}  // namespace

void QZ_TabController::OnStarted() {
  for (int index = 0; const auto& tab : tabs) {
    // Each listener gets its own copy of the index, counted from 0 in the order of `tabs`.
    RegisterClickListener(tab->button, this, &QZ_TabController::SetTabIndex, index++);
  }
  // On a first visit the state is missing and reads as 0, which picks the first tab. A user who
  // left from the tab with index 2 finds it open again on coming back.
  SetTabIndex(Loader().GetState(kTabIndexState).toInt());
}

void QZ_TabController::SetTabIndex(int index) {
  Loader().CurrentPageData().States[kTabIndexState] = index;
  for (const auto& tab : tabs) tab->button->selected = tab == tabs.at(index);
  // Without this the contents of earlier tabs would pile up. Choosing the open tab again also
  // makes its content anew, and with it the request.
  ClearRows(container);
  tabs.at(index)->content.Instantiate(container);
}

Task<> QZ_HomeController::Fetch() {
  const InlineResponse200 home = co_await BookApiClient::Instance().GetHome();
  AddRows(newChaptersContainer, newChapterTemplate, home.new_titles, BindTitle);
  // The cells are fixed by the template. With 3 cells and 5 titles the last two titles are
  // dropped; with 6 cells and 4 titles two cells keep `holdsTitle` false.
  for (size_t index = 0; index < std::min(recommendedTitles.size(), home.recommend_titles.size()); ++index) {
    recommendedTitles[index]->SetTitle(home.recommend_titles[index]);
  }
}

Task<> TitleListController::Show(Task<InlineResponse2006> list) {
  // The task is a parameter by value, so it lives in this coroutine's frame until the answer is
  // there.
  const InlineResponse2006 reply = co_await list;
  AddRows(content, rowTemplate, reply.titles, BindTitle);
}

Task<> QZ_TitleDetailController::Fetch() {
  // The names bind by position, so they depend on the order of the fields in `InlineResponse2001`.
  // The second is called `work` because `title` is a label here.
  const auto [chapters, work] =
      co_await BookApiClient::Instance().GetTitleDetail(Loader().GetParameter("titleId").toInt());
  headerTitle->SetText(work.name);
  title->SetText(work.name);
  author->SetText(work.author);
  description->SetText(work.description);
  copyright->SetText(work.copyright);
  info->SetText(work.update_info);
  AddRows(chapterContainer, chapterTemplate, chapters,
          [](const auto& row, const Chapter& chapter) { row->SetChapter(chapter); });
  // Goes in before `SetIsFavorite` reveals the button, so that the toggle knows its title by then.
  favoriteButton->TitleId = work.id;
  favoriteButton->SetIsFavorite(work.is_bookmarked);
  ShowPicture(titleImage, work.thumbnail_url);
}

void LastPageView::SetChapter(int chapterId, const InlineResponse2004& reply) const {
  // Likes and comments go by the id that was asked for, not by the one in the reply.
  likeButton->SetChapterId(chapterId);
  likeButton->SetIsLiked(reply.chapter.is_liked);
  favoriteButton->TitleId = reply.title.id;
  favoriteButton->SetIsFavorite(reply.title.is_bookmarked);
  RegisterClickListener(commentButton, [chapterId] { CommentListDialog::Show(chapterId); });
  // A default `Chapter` has the id 0, which hides the button.
  nextChapterButton->setVisible(reply.next_chapter.id >= 1);
  // Takes a copy of the next chapter, because `reply` belongs to the fetch and is gone by the time
  // of a click.
  RegisterClickListener(nextChapterButton, [next = reply.next_chapter] { BookReadDialog::Show(next); });
}

void MangaViewerController::OnStarted() {
  // Before the tap zones, so that a tap is logged before it turns the page.
  pages->PointerClickEvent.Subscribe(this, &MangaViewerController::LogTap);
  pages->SetTapZones([this](QPointF tap) { return ControllerType(tap); });
  for (const auto& [gesture, line] : kLoggedGestures) {
    ((*pages).*gesture).Subscribe(this, [line](const PointerEvent&) { LogUtility::Log(line); });
  }
  pages->OnPageChanged.Subscribe(this, [this] {
    // Brings up the bars at the end of the chapter without a tap.
    if (pages->isLastPage) pages->ShowHeaderFooter(true);
  });
  // Comes last, so that the handlers above are in place before any pages are set.
  Fetch();
}

// The position is the window's, in pixels, and the width the viewer's own, in units.
void MangaViewerController::LogTap(const PointerEvent& event) const {
  LogUtility::Log(Format("onClick: pointer position={0}, width={1}, scrolling={2}, moving={3}",
                         event.position.x() * Scene::Instance().Scale(), width(), !event.wheel.isNull(),
                         !event.delta.isNull()));
}

BookControllerType MangaViewerController::ControllerType(QPointF tap) const {
  // For a width of 900 the zones meet at 300 and 600: a tap at 299 turns forward, 300 to 599
  // toggles the menu, and 600 turns back.
  const qreal third = pages->width() / 3;
  if (tap.x() < third) return BookControllerType::Next;
  return tap.x() < 2 * third ? BookControllerType::ToggleMenu : BookControllerType::Previous;
}

Task<> MangaViewerController::Fetch() {
  const int chapterId = Loader().GetParameter("chapterId").toInt();
  // Stays unset when the page has no such parameter, which keeps it out of the query.
  DefaultApi::Text viewType;
  if (Loader().HasParameter("viewType")) viewType = Loader().GetParameter("viewType").toString();
  const auto reply = co_await Attempt(BookApiClient::Instance().GetViewer(chapterId, viewType));
  // The header holds the only way back.
  if (!reply) co_return pages->ShowHeaderFooter(true);
  headerText->SetText(reply->chapter.name);
  // Filled in before the pictures are set, so that a reader who reaches the end finds its buttons
  // wired.
  lastPage->SetChapter(chapterId, *reply);
  pages->SetPages(reply->pages);
}

}  // namespace korvel::books::viewerservice
