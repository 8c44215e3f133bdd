// The list of the franchise's anime.
#include "standin/world.h"

namespace korvel::standin {
namespace {

// The title is the text of the work followed directly by the subtitle, so a subtitle that needs a
// space before it must start with one; "II" has none and joins straight on.
struct Anime {
  int work;
  const char* subtitle;
  const char* published;
  int format;
  int episodes;
  int era;
  const char* storyYear;
};

// A row's position is its id, counted from 1. A row put in the middle shifts the ids after it, and
// with them the rows that Record treats specially by id. The rows are not sorted by date: the last
// one is the oldest.
constexpr Anime kAnimes[] = {{0, "", "1998/04/04", 0, 50, 0, "星環暦0079"},
                             {0, " 総集篇", "1999/12/18", 1, 1, 0, "星環暦0079"},
                             {2, "", "2005/04/01", 2, 6, 0, "星環暦0083"},
                             {6, "", "2001/07/20", 2, 4, 2, "ちび暦"},
                             {0, "II", "2002/10/05", 0, 48, 0, "星環暦0087"},
                             {2, " 最終航海", "2007/08/11", 1, 0, 0, "星環暦0084"},
                             {5, "", "2008/04/06", 0, 25, 1, "氷海紀0210"},
                             {5, " 第二期", "2009/10/04", 0, 25, 1, "氷海紀0215"},
                             {1, "", "2012/04/01", 0, 26, 0, "星環暦0096"},
                             {6, " おかわり", "2013/01/12", 3, 12, 2, "ちび暦"},
                             {1, " 追想録", "2014/06/07", 4, 3, 0, "星環暦0096"},
                             {5, " 灯の記憶", "2015/11/21", 1, 0, 1, "氷海紀0210"},
                             {7, "", "2016/10/02", 5, 13, 1, "双月暦0122"},
                             {0, " 20周年記念映像", "2018/04/04", 9, 0, 3, ""},
                             {1, " VR出撃体験", "2019/07/13", 6, 0, 3, ""},
                             {3, "", "2021/04/01", 0, 24, 0, "星環暦0068"},
                             {7, " 月蝕のアリア", "2022/03/18", 7, 8, 1, "双月暦0125"},
                             {3, " 音楽映像集", "2022/12/21", 10, 0, 3, ""},
                             {6, " ショート劇場", "2023/08/01", 8, 20, 2, ""},
                             {0, " 展示用映像", "2024/02/10", 11, 0, 3, ""},
                             {3, " 第二部", "2025/04/06", 200, 12, 0, "星環暦0071"},
                             {4, "", "2025/05/16", 201, 0, 0, "星環暦0105"},
                             {4, " 後篇", "2026/01/01", 101, 0, 0, "星環暦0105"},
                             {7, " 新章", "2026/04/01", 107, 0, 1, "双月暦0130"},
                             {0, " 試作フィルム", "1997/01/05", 11, 0, 3, ""}};

// The second work's link is no web address and the fourth has no poster; every third has no link.
Json Record(int id) {
  // Ids start at 1 and the table at 0. There is no range check, so id must lie between 1 and the
  // number of rows.
  const Anime& anime = kAnimes[id - 1];
  // Row 2 gets the ftp link, row 3 an empty one and row 4 the page registered below.
  const std::string link = id == 2 ? "ftp://127.0.0.1/film" : id % 3 == 0 ? "" : Url("/web/anime");
  return {{"id", id},
          {"title", Work(anime.work).text + anime.subtitle},
          {"story_era", anime.era},
          {"story_year", anime.storyYear},
          {"publish_format", anime.format},
          {"episode_count", anime.episodes},
          {"link_url", link},
          {"has_valid_image", id != 4},
          {"image_url", id == 4 ? "" : PicturePath({Art::Poster, id, 450, 630, Work(anime.work).text})},
          {"published_date", id == Setting("anime_with_bad_date") ? "1997/1/5" : anime.published}};
}

const Feature kAnimeList([] {
  // Holds the id of the row whose date is replaced by one without leading zeros. Ids start at 1,
  // so the default 0 leaves every row alone; 25 turns the last row's "1997/01/05" into "1997/1/5",
  // the same day in another form.
  Switch("anime_with_bad_date", 0);
  // The length comes from the table itself, so a new row is served without a change here.
  Api("/homes/getAnimeList", [](Call&) -> Json { return {{"animes", Generate(std::size(kAnimes), Record)}}; });
  Page("/web/anime", "作品紹介", "<p>あらすじ、スタッフ、放送・配信情報をご案内します。</p>");
});

}  // namespace
}  // namespace korvel::standin
