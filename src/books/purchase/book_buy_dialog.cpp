/*
 * Decides how a user may read a chapter, and opens the viewer for it. PurchaseOpener gathers the
 * balances and items and opens the dialog with them. ChapterOffer::For turns these into an offer,
 * which decides the buttons shown. A tap on one of them requests the chapter and swaps in the
 * comic or novel viewer.
 */
#include "books/purchase/book_buy_dialog.h"

#include "api/api_request_manager.h"
#include "app/main_scene_presenter.h"
#include "books/shared/book_calls.h"
#include "books/viewers/comic_viewer_dialog.h"
#include "books/viewers/novel_viewer_dialog.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/refusal.h"
#include "platform/text/text_table.h"

namespace korvel::books {
namespace {

// The ticket is found by its exact item name, so a renamed item would no longer match. An entry
// with a count of 0 does not count as held.
bool HasDailyTicket(const ItemResultData& held) {
  return std::ranges::any_of(held.items,
                             [](const Items& item) { return item.name == "デイリーチケット" && item.num > 0; });
}

template <class Answer>
Task<std::shared_ptr<Answer>> FetchChapter(BookApiPaths viewer, int chapterId, const QString& viewType) {
  return BookApi().Request<Answer>(viewer, TransrateType::Get,
                                   {{"chapter_id", ToText(chapterId)}, {"view_type", viewType}});
}

}  // namespace

// The tests run in order of preference and the first match returns, so moving one changes what
// users are offered. Free reading comes first, then the ticket, then a coin shortage, and last the
// choice between coins and points.
ChapterOffer ChapterOffer::For(const Chapter& chapter, const UserModel& user, const ItemResultData& items) {
  const QString& rule = chapter.point_consumption;
  if (!chapter.end_of_rental_period.isEmpty() || rule == BookBuyType::none) return {.free = true};
  // A ticket is offered alone: coins and points are not looked at once one is held.
  if (rule == BookBuyType::any_point && HasDailyTicket(items)) return {.ticket = true};

  const int coins = user.paid_coin + user.free_coin;
  const bool takesCoins = rule == BookBuyType::any_point || rule == BookBuyType::only_coin;
  // Paid and free coins count together. At a price of 50, a user with 20 paid and 10 free coins
  // gets a shortfall of 20 and no reading button.
  if (takesCoins && coins < chapter.korvel_coin) return {.shortfall = chapter.korvel_coin - coins};

  // A price of 0 means that this currency is not on offer. Under any_point at 50 coins or 100
  // points, a user with 80 coins and 40 points is offered coins alone. If both prices are 0,
  // neither test holds and the chapter ends up free.
  const bool byCoin = chapter.korvel_coin > 0 && coins >= chapter.korvel_coin;
  const bool byPoint = chapter.korvel_point > 0 && user.dwex_point >= chapter.korvel_point;
  if ((takesCoins && byCoin) || byPoint) return {.coin = byCoin, .point = byPoint};
  return {.free = true};
}

void BookBuyDialogView::SetData(const Chapter& chapter) const {
  chapterNumber->SetText(chapter.name);
  title->SetText(chapter.sub_title);
  coinButtonLabel->SetText(GetText("BookCoinUseButton", chapter.korvel_coin));
  pointButtonLabel->SetText(GetText("BookPointUseButton", chapter.korvel_point));
  ShowPicture(dialogImage, chapter.thumbnail_url);
}

void BookBuyDialogView::SetDisplayButtons(const ChapterOffer& offer) const {
  freeButton->setVisible(offer.free);
  ticketButton->setVisible(offer.ticket);
  coinButton->setVisible(offer.coin);
  pointButton->setVisible(offer.point);
  isBuy->setVisible(offer.shortfall > 0);
  coinsRemaining->SetText(GetText("BookCoinNotEnough", offer.shortfall));
}

Task<> BookBuyDialogPresenter::Initialized() {
  view->SetData(addendum->readChapter);
  view->SetDisplayButtons(ChapterOffer::For(addendum->readChapter, addendum->userData, addendum->result));
  // Pairs each reading button with the view type that its tap hands to OnBuyButton, which passes
  // it to the server for a comic.
  const std::pair<Ref<Button>, QString> viewTypes[] = {{view->freeButton, ""},
                                                       {view->ticketButton, "ticket"},
                                                       {view->coinButton, "korvel_coin"},
                                                       {view->pointButton, "korvel_point"}};
  for (const auto& [button, viewType] : viewTypes) {
    RegisterClickListener(button, this, &BookBuyDialogPresenter::OnBuyButton, viewType);
  }
  RegisterClickListener(view->buyButton, [] { Main().OpenBillingSystemDialog(false); });
  RegisterClickListener(view->commentButton, this, &BookBuyDialogPresenter::OnCommentButton);
  co_return;
}

Task<> BookBuyDialogPresenter::OnBuyButton(QString viewType) {
  // Shares its turn with OnCommentButton, so a read request and a comment request do not run side
  // by side.
  const auto turn = request_.Enter();
  const int id = addendum->readChapter.id;
  if (addendum->viewerType == "manga") {
    if (const auto comic = co_await FetchChapter<BookViewerRequestData>(BookApiPaths::ComicViewer, id, viewType)) {
      RequireAccepted(comic->result_status);
      DialogManager::ChangeScreen<BookComicViewerDialogPresenter>({.chapterId = id, .result = *comic});
    }
  } else if (const auto novel =
                 co_await FetchChapter<EpubWebViewerRequestData>(BookApiPaths::NovelViewer, id, "paid")) {
    DialogManager::ChangeScreen<EpubWebViewDialogPresenter>({.result = *novel});
  }
  // Reached without an answer too, so a failed fetch closes the dialog without opening a viewer.
  view->Close();
}

Task<> BookBuyDialogPresenter::OnCommentButton() {
  const auto turn = request_.Enter();
  const int id = addendum->readChapter.id;
  // Without an answer the comment list does not open and this dialog stays.
  if (const auto comments = co_await Within(view, FetchComments(id))) {
    OpenBookComment({.result = comments, .chapter_ID = id, .title = addendum->title});
  }
}

// Attempt turns a failure into an empty optional. Open can therefore test the stored task's result
// and start the fetch again.
Task<std::optional<ItemRequestData>> PurchaseOpener::FetchItemDataOnBackground() {
  return Attempt(Accepted(Api().Request<ItemRequestData>(ApiPaths::GetItemsList)));
}

// Balances change with each purchase, so the profile is fetched at every opening, while the items
// come from the stored task. A task still running is awaited, a finished one is reused, and one
// that finished empty is replaced.
Task<> PurchaseOpener::Open(BookBuyDialogAddendum addendum) {
  const auto turn = opening_.Enter();
  const auto profile = co_await Accepted(Api().Request<UsersGetUserInfoRequestData>(ApiPaths::UsersGetUserInfo));
  // One failed fetch must not bar every later tap.
  if (getItemDataTask_.Done() && !getItemDataTask_.Result()) getItemDataTask_ = FetchItemDataOnBackground();
  const auto items = co_await getItemDataTask_;
  // Checked after both waits, because the user may have closed the dialog in the meantime and a
  // purchase dialog must not appear then.
  if (!items || dialog_->IsClosing()) co_return;
  addendum.userData = *profile.result.user;
  addendum.result = items->result;
  DialogManager::ChangeScreen<BookBuyDialogPresenter>(std::move(addendum));
}

}  // namespace korvel::books
