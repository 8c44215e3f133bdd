// The viewer service with its books, and the items that open them.
#include "standin/world.h"

namespace korvel::standin {
namespace {

// Ids nest by hundreds: title 1 has the chapters 101, 102, ..., and chapter 101 the comments 10101, 10102, ...
constexpr int kIdStep = 100;
constexpr int kTitleCount = 8;
// Must stay below kIdStep, or chapter ids would run into the next title's. It also sizes the table
// in Chapter: a larger value without new rows there gives chapters with an empty name and rule and
// a price of 0.
constexpr int kChaptersPerTitle = 6;
constexpr int kNovel = 3;
// ChapterCount gives 0 for this title, so ChapterId turns down all ids in its range and Title
// describes it as still to come.
constexpr int kTitleWithoutChapters = 4;
constexpr int kPagesPerChapter = 7;
constexpr int kSpreadPage = 4;
// The second page of this chapter of each comic cannot be loaded.
constexpr int kChapterWithBrokenPage = 2;
constexpr Time kRentalPeriod = 3 * kDay;

// Thrown by TitleId and ChapterId and turned into a 404 by Serve. A handler registered with Route
// directly has no such catch around it.
struct NotFound {};

// The text carries no time zone.
std::string RentalEnd(Time end) { return DateText(end, "yyyy-MM-ddTHH:mm:ss"); }
int ChapterCount(int title) { return title == kTitleWithoutChapters ? 0 : kChaptersPerTitle; }

// The switch gives the number an account starts with; after that the user's own count is what
// changes.
Json& Tickets(Call& call) { return call.Mine("tickets", Setting("tickets")); }
Json& Favorites(Call& call) { return call.Mine("book_favorites"); }
// An object and not a list like the others: it maps a chapter id, written as text because JSON
// keys are strings, to the end of its rental.
Json& Rentals(Call& call) { return call.Mine("book_rentals", Json::object()); }

int TitleId(const Call& call) {
  const int id = call.Int("title_id");
  if (id < 1 || id > kTitleCount) throw NotFound();
  return id;
}

int ChapterId(const Call& call) {
  const int id = call.Int("chapter_id");
  const int title = id / kIdStep;
  // For 305 the title is 3 and the remainder 5, which passes. 300 and 307 fail on the remainder,
  // and 401 fails because title 4 has no chapters. The title's range must be tested as well, since
  // ChapterCount would report six chapters for an unknown title.
  if (title < 1 || title > kTitleCount || id % kIdStep < 1 || id % kIdStep > ChapterCount(title)) throw NotFound();
  return id;
}

Json Title(Call& call, int id) {
  static const std::string kAuthors[] = {"漫画：霧原トオル", "漫画：水無瀬カナタ", "著：灰谷シズク",
                                         "漫画：宵町ナユタ"};
  static const std::string kDays[] = {"月", "火", "水", "木", "金", "土"};
  const std::string name = Work(id - 1).text;
  // The novel is tested first. Of the others, 2, 5 and 8 leave remainder 2 and get a portrait; 1,
  // 4, 6 and 7 get a machine.
  const Art art = id == kNovel ? Art::Space : id % 3 == 2 ? Art::Portrait : Art::Mecha;
  // The flags are derived from the id so that the titles differ in a repeatable way. Title 5, for
  // instance, has an updated chapter and 1 + 5 % 2 = 2 free chapters, and is not new; title 8 is
  // new, has one free chapter and no update.
  return {{"id", id},
          {"name", name},
          {"author", Pick(kAuthors, id - 1)},
          {"type", id == kNovel ? "novel" : "manga"},
          {"thumbnail_url", PictureUrl({art, id, 800, 500, name})},
          {"update_info", ChapterCount(id) ? Fill("毎週{}曜日更新", Pick(kDays, id)) : "近日公開"},
          {"description", ChapterCount(id) ? Paragraph(0) + '\n' + Paragraph(1) : "この夏、新たな物語が始まる。"},
          {"copyright", "© コルヴェル製作室"},
          {"is_bookmarked", Contains(Favorites(call), id)},
          {"is_new", id % 4 == 0},
          {"has_updated_chapter", id % 2 == 1},
          {"is_campaign", id == 2},
          {"number_of_free_chapters", id == kTitleWithoutChapters ? 0 : 1 + id % 2},
          {"first_episode_free", id % 2 == 0},
          {"updated_chapter_free", false},
          {"all_chapters_free", false}};
}

Json Titles(Call& call, const Json& ids) {
  Json titles = Json::array();
  // Keeps the order of the ids, which the history relies on to show the last title read first.
  for (const int id : ids) titles.push_back(Title(call, id));
  return titles;
}

Json AllTitles(Call& call) {
  return Generate(kTitleCount, [&](int id) { return Title(call, id); });
}

// The newest first. The last chapter starts without any.
Json Comments(Call& call, int chapter) {
  static const std::string kBodies[] = {
      "最後の見開きで鳥肌が立ちました。続きが待ちきれません！", "出撃前の静かな会話がいちばん好きです。",
      "機体の描き込みがすごい。関節のひとつひとつまで見入ってしまいました。\n単行本も買います。",
      "ここであの台詞が来るとは……。", "アニメから入りましたが、こちらも面白いですね。"};
  // The number of seeded comments follows the list above, so a text can be added there without
  // touching a count. Their ids must stay below the upper half of the hundred, where CommentCall
  // puts the posted ones.
  const int seeded = chapter % kIdStep == kChaptersPerTitle ? 0 : std::size(kBodies);
  // For chapter 302 this gives ids 30201 to 30205 with 48, 24, 16, 12 and 9 likes, dated one to
  // five days back and so already newest first. The users are entries 7, 8, 9, 10 and 0.
  Json comments = Generate(seeded, [&](int number) -> Json {
    return {{"id", chapter * kIdStep + number},
            {"body", kBodies[number - 1]},
            {"user_name", OtherUsers()[(number + 6) % 11]["name"]},
            {"like_count", 48 / number},
            {"date", DateText(Today() - number * kDay, "yyyy-MM-dd")}};
  });
  // Posts are saved oldest first. Inserting each at the front reverses them, so the latest ends up
  // on top and the seeded ones stay below.
  for (const Json& posted : Saved(Fill("book_comments_{}", chapter))) comments.insert(comments.begin(), posted);
  for (Json& comment : comments) {
    // The user's own like is added on the way out, true counting as 1. The entries here are
    // copies, so the saved count stays as it was and does not grow with each request.
    const bool liked = Contains(call.Mine("book_comment_likes"), comment["id"]);
    comment.update({{"is_liked", liked}, {"like_count", comment["like_count"].get<int>() + liked}});
  }
  return comments;
}

Json Chapter(Call& call, int id) {
  static const struct {
    std::string name, rule;
    int coins, points;
  } kChapters[kChaptersPerTitle] = {{"目覚めの環", "none", 0, 0},
                                    {"辺境の整備士", "any_point", 30, 30},
                                    {"灰色の追跡者", "any_point", 30, 30},
                                    {"約束の灯", "ticket", 30, 30},
                                    {"境界線の向こう", "only_coin", 50, 30},
                                    {"夜明けの出撃", "only_coin", 9000, 9000}};
  const int number = id % kIdStep;
  // There is no range check here: number has to be from 1 to kChaptersPerTitle. Callers ensure it
  // through ChapterId, through ChapterCount, or by the test before the next chapter in Read.
  const auto& chapter = kChapters[number - 1];
  const bool liked = Contains(call.Mine("book_chapter_likes"), id);
  // The second chapter of a title counts as rented even before the user has read it, until a day
  // and three hours after Today(). An entry in Rentals takes precedence over this.
  const std::string standingRental = number == 2 ? RentalEnd(Today() + kDay + 3 * kHour) : "";
  // Publication goes back a week per chapter: chapter 6 is dated today, chapter 1 is 5 * 7 = 35
  // days old. Likes use whole division, so chapter 3 has 466, or 467 with the user's own. The
  // comments are counted by building the list, which includes posted ones, and the count is sent
  // as text.
  return {{"id", id},
          {"name", Fill("第{}話", number)},
          {"sub_title", chapter.name},
          {"thumbnail_url", PictureUrl({Art::Scene, id, 640, 400})},
          {"point_consumption", chapter.rule},
          {"end_of_rental_period", Rentals(call).value(std::to_string(id), standingRental)},
          {"korvel_coin", chapter.coins},
          {"korvel_point", chapter.points},
          {"published_date", DateText(Today() - (kChaptersPerTitle - number) * 7 * kDay, "yyyy/MM/dd")},
          {"number_of_comments", std::to_string(Comments(call, id).size())},
          {"number_of_likes", 1400 / number + liked},
          {"is_liked", liked},
          {"is_new", number == kChaptersPerTitle},
          {"is_sakiyomi", number == kChaptersPerTitle},
          {"has_viewed", Contains(call.Mine("book_viewed"), id)}};
}

// Notes the reading, and gives what both viewers are told. Anything but a free reading starts a rental.
Json Read(Call& call, int id) {
  const int title = id / kIdStep;
  const std::string viewType = call.Text("view_type", "");
  // The count stops at 0 instead of turning negative.
  if (viewType == "ticket") Tickets(call) = std::max(Tickets(call).get<int>() - 1, 0);
  // Reading again with a view type overwrites the entry, so the three days start anew.
  if (!viewType.empty()) Rentals(call)[std::to_string(id)] = RentalEnd(Now() + kRentalPeriod);
  if (!Contains(call.Mine("book_viewed"), id)) call.Mine("book_viewed").push_back(id);
  Json& history = call.Mine("book_history");
  // The history holds titles, not chapters. Removing before inserting moves a title to the front
  // without a duplicate: after [5, 2, 3], reading title 3 gives [3, 5, 2].
  Remove(history, title);
  history.insert(history.begin(), title);

  // Built after the changes above, so the chapter already shows its new rental end and has_viewed
  // as true.
  Json answer = {{"title", Title(call, title)}, {"chapter", Chapter(call, id)}};
  // The last chapter gets no next_chapter key at all. Asking Chapter for a seventh would read past
  // its table.
  if (id % kIdStep < kChaptersPerTitle) answer["next_chapter"] = Chapter(call, id + 1);
  return answer;
}

Json ComicViewer(Call& call) {
  // An invalid id throws here, before Read has changed tickets, rentals or history.
  const int id = ChapterId(call);
  Json answer = Read(call, id);
  const std::string heading = Fill("{}　{}", answer["chapter"]["name"], answer["chapter"]["sub_title"]);
  answer["pages"] = Generate(kPagesPerChapter, [&](int page) -> Json {
    if (id % kIdStep == kChapterWithBrokenPage && page == 2) return {{"image_url", Url("/cdn/pictures/lost.jpg")}};
    const int width = page == kSpreadPage ? 1680 : 840;
    // The seed leaves ten places per chapter: 101 uses 1010 to 1016 and 102 starts at 1020. With
    // more than ten pages, neighbouring chapters would begin to share pictures. Only page 1 has
    // the heading drawn on it.
    return {{"image_url", PictureUrl({Art::Comic, id * 10 + page - 1, width, 1220, page == 1 ? heading : ""})}};
  });
  answer["share_message"] = Fill("『{}』を読みました", answer["title"]["name"]);
  answer["questionare_url"] = Url("/web/books/questionnaire");
  return answer;
}

Json NovelViewer(Call& call) {
  const int id = ChapterId(call);
  Json answer = Read(call, id);
  // The novel's text is not in the answer; the client loads it from this page, which takes the
  // chapter from the query.
  answer["url"] = Url(Fill("/web/books/novel?id={}", id));
  return answer;
}

Reply NovelPage(Call& call) {
  const int id = call.Int("id");
  const std::string body = Fill(R"html(<div style="font-family:'Noto Serif CJK JP',serif;line-height:2">
<p>　環の影が街をゆっくりと横切っていく。{}は工具を置き、格納庫の天窓を見上げた。</p>
<p>「今日も飛ばないの？」</p>
<p>　背中に掛けられた声には答えず、灰をかぶった装甲をそっと撫でる。{}が最後に目を覚ましてから、もう七年が過ぎていた。</p>
<p>　そのとき、止まっていたはずの計器が、ひとつだけ青く瞬いた。</p></div>
<a id="next" class="button" href="kvl://open/novel_viewer?id={}">次の話へ</a>
<a id="comment" class="button quiet" href="kvl://open/comment?id={}">コメントを書く</a>
<a id="questionnaire" class="button quiet" href="kvl://open/browser?url={}">アンケートに答える</a>)html",
                                Character(id).text, Machine(id).text, id + 1, id, Url("/web/books/questionnaire"));
  // The title's name uses the same zero-based index as Title: for 305 it is Work(2), followed by
  // chapter 5.
  return Html(Layout(Fill("{}　第{}話", Work(id / kIdStep - 1).text, id % kIdStep), body));
}

bool IsForbidden(const std::string& text) { return text.find("禁止") != std::string::npos; }

// A DELETE is a report, after which the comment stays.
Json CommentCall(Call& call) {
  if (call.method == "GET") return {{"comments", Comments(call, ChapterId(call))}};
  if (call.method == "DELETE") {
    // Returns before ChapterId is called, so a report needs a comment_id but no chapter_id.
    Saved("book_comment_reports").push_back(call.Int("comment_id"));
    return nullptr;
  }
  const int chapter = ChapterId(call);
  // The key has to match the one in Comments. The list belongs to the chapter and not to a user,
  // so a post appears for whoever reads that chapter.
  Json& posted = Saved(Fill("book_comments_{}", chapter));
  // The size is taken before the entry is added: the first post on chapter 302 gets 30250, the
  // next 30251, clear of the seeded ids. Since posts are not removed here, the size keeps growing
  // and no id is given twice.
  posted.push_back({{"id", chapter * kIdStep + kIdStep / 2 + posted.size()},
                    {"body", call.Text("body")},
                    {"user_name", call.Text("user_name")},
                    {"like_count", 0},
                    {"date", DateText(Now(), "yyyy-MM-dd")}});
  return nullptr;
}

// A POST sets the mark and a DELETE takes it away.
Json Mark(const Call& call, Json& marks, int id) {
  // Removing first keeps an id in the list at most once, even when the same POST arrives twice.
  Remove(marks, id);
  if (call.method == "POST") marks.push_back(id);
  return nullptr;
}

// The service's answers have no envelope, and its errors are plain statuses.
void Serve(const std::string& path, std::function<Json(Call&)> handler) {
  Route("/viewer/api/" + path, [handler](Call& call) -> Reply {
    // Comes before the handler, so handlers registered through Serve can rely on there being an
    // account.
    if (!call.account) return {.status = 401};
    try {
      return JsonReply(handler(call));
    } catch (const NotFound&) {
      return {.status = 404};
    }
  });
}

const Feature kShelves([] {
  Switch("book_top", true);
  // How many titles the home tab recommends.
  Switch("book_picks", 6);
  Serve("top", [](Call& call) -> Json {
    // When switched off, the answer has an empty list of new titles and no recommend_titles key.
    if (!Setting("book_top")) return {{"new_titles", Json::array()}};
    const std::vector<int> picks{5, 8, 6, 7, 2, 1};
    // The switch may hold any number: 10 gives all six picks, -1 gives none. Without the clamp the
    // iterator below could run outside the list. The cast is there because std::clamp wants one
    // type for its arguments.
    const int count = std::clamp(Setting("book_picks").get<int>(), 0, static_cast<int>(picks.size()));
    return {{"new_titles", Titles(call, {1, 2, 3, 4})},
            {"recommend_titles", Titles(call, std::vector(picks.begin(), picks.begin() + count))}};
  });
  Serve("titles/history", [](Call& call) -> Json { return {{"titles", Titles(call, call.Mine("book_history"))}}; });
  Serve("titles/favorites", [](Call& call) -> Json { return {{"titles", Titles(call, Favorites(call))}}; });
  Serve("titles/all", [](Call& call) -> Json { return {{"titles", AllTitles(call)}}; });
  Serve("title/detail", [](Call& call) -> Json {
    const int id = TitleId(call);
    return {{"title", Title(call, id)},
            {"chapters", Generate(ChapterCount(id), [&](int number) { return Chapter(call, id * kIdStep + number); })}};
  });
  Serve("title/favorite", [](Call& call) { return Mark(call, Favorites(call), TitleId(call)); });
});

const Feature kReading([] {
  Serve("viewer", ComicViewer);
  Serve("novel_viewer", NovelViewer);
  Serve("chapter/like", [](Call& call) { return Mark(call, call.Mine("book_chapter_likes"), ChapterId(call)); });
  Route("/web/books/novel", NovelPage);
  Page("/web/books/questionnaire", "読者アンケート",
       "<p>今回のアンケートの受付は終了しました。ご協力ありがとうございました。</p>");
  Route("/web/books/share", [](Call& call) {
    // The text comes from the request and goes into HTML, so Escape keeps any markup in it from
    // being read as part of the page.
    return Html(Layout("シェア", Fill("<div class=\"card\">{}</div>", Escape(call.Text("text", "")))));
  });
});

const Feature kComments([] {
  Serve("comment", CommentCall);
  Serve("comment/like", [](Call& call) { return Mark(call, call.Mine("book_comment_likes"), call.Int("comment_id")); });
  // The two clients look for the verdict in different places.
  Serve("ng_word_check", [](Call& call) -> Json {
    const bool forbidden = IsForbidden(call.Text("word"));
    return {{"is_ng_word", forbidden}, {"NgWordResult", {{"is_ng_word", forbidden}}}};
  });
});

const Feature kItems([] {
  Switch("tickets", 2);
  // The user's record counts the daily tickets that the item list holds.
  Amend("*", [](Call& call, Json& result) {
    // This is a copy, written into the user's record on each amended call, whether or not the
    // answer holds a user.
    const Json count = Tickets(call);
    call.User()["ticket_count"] = count;
    if (!result.is_object() || !result.contains("user") || !result["user"].is_object()) return;
    // The answer may describe another user; comparing display_id keeps the asking user's count out
    // of that record.
    if (result["user"]["display_id"] == call.User()["display_id"]) result["user"]["ticket_count"] = count;
  });
  Api("/items/getList", [](Call& call) -> Json {
    const Json ticket = {{"master_item_id", 101},
                         {"name", "デイリーチケット"},
                         {"description", "対象の話を1話読めるチケットです。"},
                         {"num", Tickets(call)},
                         {"limit", 4}};
    return {{"items", Json::array({ticket})}};
  });
});

}  // namespace
}  // namespace korvel::standin
