/*
 * Checks how books are offered, dated and shown, first through plain functions and then through
 * dialogs run by the shell fixture. The dialog cases set the canned server answers they need
 * before opening a screen, then call Settle before looking up views. The text table and the dialog
 * manager are global, so what one step leaves there is seen by the next.
 */
#include "books/comments/book_comment_list.h"
#include "books/detail/title_detail.h"
#include "books/purchase/billing_dialog.h"
#include "books/viewers/comic_viewer_dialog.h"
#include "platform/text/text_table.h"
#include "support/shell_fixture.h"

namespace korvel::books {
namespace {

TEST(ChapterOffer, FollowsTheRuleAndTheBalances) {
  const struct {
    const char* rule;
    int coinPrice, coins, points, tickets;
    ChapterOffer offer;
  } cases[] = {{"none", 50, 0, 0, 0, {.free = true}},
               {"any_point", 50, 0, 0, 2, {.ticket = true}},
               {"any_point", 50, 20, 99, 0, {.shortfall = 30}},
               {"only_coin", 50, 20, 0, 2, {.shortfall = 30}},
               {"only_coin", 50, 50, 30, 2, {.coin = true, .point = true}},
               {"only_coin", 50, 50, 29, 0, {.coin = true}},
               {"only_coin", 0, 0, 0, 0, {.free = true}},
               {"ticket", 50, 50, 30, 2, {.coin = true, .point = true}},
               {"ticket", 50, 50, 0, 2, {.free = true}}};
  // The chapter costs 30 points or the row's coin price. With 20 of 50 coins the shortfall is 30,
  // and 99 points do not reduce it under any_point. Under only_coin, 30 points do open the point
  // option, 29 do not, and tickets are ignored.
  for (const auto& [rule, coinPrice, coins, points, tickets, offer] : cases) {
    Chapter chapter{.point_consumption = rule, .korvel_point = 30, .korvel_coin = coinPrice};
    // The balance is split evenly to show that paid and free coins are added up. Row values must
    // be even, or the halving would lose a coin.
    const UserModel user{.paid_coin = coins / 2, .free_coin = coins / 2, .dwex_point = points};
    // Only the first item counts as tickets; the nine of the other kind must not turn a row
    // without tickets into a ticket offer.
    const ItemResultData items{{{.name = "デイリーチケット", .num = tickets}, {.name = "壁紙", .num = 9}}};
    EXPECT_EQ(ChapterOffer::For(chapter, user, items), offer) << rule << ' ' << coins << ' ' << points;
    // With a rental end set, every row is free, whatever its rule and balances.
    chapter.end_of_rental_period = "2020-01-01T00:00:00";
    EXPECT_EQ(ChapterOffer::For(chapter, user, items), ChapterOffer{.free = true});
  }
}

TEST(BookComments, ADateOfTooFewPartsStaysAsItIs) {
  // The first three parts are joined with slashes and the fourth is ignored.
  EXPECT_EQ(CommentDateText("2021-04-05-x"), "2021/04/05");
  EXPECT_EQ(CommentDateText("2021-04"), "2021-04");
}

TEST(ChapterRows, ARentalIsMeasuredFromNow) {
  TextTable::Get().Load({{"BookChapterRemainingMinutes", "{0}m"},
                         {"BookChapterRemainingHours", "{0}h"},
                         {"BookChapterRemainingPeriod", "{0}d"}});
  // Measured from noon on June 2, minutes and hours are cut down: 14 and a half hours give 14h.
  // Three and a half days give 4d, however. An end in the past or written with slashes gives no
  // text.
  const std::pair<QString, QString> cases[] = {{"2025-06-02T12:30:30", "30m"},
                                               {"2025-06-02T13:00:00", "1h"},
                                               {"2025-06-03T02:30:00", "14h"},
                                               {"2025-06-03T12:00:00", "1d"},
                                               {"2025-06-06T00:00:00", "4d"},
                                               {"2025-06-02T11:00:00", ""},
                                               {"2025/06/09", ""}};
  for (const auto& [end, text] : cases) EXPECT_EQ(RemainingRentalText(end, DateTime(2025, 6, 2, 12)), text);
  // Empties the shared table again, since other tests expect keys to stand for their texts.
  TextTable::Get().Load({});
}

using Books = ShellTest;

TEST_F(Books, TheViewersOuterQuartersTurnPages) {
  BookComicViewerAddendum comic;
  comic.result.pages.resize(2);
  server.answers["/api/items/getList"] = {R"({"result": {"items": []}})"};
  DialogManager::ChangeScreen<BookComicViewerDialogPresenter>(comic);
  Settle();
  const auto viewer = Children<BookComicViewerDialogView>(&DialogManager::Instance()).at(0);
  ComicPages& pages = *viewer->pages;
  EXPECT_FALSE(viewer->nextChapterButton->isVisible());
  // Under the header, within a strip as high as the footer bar: the left quarter shows the bars, the right one turns.
  const qreal underHeader = (viewer->header->height() + viewer->footerBar->height()) / 2;
  // The mean of the two heights lies below the header only if the footer bar is the taller one,
  // which the taps at this height rely on.
  ASSERT_GT(underHeader, viewer->header->height());
  const struct {
    QPointF tap;
    int page;
    bool bars;
  } steps[] = {{{700, 600}, 0, false},         {{180, 600}, 1, false}, {{570, 600}, 0, false},
               {{200, 600}, 0, true},          {{100, 50}, 0, false},  {{100, underHeader}, 0, true},
               {{100, underHeader}, 0, false}, {{100, 600}, 1, false}, {{700, underHeader}, 0, false},
               {{100, 600}, 1, false},         {{100, 600}, 2, false}, {{700, 600}, 2, true}};
  // Each step starts from the page and bars left by the one before, so their order matters. The
  // left quarter goes forward and the right one back. Page 2 lies past the two comic pages, and
  // there a tap on the right shows the bars instead of turning.
  for (const auto& [tap, page, bars] : steps) {
    pages.OnPointerClick({.position = tap});
    EXPECT_EQ(pages.currentPage.Get(), page);
    EXPECT_EQ(pages.enableHeader.Get(), bars);
  }
  Settle();
}

TEST_F(Books, ANullChapterMakesNoRow) {
  const auto addendum = std::make_shared<BookDetailAddendum>();
  addendum->result = std::make_shared<BookDetailRequestData>(FromJson<BookDetailRequestData>(
      *ParseJson(R"({"title": {"id": 1}, "chapters": [null, {"id": 7, "name": "第7話"}, null]})")));
  server.answers["/api/items/getList"] = {R"({"result": {"items": []}})"};
  OpenTitleDetail(addendum);
  Settle();
  const auto detail = Children<TitleDetailView>(&DialogManager::Instance()).at(0);
  // Of the three chapters only the one with id 7 gets a row, and the leading null must not disable
  // the read button.
  const auto rows = Descendants<ChapterBlockView>(detail);
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows.front()->titleName->Text(), "第7話");
  EXPECT_TRUE(detail->readButton->interactable.Get());
}

TEST_F(Books, TheCoinShopRemovesItself) {
  DialogManager::Load<BillingSystemDialogView>();
  Settle();
  EXPECT_TRUE(DialogManager::Instance().IsNoDialog());
}

}  // namespace
}  // namespace korvel::books
