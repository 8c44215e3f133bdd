// The archive: its tables, its pictures and its two endpoints.
#include "standin/articles.h"
#include "standin/movies.h"
#include "standin/world.h"

namespace korvel::standin {
namespace {

// The last series has no entries.
constexpr int kSeriesCount = 5;
// Well above the ids of the regular entries, which end at 33, and above the 98 and 99 of the extra
// lines in DetailTable.
constexpr int kFirstFillerId = 1001;

// The functions below tell kinds apart by address, so a Kind must be passed by reference or
// pointer; a copy would match none of them.
struct Kind {
  // As in the table's address, the atlas's label and the request's fields.
  std::string table;
  // Followed by an entry's id, this is both the label of its atlas and the name of its folder
  // under Archive.
  std::string atlas;
  // Follows "count_" in the request for the picks and is also the key of their ids in the answer.
  std::string field;
  int firstId;
  int count;
  Art figure;
  Name (*name)(int index);
  // Of the name and the work.
  std::string additive;
  std::string description;

  // Wraps round, so callers may run past the last entry: for the mechas, index 12 gives 23 and
  // index 13 gives 11 again.
  int Id(int index) const { return firstId + index % count; }
};

Name Faction(int index) {
  static const Name kNames[] = {
      {"星環連合軍", "せいかんれんごうぐん"}, {"灰の旅団", "はいのりょだん"}, {"灯台守ギルド", "とうだいもりぎるど"}};
  return Pick(kNames, index);
}

const Kind kCharacter{"Character",
                      "ArchiveCharacter",
                      "chara",
                      21,
                      13,
                      Art::Pilot,
                      [](int index) { return Character(index); },
                      "第{}航宙隊 パイロット",
                      "{}は『{}』に登場するパイロット。冷静な判断と思い切りのよい操縦で、仲間から厚く信頼されている。"};
const Kind kMecha{"Mecha",
                  "ArchiveMechanic",
                  "ms",
                  11,
                  13,
                  Art::Robot,
                  [](int index) { return Machine(index); },
                  "型式番号 KV-0{}",
                  "{}は『{}』に登場する機兵。星環炉の出力を推進に振り向けた設計で、重力下でも高い機動性を保つ。"};
const Kind kOther{"Other",
                  "ArchiveOther",
                  "other",
                  1,
                  3,
                  Art::Badge,
                  Faction,
                  "",
                  "{}は『{}』に登場する組織。航路の安全を掲げ、独自の機兵部隊を擁する。"};
const Kind kSd{"Sd",
               "ArchiveSd",
               "sd",
               1,
               3,
               Art::Robot,
               [](int index) { return Name{"ちび" + Machine(index).text, "ちび" + Machine(index).kana}; },
               "",
               "{}は『{}』から生まれたデフォルメ機兵。整備班の人気者で、好物はあたたかいオイル。"};
// The order is that of the last four columns in RelationTable, whose header is written out by
// hand. Reordering the kinds would put ids under the wrong heading.
const Kind* const kKinds[] = {&kCharacter, &kMecha, &kOther, &kSd};

// The doubled backslashes put a literal \n into the text in place of a line break, which would end
// the table row. Fields are not quoted either, so none of these texts may contain an ASCII comma.
constexpr auto kHistory =
    "\\n\\n星環暦の初めに起きた第一次航路紛争で頭角をあらわし、以後の戦いのかたちを大きく変えた。"
    "記録の多くは戦火で失われたが、汐見台ドックに残る整備日誌から当時の姿をうかがうことができる。"
    "\\n\\n終戦後は表舞台から退いたとされる。しかし辺境の灯台では、今も目撃の報告が絶えない。";
// Thirteen columns, in the order in which DetailRow fills them; the two must change together.
constexpr auto kDetailHeader =
    "id,name,yomigana,additive,description,series_id,pickup_image,pickup_bg_image,bg_image_color,detail_images,"
    "tag_ids,update_at,publish_at\n";

// Yields 1 to 4 in turn, so index 4 is back at series 1 and series 5 is never reached.
int SeriesOf(int index) { return index % (kSeriesCount - 1) + 1; }
const std::string& SeriesName(int id) { return Work(id - 1).text; }
// Decides three things at once: whether DetailRow names a scene.jpg, whether AddFigures provides
// one, and whether RelationTable lists three ids or one.
bool HasScene(const Kind& kind) { return &kind == &kCharacter || &kind == &kMecha; }

// Every third entry has a long description, the second of each kind a tag that none of its texts holds, and the last
// SD no coloured background.
std::string DetailRow(const Kind& kind, int id, int index, const Name& name, Time published) {
  const int series = SeriesOf(index);
  const std::string description =
      Fill(kind.description, name.text, SeriesName(series)) + (index % 3 == 0 ? kHistory : "");
  const std::string color = &kind == &kSd && index == kind.count - 1 ? "" : Fill("color{}.jpg", series);
  // Starts with a semicolon because it continues the list that figure.png opens in the
  // detail_images column.
  const std::string more = HasScene(kind)                                        ? ";scene.jpg"
                           : &kind == &kOther && Setting("archive_lost_picture") ? ";lost.jpg"
                                                                                 : "";
  // The update dates are spread over the last 13 days in mixed order: index 0 is 1 day old, index
  // 1 is 6, index 2 is 11 and index 3 is 3. Up to 13 entries never share a day.
  return Fill("{},{},{},{},{},{},figure.png,mono{}.jpg,{},figure.png{},{},{},{}\n", id, name.text, name.kana,
              kind.additive.empty() ? "" : Fill(kind.additive, index + 1), description, series, series, color, more,
              index == 1 ? "1;2" : "1", DateText(Today() - (index * 5 % 13 + 1) * kDay), DateText(published));
}

std::string DetailTable(const Kind& kind) {
  std::string table = kDetailHeader;
  const Time launch = Today() - 400 * kDay;
  for (int index = 0; index < kind.count; ++index)
    table += DetailRow(kind, kind.Id(index), index, kind.name(index), launch);
  // An entry with a release date 60 days ahead, in every kind's table.
  table += DetailRow(kind, 99, 0, {"未発表", "みはっぴょう"}, Today() + 60 * kDay);
  if (&kind != &kMecha) return table;
  for (int index = 0; index < Saved("archive_fillers", 0); ++index) {
    const Name name{Fill("量産試験機 {}号", index + 1), "りょうさんしけんき"};
    // Multiplying by four makes SeriesOf return 1 for every filler, in line with AddAtlases, which
    // labels only the backgrounds of series 1 with their atlases.
    table += DetailRow(kind, kFirstFillerId + index, index * (kSeriesCount - 1), name, launch);
  }
  // The extra line has two fields where the header names thirteen.
  return Setting("archive_broken") ? table + "98,a line that ends too soon\n" : table;
}

// Each entry names itself and two more of its series; the last is related to nothing but itself.
std::string RelationTable(const Kind& kind) {
  std::string table = "id,data_id,characters,mechas,others,sds\n";
  for (int index = 0; index < kind.count; ++index) {
    table += Fill("{},{}", index + 1, kind.Id(index));
    for (const Kind* other : kKinds) {
      if (index == kind.count - 1) {
        // The comma is written even when the column stays blank, so that the later columns keep
        // their place.
        table += other == &kind ? Fill(",{}", kind.Id(index)) : ",";
      } else if (HasScene(*other)) {
        // Steps of four stay within a series, because SeriesOf repeats every four indexes, until
        // Id wraps past the last entry. For the mechas, index 0 gives 11;15;19.
        table += Fill(",{};{};{}", other->Id(index), other->Id(index + 4), other->Id(index + 8));
      } else {
        table += Fill(",{}", other->Id(index));
      }
    }
    table += '\n';
  }
  return table;
}

// The ids are out of release order.
std::string SeriesTable() {
  static const int kYears[] = {1998, 2012, 2005, 2021, 2025};
  std::string table = "id,name,image,release_at,title_urls,relation_urls,movie_urls,related_series\n";
  for (int id = 1; id <= kSeriesCount; ++id) {
    // The url columns hold ids from UrlTable; only series 2 refers to the third, the ftp one. Each
    // series is related to the next, with 5 leading back to 1, except series 3, which has none.
    table += Fill("{},{},series{}.png,{}/04/01,1,2,{},{}\n", id, SeriesName(id), id, kYears[id - 1],
                  id == 2 ? "1;3" : "1;2", id == 3 ? "" : std::to_string(id % kSeriesCount + 1));
  }
  return table;
}

std::string UrlTable() {
  return Fill(
      "id,name,url,image\n1,コルヴェルチャンネル,{},site1.png\n2,星環シアター オンライン,{},site2.png\n"
      "3,旧配信ライブラリ,ftp://127.0.0.1/library,site2.png\n",
      Url("/web/archive/channel"), Url("/web/archive/theater"));
}

void AddPicture(const std::string& address, const Picture& picture, std::vector<std::string> labels = {}) {
  // The picture is captured by value because the function handed to Content can run after the
  // parameter is gone.
  Content(address, [picture] { return Draw(picture); }, std::move(labels));
}

void AddFigures(const Kind& kind, int seed, const std::vector<std::string>& atlases) {
  // One set of pictures serves every atlas in the list and lies in the folder of the first, which
  // is why the list must not be empty.
  const std::string folder = "Archive/" + atlases.front();
  const bool isEmblem = kind.figure == Art::Badge;
  AddPicture(folder + "/figure.png", {kind.figure, seed, isEmblem ? 420 : 480, isEmblem ? 420 : 600}, atlases);
  if (!HasScene(kind)) return;
  AddPicture(folder + "/scene.jpg", {&kind == &kMecha ? Art::Mecha : Art::Portrait, seed, 670, 600}, atlases);
}

// The entries of a series share its two backgrounds, which are all that is preloaded. The fillers belong to the first.
void AddAtlases(int fillerCount) {
  // Indexed by series id, so slot 0 stays unused and the highest slot is 4, the largest value of
  // SeriesOf.
  std::vector<std::string> atlasesBySeries[kSeriesCount];
  for (const Kind* kind : kKinds) {
    for (int index = 0; index < kind->count; ++index) {
      const std::string atlas = kind->atlas + std::to_string(kind->Id(index));
      AddFigures(*kind, index, {atlas});
      atlasesBySeries[SeriesOf(index)].push_back(atlas);
    }
  }
  std::vector<std::string> fillers;
  for (int index = 0; index < fillerCount; ++index)
    fillers.push_back(kMecha.atlas + std::to_string(kFirstFillerId + index));
  // All fillers share one figure, whose seed of 13 comes just after the seeds 0 to 12 of the
  // regular mechas.
  if (!fillers.empty()) AddFigures(kMecha, kMecha.count, fillers);
  std::ranges::copy(fillers, std::back_inserter(atlasesBySeries[1]));

  static const Art kBackdrops[] = {Art::Landscape, Art::Space, Art::City};
  // Runs only after every atlas has been collected, since each background carries the labels of
  // all entries in its series.
  for (int series = 1; series < kSeriesCount; ++series) {
    std::vector<std::string>& labels = atlasesBySeries[series];
    labels.emplace_back("ArchivePreload");
    const Art art = Pick(kBackdrops, series);
    AddPicture(Fill("Archive/mono{}.jpg", series), {art, series, 750, 660, "", true}, labels);
    AddPicture(Fill("Archive/color{}.jpg", series), {art, series, 750, 660}, labels);
  }
}

void AddContent() {
  for (const Kind* kind : kKinds) {
    // The tables are passed as functions, so the settings they depend on are read when a function
    // runs, not here.
    Content(kind->table + "Master", [kind] { return DetailTable(*kind); });
    Content(Fill("Relation{}Master", kind == &kSd ? "SD" : kind->table), [kind] { return RelationTable(*kind); });
  }
  Content("SeriesMaster", SeriesTable);
  Content("UrlMaster", UrlTable);
  Content("TagMaster", [] { return "id,tag\n1,星環\n2,ライバル\n"; });
  Content("PickupMaster", [] { return "id,type,data_id,priority,start_at,end_at\n1,2,11,1,2025/01/01,2025/12/31\n"; });
  for (int id = 1; id <= kSeriesCount; ++id) {
    AddPicture(Fill("TitleLogo/series{}.png", id), {Art::Logo, id - 1, 640, 240, SeriesName(id)});
    AddPicture(Fill("URL/series{}.png", id), {Art::Banner, id - 1, 686, 200, SeriesName(id)});
  }
  // Two pictures are enough for three links, because the last two rows of UrlTable share
  // site2.png.
  for (const int id : {1, 2}) AddPicture(Fill("URL/site{}.png", id), {Art::Badge, id + 3, 96, 96});
  AddAtlases(Saved("archive_fillers", 0));
}

// Each request for the top page moves its picks on.
Json Picks(Call& call) {
  Json& turn = call.Mine("archive_turn", 0);
  // Only a request for both mechas and characters counts as the top page. Others get the entries
  // from the first one on and leave the turn as it is.
  const bool isTop = call.Int("count_ms") > 0 && call.Int("count_chara") > 0;
  Json picked;
  for (const Kind* kind : kKinds) {
    // Capped at the number of entries, so that the wrap in Id cannot put the same entry into one
    // answer twice.
    const int count = std::min(call.Int("count_" + kind->field), kind->count);
    // With a count of 3, turn 0 gives the mechas 11, 12, 13 and turn 4 starts at index 12 and
    // gives 23, 11, 12.
    const int first = isTop ? turn.get<int>() * count : 0;
    picked[kind->field] = Generate(count, [&](int number) { return kind->Id(first + number - 1); });
  }
  // Advanced after the loop, so that all kinds are picked with the same turn.
  if (isTop) turn = turn.get<int>() + 1;
  return {{"archive", picked}};
}

// By id, an entry has two articles, none or eleven; a mecha with an odd id has a movie.
Json Related(Call& call) {
  static const int kArticleCounts[] = {2, 0, 11};
  constexpr int kMechaType = 1;
  // Mecha 11 gets eleven articles and a movie; mecha 12 gets two articles and no movie.
  const int id = call.Int("archive_id");
  Json result = {{"articles", Generate(Pick(kArticleCounts, id),
                                       [&](int number) { return Article(call, kFirstArticleId + number - 1); })}};
  // An entry without a movie sends a blank one, which the archive shows as none.
  const bool hasMovie = call.Int("type") == kMechaType && id % 2 == 1;
  // Without a movie of its own, the entry still loads movie 1, so that Blank has a full record to
  // work from.
  const Json movie = Movie(call, hasMovie ? id % kMovieCount : 1);
  // Kept in a variable because FindBy returns a pointer into it. The movie's channel must be in
  // the list, as the result is dereferenced unchecked.
  const Json channels = Channels();
  const Json& channel = *FindBy(channels, "channel_id", movie["channel_id"]);
  result["movie"] = hasMovie ? movie : Blank(movie);
  result["channel"] = hasMovie ? channel : Blank(channel);
  return result;
}

const Feature kArchive([] {
  // Cuts a line of the mecha table short.
  Switch("archive_broken", false);
  // Names a picture that no atlas of the other entries holds.
  Switch("archive_lost_picture", false);
  // Adds that many more mechas.
  OnSet("archive_fillers", [](const std::string& count) {
    // Saved first because DetailTable and the next start read the count from there. A text that is
    // not a number makes stoi throw before anything changes.
    Saved("archive_fillers") = std::stoi(count);
    // The shared backgrounds carry a label for each filler, so the whole set of atlases is
    // declared again with the new count.
    AddAtlases(std::stoi(count));
  });
  AddContent();
  Api("/archives/top", Picks);
  Api("/archives/articles2", Related);
  Page("/web/archive/channel", "コルヴェルチャンネル", "<p>シリーズの第1話を無料で配信しています。</p>");
  Page("/web/archive/theater", "星環シアター オンライン", "<p>劇場版を高画質でお楽しみいただけます。</p>");
});

}  // namespace
}  // namespace korvel::standin
