/*
 * Makes up a catalogue of movies in which title, channel, date and view count are computed from
 * the id, so a movie looks the same in lists, on its page and on the home screen. Ids up to
 * kMovieCount are ordinary, and the three above it are broadcasts. The three calls that open a
 * movie go through OpenedMovie, which checks the id, marks the movie as seen and reports the
 * action that missions count. Movie then reads the seen list back as "is_browsed". Whatever the
 * id, playback leads to one sample file.
 */
#include "standin/movies.h"

#include "standin/articles.h"

namespace korvel::standin {
namespace {

// The odd ones out.
constexpr int kWithoutChannel = 5;
constexpr int kWithoutThumbnail = 7;
// MovieAsPage sends this one with an empty body, MovieDetails sends it without relations, and
// ResolveStream answers 404.
constexpr int kWithoutPage = 9;
// These three must stay directly above kMovieCount: being greater than it is the test for a
// broadcast, and kStartingTonight is the highest id that can be opened.
constexpr int kOnAir = kMovieCount + 1;
constexpr int kOnPartnerPlatform = kMovieCount + 2;
constexpr int kStartingTonight = kMovieCount + 3;

constexpr auto kStream = "/web/video-site/stream.webm";
// In the order of the channel ids, which count from 1.
const std::string kChannelNames[] = {"コルヴェル公式", "コルヴェル工房", "コルヴェル音楽室"};
// Includes an empty length, and one above an hour.
const std::string kLengths[] = {"00:12:34", "00:05:30", "01:02:03", "00:00:45", "00:00:05", "00:24:10", "", "00:01:30"};

std::string Title(int id) {
  if (id == kOnAir) return "【生配信】コルヴェル最新情報ステーション";
  if (id == kOnPartnerPlatform) return Fill("【独占配信】『{}』一挙上映会", Work(id).text);
  if (id == kStartingTonight) return Fill("【今夜20時】{} 完成お披露目会", Machine(id).text);
  // The number in the first title goes up every five ids, as the five titles take turns: id 5
  // gives 2 and id 10 gives 3.
  const std::string titles[] = {Fill("{}の出演シーンを振り返る名場面集 第{}弾", Character(id).text, id / 5 + 1),
                                Fill("『{}』最新PV", Work(id).text),
                                Fill("【組み立て講座】{}を塗装なしでかっこよく仕上げる5つのコツ", Machine(id).text),
                                Fill("『{}』主題歌 ノンクレジット映像", Work(id).text),
                                Fill("{}を歩く 舞台めぐりの旅", Place(id).text)};
  return Pick(titles, id);
}

// Ids 1, 2, 3 and 4 give channels 1, 2, 3 and 1. 99 matches no entry of Channels.
int ChannelId(int id) { return id == kWithoutChannel ? 99 : (id + 2) % 3 + 1; }

// The check also keeps 99 from being used as an index into the three names.
std::string ChannelName(int id) { return id == kWithoutChannel ? "" : kChannelNames[ChannelId(id) - 1]; }

// Each ordinary movie is 11 hours older than the one before: id 1 is from 10 hours into today and
// id 2 from one hour before today began. Lists made in order of id are therefore newest first.
Time Published(int id) { return id > kMovieCount ? Today() + 9 * kHour : Today() + 10 * kHour - (id - 1) * 11 * kHour; }

// Movies whose ids are 40 apart share a picture.
std::string Thumbnail(int id) { return id == kWithoutThumbnail ? "" : PictureUrl({Art::Scene, 500 + id % 40}); }

std::string WatchUrl(int id) { return Url(Fill("/web/video-site/watch?v={}", id)); }

// Multiplies first, then takes the remainder: id 1 gives 9119, and id 12 gives 1200 + 5028 = 6228.
// The result stays between 1200 and 91199.
int ViewCount(int id) { return 1200 + id * 7919 % 90000; }

// The request's "movie_id", which the caller has now seen.
int OpenedMovie(Call& call) {
  const int id = call.Int("movie_id");
  call.Int("is_recommend");
  call.Text("click_area");
  // Checked before anything is stored, so an id out of range is neither marked as seen nor
  // counted.
  if (id < 1 || id > kStartingTonight) throw Failure{114};
  // Each id is kept once, however often the movie is opened.
  if (!Contains(call.Mine("seen_movies"), id)) call.Mine("seen_movies").push_back(id);
  // Reported on each opening, including that of a movie seen before.
  call.Report("watch_movie");
  return id;
}

Json RelatedMovies(const Call& call, int id, int count) {
  return Generate(count, [&](int step) {
    // Takes the ids that follow and wraps to 1 after the last: id 4 gives 5, 6 and 7. The movie
    // itself stays out as long as count is below kMovieCount.
    Json movie = Movie(call, (id - 1 + step) % kMovieCount + 1);
    for (const char* key : {"is_pickup", "is_browsed"}) movie.erase(key);
    // Related movies carry the count as text, so 9119 becomes "9119".
    movie["count"] = movie["count"].dump();
    return movie;
  });
}

Json RelatedArticles(const Call& call, int id) {
  return Generate(2, [&](int step) {
    // Movie 1 gets the first two articles, movie 2 the second and third, wrapping at the end. Ids
    // from 1 keep the offset from going below 0.
    const Json article = Article(call, kFirstArticleId + (id + step - 2) % kArticleCount);
    Json related;
    for (const char* key : {"article_id", "title", "subtitle", "thumbnail_url", "published_date", "product_name",
                            "product_release_date"}) {
      // A field the article lacks becomes empty text, which LinkRows can still cut to a date.
      related[key] = article.value(key, Json(""));
    }
    return related;
  });
}

// Brings its own style tags, because PartnerMovie appends it straight to the markup. The ids in it
// must match those in Player and MoviePage. The engine's full-screen button is hidden, as the
// page's own enlarges the whole player.
constexpr auto kPageStyle = R"(<style>
*{box-sizing:border-box}
body{margin:0;background:#363f4d;color:#fff;font:14px/1.75 "Noto Sans CJK JP",sans-serif}
#player{position:relative;background:#000}
video{display:block;width:100%;aspect-ratio:16/9}
#player:fullscreen video{height:100%;aspect-ratio:auto}
video::-webkit-media-controls-fullscreen-button{display:none}
button{border:0;border-radius:20px;color:#fff;font:inherit;font-size:12px;font-weight:700;cursor:pointer}
#fullscreen{position:absolute;top:10px;right:10px;padding:4px 14px;background:#080b10b3}
#start{position:absolute;left:50%;top:50%;width:64px;height:64px;margin:-32px;border-radius:50%;background:#080b10b3}
#start::after{content:"";position:absolute;left:25px;top:19px;border:13px solid transparent;border-left:20px solid #fff;border-right:0}
#fullscreen::after{content:"全画面"}#player:fullscreen #fullscreen::after{content:"全画面を終了"}
main{padding:14px 19px 28px}
h1{margin:0;font-size:18px;line-height:1.5}
h2{margin:24px 0 4px;padding-left:10px;border-left:4px solid #3698fd;font-size:16px;line-height:1.3}
small{display:block;color:#c3cad6;font-size:12px}
p{color:#c3cad6}
.actions{display:flex;gap:10px;margin-top:14px}
.actions>*{flex:1;padding:9px;border-radius:20px;background:#4e5b70;font-size:12px;font-weight:700;text-align:center}
a{color:inherit;text-decoration:none}
.row{display:flex;gap:12px;align-items:center;padding:10px 0;border-bottom:1px solid #ffffff1a;line-height:1.5}
.row i{flex:none;width:128px;height:72px;border-radius:6px;background:#2d3340 center/cover}
</style>)";

// The poster carries a play button of the page's own; the engine's controls come with playback.
std::string Player(int id, const std::string& controls = "") {
  // The scripts reach the elements by their ids, "player" and "start", so renaming one means
  // changing the handlers too. Starting playback removes the round button.
  return Fill(R"html(<!DOCTYPE html><meta charset="utf-8"><div id="player">
<video playsinline preload="metadata" poster="{}" src="{}" onplay="this.controls = true; start.remove()"></video>
<button id="start" aria-label="再生" onclick="player.querySelector('video').play()"></button>{}</div>)html",
              Thumbnail(id), Url(kStream), controls);
}

std::string Heading(int id) {
  // The title is escaped because it goes into markup.
  return Fill("<h1>{}</h1><small>{} {}回視聴・{}</small><p>{}</p>", Escape(Title(id)), ChannelName(id), ViewCount(id),
              DateText(Published(id), "yyyy/MM/dd"), Paragraph(id));
}

std::string LinkRows(const Json& records, const std::string& kind) {
  std::string rows;
  for (const Json& record : records) {
    // The kind builds the class, the link and the name of the id field: "movie" with "movie_id" 5
    // gives "movieId@5". Ten characters of the date drop a time of day if there is one.
    rows += Fill(R"html(<a class="row {}" href="{}Id@{}"><i style="background-image:url('{}')"></i>
<span>{}<small>{}</small></span></a>)html",
                 kind, kind, record[kind + "_id"], record["thumbnail_url"], Escape(record["title"]),
                 record["published_date"].get<std::string>().substr(0, 10));
  }
  return rows;
}

// The app turns every link into a message, so the way to the video site is a script.
std::string MoviePage(const Call& call, int id) {
  // Enlarges the surrounding player, not the video, so that this button stays visible and can lead
  // back.
  const std::string fullScreen = R"html(<button id="fullscreen" aria-label="全画面"
onclick="document.fullscreenElement ? document.exitFullscreen() : player.requestFullscreen()"></button>)html";
  return Player(id, fullScreen) +
         Fill(R"(<main>{}<div class="actions"><button id="site" onclick="location.href='{}'">動画サイトで見る</button>
<a id="outside" href="{}">作品の公式サイト</a></div><h2>関連動画</h2>{}<h2>関連記事</h2>{}</main>)",
              Heading(id), WatchUrl(id), Url("/web/guide"), LinkRows(RelatedMovies(call, id, 3), "movie"),
              LinkRows(RelatedArticles(call, id), "article"));
}

Json MovieList(Call& call) {
  // Builds the whole list before cutting out the page, since the number of pages depends on its
  // length.
  const Json all = Generate(Setting("movie_count"), [&](int id) { return Movie(call, id); });
  // A count of 0 or less becomes 1, so the page size is never 0.
  const int pageSize = std::max(call.Int("count"), 1);
  return {{"movies", PageOf(all, call.Int("page"), pageSize)},
          {"channel_master", Channels()},
          {"max_page", PageCount(all, pageSize)}};
}

Json MovieAsPage(Call& call) {
  // Comes first, so even the movie without a page is marked as seen.
  const int id = OpenedMovie(call);
  const bool hasPage = id != kWithoutPage;
  return {{"movie",
           {{"title", Title(id)}, {"body", hasPage ? MoviePage(call, id) : ""}, {"css", hasPage ? kPageStyle : ""}}}};
}

Json PartnerMovie(Call& call) {
  const int id = OpenedMovie(call);
  const std::string book = R"html(<div class="actions">
<button id="book" onclick="AppBridge.call('bookId@1')">原作コミックを読む</button></div>)html";
  // The page is sent as one text, with the style at its end, where MovieAsPage keeps the style in
  // a field of its own. The count is a number here.
  return {{"movie",
           {{"title", Title(id)},
            {"description", Paragraph(id)},
            {"published_date", DateText(Published(id))},
            {"count", ViewCount(id)},
            {"player_body", Player(id) + "<main>" + Heading(id) + book + "</main>" + kPageStyle}}}};
}

Json MovieDetails(Call& call) {
  const int id = OpenedMovie(call);
  const bool isBare = id == kWithoutPage;
  // Unlike for PartnerMovie, the count is text and the date has no time of day.
  return {{"movie",
           {{"title", Title(id)},
            {"description", Paragraph(id)},
            {"url", Url(Fill("/web/video-site/embed/{}", id))},
            {"channel_name", ChannelName(id)},
            {"published_date", DateText(Published(id), "yyyy/MM/dd")},
            {"playback_time", Pick(kLengths, id)},
            {"aspect_ratio", {{"width", "16"}, {"height", "9"}}},
            {"count", std::to_string(ViewCount(id))},
            {"relation_movies", RelatedMovies(call, id, isBare ? 0 : 11)},
            {"relation_articles", isBare ? Json::array() : RelatedArticles(call, id)}}},
          {"channel_master", Channels()}};
}

// Knows the watch form of a video's address only.
Reply ResolveStream(Call& call) {
  const std::string url = call.Text("url");
  const size_t query = url.find("watch?v=");
  // 8 is the length of "watch?v=". Reading stops at the first character that is not a digit, so
  // "watch?v=12&t=5" gives 12. An address in another form, or without a number, gives 0 and is
  // refused below.
  const int id = query == std::string::npos ? 0 : std::atoi(url.c_str() + query + 8);
  if (id < 1 || id == kWithoutPage) return {"text/plain", "no such video", 404};
  // The stream is the same for all ids; only the names and the title differ.
  return JsonReply({{"extension", ".webm"},
                    {"file_name", Fill("movie-{}.webm", id)},
                    {"stream_url", Url(kStream)},
                    {"is_encrypted", false},
                    {"info", {{"title", Title(id)}, {"author", ChannelName(id)}, {"length_seconds", 8}}}});
}

const Feature kMovies([] {
  Switch("movie_count", kMovieCount);
  Api("/movies/getMovies2", MovieList);
  Api("/movies/getMovie2", MovieAsPage);
  Api("/movies/getMoviePlayer", PartnerMovie);
  Api("/movies/getMovie", MovieDetails);
  Route("/web/stream-resolver", ResolveStream);
  File(kStream, [] { return SampleFile("movie.webm"); });
  Route("/web/video-site/watch", [](Call& call) {
    // Reads "v", the parameter that WatchUrl writes.
    return Html(Layout(Title(call.Int("v")), Fill(R"(<video class="hero" controls src="{}"></video>)", Url(kStream))));
  });
  Page("/web/video-site/channel", "チャンネル",
       "<div class=\"card\"><p>毎週、新しい動画をお届けしています。</p></div>");
});

}  // namespace

Json Movie(const Call& call, int id) {
  // The common base: HomeMovie adds fields to it and RelatedMovies takes some away, so a change
  // here reaches both. Broadcasts have no length, and ids 1, 11, 21 and so on are picked up.
  return {{"movie_id", id},
          {"channel_id", ChannelId(id)},
          {"title", Title(id)},
          {"thumbnail_url", Thumbnail(id)},
          {"published_date", DateText(Published(id), "yyyy/MM/dd")},
          {"playback_time", id > kMovieCount ? "" : Pick(kLengths, id)},
          {"is_pickup", id % 10 == 1},
          {"count", ViewCount(id)},
          {"is_browsed", Contains(call.Mine("seen_movies"), id)},
          {"tags", Json::array({Work(id).text})}};
}

Json HomeMovie(const Call& call, int id) {
  const bool isLive = id > kMovieCount;
  Json movie = Movie(call, id);
  movie.update({{"is_live", isLive},
                {"is_standby", id == kStartingTonight},
                {"is_trvp", id == kOnPartnerPlatform},
                {"live_start_time", isLive ? DateText(Today() + (id == kStartingTonight ? 20 : 11) * kHour) : ""},
                {"url", WatchUrl(id)},
                {"aspect_ratio", {{"width", "16"}, {"height", "9"}}}});
  return movie;
}

Json LiveMovies(const Call& call) {
  return {HomeMovie(call, kOnAir), HomeMovie(call, kOnPartnerPlatform), HomeMovie(call, kStartingTonight)};
}

Json Channels() {
  // Ids count from 1, as in ChannelId, so the name is found at id - 1.
  return Generate(std::size(kChannelNames), [](int id) -> Json {
    return {{"channel_id", id},
            {"name", kChannelNames[id - 1]},
            {"thumbnail_url", PictureUrl({Art::Badge, 40 + id, 128, 128})},
            {"url", Url(Fill("/web/video-site/channel?id={}", id))}};
  });
}

}  // namespace korvel::standin
