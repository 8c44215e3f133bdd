/*
 * Registers the samples for the books: shelves, title details, purchases, viewers, comments and
 * the dialogs of the browser namespace. The samples that request data through the main scene's
 * book client call ConnectBooks first, directly or through Fetch, and the client it installs stays
 * in place after the sample has opened. The browser's pages go another way: OpenBrowser replaces
 * the BookTabPageLoader and returns the new one, on which a sample can load a further page.
 */
#include "../samples.h"
#include "api/api_request_manager.h"
#include "app/main_scene_presenter.h"
#include "app/main_scene_view.h"
#include "books/comments/book_comment_list.h"
#include "books/comments/book_comment_post.h"
#include "books/purchase/billing_dialog.h"
#include "books/shared/book_calls.h"
#include "books/viewers/comic_viewer_dialog.h"
#include "books/viewers/novel_viewer_dialog.h"
#include "books/viewerservice/book_tab_page_loader.h"
#include "books/viewerservice/comic_browser_dialogs.h"
#include "platform/text/format.h"

namespace korvel::drive {
namespace {

using namespace books;
namespace browser = books::viewerservice;

// A chapter's id is its title's times 100, plus its number.
constexpr int kComic = 1;
constexpr int kNovel = 3;
constexpr int kWithoutChapters = 4;
constexpr int kChapter = 101;
constexpr int kChapterWithoutComments = 106;

// The book client as it would be with the service on.
class ConnectedBookClient : public BookApiRequestManager {
 public:
  // Not a coroutine itself: it builds the query, passes it to AsyncRequest and leaves the waiting
  // and the checking of the reply to Checked.
  Task<BookReply> Send(BookApiPaths path, TransrateType method, const HttpFields& addParameters,
                       const HttpFields& formFields) const override {
    HttpFields query{{"access_token", ApiRequestManager::Token()}};
    // The caller's fields follow the token in their own order, so a request from Fetch carries
    // access_token, then its key, then view_type. Nothing is replaced: a field of the same name
    // would stand beside the first.
    query.insert(query.end(), addParameters.begin(), addParameters.end());
    return Checked(AsyncRequest(BasePath() + BookApiPath::GetName(path), query, formFields, method), method);
  }

 private:
  // Static, so that the waiting coroutine holds no pointer to the client, which a later
  // ConnectBooks may replace while the request is still running. The request is taken by value and
  // so lives in the coroutine's frame.
  static Task<BookReply> Checked(Task<std::optional<HttpResponse>> request, TransrateType method) {
    // Without a response value() throws, and the failure reaches whoever awaits the reply;
    // CheckReply sees only responses that arrived.
    co_return co_await CheckReply((co_await request).value(), method);
  }
};

// Every call puts a new client in place of the last, so it may be repeated freely, as
// OpenFilledShelf does through Fetch.
void ConnectBooks() { Main().bookApi = std::make_shared<ConnectedBookClient>(); }

// Gets one record by a single id, as "chapter_id" with 101. The pointer it returns is never null,
// because a request without an answer ends in an exception; that is why the callers dereference it
// without a check.
template <class Answer>
Task<std::shared_ptr<Answer>> Fetch(BookApiPaths path, QString key, int id) {
  // Connecting here spares the samples that use only Fetch, such as OpenComic, from doing it
  // themselves.
  ConnectBooks();
  auto answer = co_await BookApi().Request<Answer>(path, TransrateType::Get, {{key, ToText(id)}, {"view_type", ""}});
  // Without its data the sample opens nothing, as its screen's caller would.
  if (!answer) throw HandledError("the sample's request failed");
  co_return answer;
}

Task<> OpenShelf(ScreenName shelf) {
  ConnectBooks();
  return Main().TryMoveToPage(shelf);
}

// The reader's own shelves, with something on them.
Task<> OpenFilledShelf(ScreenName shelf) {
  // Needed before the bookmarks below as well, since they do not go through Fetch.
  ConnectBooks();
  // Asks for the first chapter of each title, 201, 301 and then 101. The answers are dropped, as
  // the requests are made for what they leave on the reader's shelves, and each is awaited so that
  // their order is fixed.
  for (const int title : {2, kNovel, kComic}) {
    co_await Fetch<BookViewerRequestData>(BookApiPaths::ComicViewer, "chapter_id", title * 100 + 1);
  }
  // Bookmarks titles 1 and 5. Both loops run whichever shelf was asked for, and both end before it
  // opens, so the page does not load ahead of its entries.
  for (const int title : {kComic, 5}) co_await SendBookmark(true, title);
  co_await OpenShelf(shelf);
}

Task<> OpenDetail(int titleId) {
  const auto addendum = std::make_shared<BookDetailAddendum>();
  addendum->result = co_await Fetch<BookDetailRequestData>(BookApiPaths::TitleDetails, "title_id", titleId);
  co_await OpenTitleDetail(addendum);
}

// The two purchase samples open the same title and differ only in the chapter, 5 or 6.
Task<> OpenPurchase(int chapterNumber) {
  const auto detail = co_await Fetch<BookDetailRequestData>(BookApiPaths::TitleDetails, "title_id", kComic);
  // Chapters are counted from 1 but indexed from 0: chapter 6 needs a list of at least six and is
  // read at index 5. A shorter list ends the sample here, before the index is used.
  if (std::ssize(detail->chapters) < chapterNumber) throw HandledError("the sample's chapter did not come");
  co_await DialogManager::ChangeScreen<BookBuyDialogPresenter>({.viewerType = detail->title.type,
                                                                .readChapter = detail->chapters.at(chapterNumber - 1),
                                                                .userData = browser::CurrentUser(),
                                                                .title = detail->title});
}

Task<> OpenComic() {
  const auto comic = co_await Fetch<BookViewerRequestData>(BookApiPaths::ComicViewer, "chapter_id", kChapter);
  co_await DialogManager::ChangeScreen<BookComicViewerDialogPresenter>({.chapterId = kChapter, .result = *comic});
}

Task<> OpenNovel() {
  // This is chapter 301, which OpenFilledShelf requests too, but here by the novel path, whose
  // answer has a type of its own.
  const auto novel =
      co_await Fetch<EpubWebViewerRequestData>(BookApiPaths::NovelViewer, "chapter_id", kNovel * 100 + 1);
  co_await DialogManager::ChangeScreen<EpubWebViewDialogPresenter>({.result = *novel});
}

// The comments are fetched before the screen opens, because they are part of its parameters. The
// id passed on must be the one they were fetched for.
Task<> OpenComments(int chapterId) {
  ConnectBooks();
  const auto comments = co_await FetchComments(chapterId);
  co_await OpenBookComment({.result = comments, .chapter_ID = chapterId});
}

// Serves the three comment dialogs whose parameters have both a chapter_ID and a comment_ID. The
// comment's id is built from the chapter's: 101 * 100 + 1 = 10101.
template <class Presenter>
Task<> OpenCommentDialog() {
  ConnectBooks();
  return DialogManager::ChangeScreen<Presenter>({.chapter_ID = kChapter, .comment_ID = kChapter * 100 + 1});
}

// Past the view's own set-up, which would remove it.
void ShowCoinShop() {
  // No presenter takes part, so the size, the closing by click and the back key are set here by
  // hand.
  const auto shop = GetTemplate<BillingSystemDialogView>().Instantiate(&DialogManager::Instance());
  shop->FillParent();
  shop->CloseOnClick(shop->footer->backButton);
  shop->PushBackKey(shop->footer->backButton);
  // Each pack shows another state: 120 has its tag off, 480 has it on with a last argument of 2,
  // and 1200 has it on with 0 and is also set to be ignored. The price is simply the number of
  // coins.
  for (const int coins : {120, 480, 1200}) {
    const auto pack = shop->itemTemplate.Instantiate(shop->contentRoot);
    pack->SetCoin(coins);
    pack->SetPrice(coins);
    pack->SetTag(coins > 120, "期間限定", "2025/06/30 23:59:00", coins == 480 ? 2 : 0);
    pack->SetIgnore(coins == 1200);
  }
}

Ref<browser::BookTabPageLoader> OpenBrowser() {
  Main().ChangeActiveFooter(ScreenName::None);
  // The previous loader goes before a new one is made, so that browser samples opened in a row do
  // not pile up on the main screen.
  Destroy(browser::BookTabPageLoader::Instance);
  const auto loader = GetTemplate<browser::BookTabPageLoader>().Instantiate(
      Ancestor<MainSceneView>(Main().GetRootCanvasTransform())->mainScreen);
  loader->LoadBookTab();
  return loader;
}

Task<> OpenReadDialog(int chapterNumber) {
  OpenBrowser();
  // The title comes from the browser's own client and not from Fetch, so ConnectBooks is not
  // called. The detail stays in this coroutine's frame until Show has finished, as Show is
  // awaited.
  const auto detail = co_await browser::BookApiClient::Instance().GetTitleDetail(kComic);
  co_await browser::BookReadDialog::Show(detail.chapters.at(chapterNumber - 1));
}

const Samples kSamples{
    {"BookTopView", [] { return OpenShelf(ScreenName::BookTop); }},
    {"BookHistoryView", [] { return OpenFilledShelf(ScreenName::BookHistory); }},
    {"BookHistoryView/empty", [] { return OpenShelf(ScreenName::BookHistory); }},
    {"BookFavoriteView", [] { return OpenFilledShelf(ScreenName::BookFavorite); }},
    {"BookFavoriteView/empty", [] { return OpenShelf(ScreenName::BookFavorite); }},
    {"BookAllView", [] { return OpenShelf(ScreenName::BookAll); }},
    {"TitleDetailView", [] { return OpenDetail(kComic); }},
    {"TitleDetailView/novel", [] { return OpenDetail(kNovel); }},
    {"TitleDetailView/empty", [] { return OpenDetail(kWithoutChapters); }},
    {"BookBuyDialogView", [] { return OpenPurchase(5); }},
    {"BookBuyDialogView/shortage", [] { return OpenPurchase(6); }},
    {"BookReadDialogView", [] { return DialogManager::ChangeScreen<BookReadDialogPresenter>(); }},
    {"BillingSystemDialogView", ShowCoinShop},
    {"BookComicViewerDialogView", OpenComic},
    {"EpubWebViewDialogView", OpenNovel},
    {"BookCommentView", [] { return OpenComments(kChapter); }},
    {"BookCommentView/empty", [] { return OpenComments(kChapterWithoutComments); }},
    {"BookCommentPostDialogView", OpenCommentDialog<BookCommentPostDialogPresenter>},
    {"BookChooseUsernameDialogView", OpenCommentDialog<BookChooseUsernameDialogPresenter>},
    {"BookCommentReportDialogView", OpenCommentDialog<BookCommentReportPresenter>},
    {"BookCommentReportConfirmDialogView", [] { return DialogManager::Load<BookCommentReportConfirmDialogView>(); }},
    {"QZ_TabController", OpenBrowser},
    {"QZ_TitleDetailController", [] { OpenBrowser()->LoadBookDetail(kComic); }},
    {"MangaViewerController", [] { OpenBrowser()->LoadMangaViewerScene(kChapter, ""); }},
    {"BookReadDialog", [] { return OpenReadDialog(5); }},
    {"BookReadDialog/shortage", [] { return OpenReadDialog(6); }},
    {"CommentListDialog", [] { return browser::CommentListDialog::Show(kChapter); }},
    {"CommentListDialog/empty", [] { return browser::CommentListDialog::Show(kChapterWithoutComments); }},
    {"CommentEditDialog", [] { return browser::CommentEditDialog::Show(kChapter, browser::CurrentUser().name); }},
    {"CommentEditDialog/nameless", [] { return browser::CommentEditDialog::Show(kChapter, {}); }},
    {"CommentEditDialog/page", [] { OpenBrowser()->LoadCommentEditScene(kChapter); }},
    {"EditUserNameDialog", browser::EditUserNameDialog::Show},
    {"CommentReportDialog", [] { return browser::CommentReportDialog::Show(kChapter * 100 + 1); }},
};

}  // namespace
}  // namespace korvel::drive
