/*
 * Turns the server's anime records into display data and hands them out in two orders. Initialize
 * sends each record through FormatAnimeData; the two sorting methods then work on copies, so
 * animeList_ keeps the server's order. Labels, suffixes and colours come from two small tables
 * that ReleaseOf joins, the stage by its range and the medium by the offset within it.
 */
#include "archive/anime/anime_list_model.h"

#include "platform/text/text_table.h"

namespace korvel::archive {
namespace {

using enum PublishFormat;

// A kind of release, with the ends of its text keys.
struct Medium {
  // Completes a key that starts with "AnimeListFormat", while `suffix` completes a stage's
  // suffixKey. For tv the two differ: AnimeListFormatAnime, but AnimeListSuffixTV.
  const char* label;
  const char* suffix;
  QRgb color;
};

// In the order of the formats within each hundred.
constexpr Medium kMedia[] = {{"Anime", "TV", 0x6cb4ff},
                             {"Movie", "Movie", 0xffb454},
                             {"OVA", "OVA", 0x6fd6a0},
                             {"YouTube", "YouTube", 0xff8a8a},
                             {"OVADelivery", "OVADelivery", 0x6fd6a0},
                             {"Delivery", "Delivery", 0xc6a2ff},
                             {"VRMovie", "VRMovie", 0x5fd8e0},
                             {"Netflix", "Netflix", 0xff8fc0},
                             {"OtherDelivery", "OtherDelivery", 0xc3cad6},
                             {"OtherPublish", "OtherPublish", 0xc3cad6},
                             {"OtherRelease", "OtherRelease", 0xc3cad6}};

// The formats from `first` up to `other`, which has no texts.
struct Stage {
  PublishFormat first;
  PublishFormat other;
  const char* suffixKey;
};

// The ranges are 0 to 10, 100 to 110 and 200 to 203, as each stops before its `other`. None may be
// longer than kMedia, which is indexed by the offset.
constexpr Stage kStages[] = {{tv, other, "AnimeListSuffix"},
                             {comingSoonTv, comingSoonOther, "AnimeListSuffixCommingSoon"},
                             {onAirTv, onAirOther, "AnimeListSuffixOnAir"}};

struct Release {
  // Both references point into constexpr tables that last as long as the program, so a Release can
  // be returned and kept.
  const Stage& stage;
  const Medium& medium;
};

// comingSoonOva is 102, so it falls into the second stage at offset 2 and gives OVA. An `other` or
// a number between the stages, such as 50, gives nullopt.
std::optional<Release> ReleaseOf(PublishFormat format) {
  for (const Stage& stage : kStages) {
    if (format < stage.first || format >= stage.other) continue;
    return Release{stage, kMedia[static_cast<int>(format) - static_cast<int>(stage.first)]};
  }
  return std::nullopt;
}

QString DateSuffix(PublishFormat format) {
  // The text table has no suffix of its own for this one.
  const auto release = ReleaseOf(format == comingSoonNetflix ? comingSoonVrMovie : format);
  return release ? GetText(QString(release->stage.suffixKey) + release->medium.suffix) : QString();
}

}  // namespace

QString AnimeData::DateLine() const {
  // comingSoonOther is included: it has no suffix, but still shows only the month.
  const bool isAnnounced = publishFormat >= comingSoonTv && publishFormat <= comingSoonOther;
  return publishingDate.ToString(isAnnounced ? "yyyy年M月" : "yyyy年M月d日") + DateSuffix(publishFormat);
}

QColor AnimeData::FormatColor() const {
  const auto release = ReleaseOf(publishFormat);
  return release ? QColor(release->medium.color) : QColor();
}

QString AnimeListModel::CreateFormatAndEpisodeLabel(PublishFormat format, int episodeCount) {
  const auto release = ReleaseOf(format);
  if (!release) return {};
  const QString label = GetText(QString("AnimeListFormat") + release->medium.label);
  // Only released works other than `movie` show a count: tv with 25 episodes does, onAirTv with 25
  // does not.
  const bool hasEpisodes = release->stage.first == tv && format != movie && episodeCount >= 1;
  return hasEpisodes ? label + GetText("AnimeListEpisodeCount", episodeCount) : label;
}

AnimeData AnimeListModel::FormatAnimeData(const AnimeResultData& record) {
  // A number without an enumerator survives the cast; ReleaseOf then finds no stage for it, and
  // label, suffix and colour stay empty.
  const auto format = static_cast<PublishFormat>(record.publish_format);
  return {.id = record.id,
          .title = record.title,
          .publishingDate = DateTime::ParseExact(record.published_date, DateTime::kDatePattern).value_or(DateTime()),
          .storyEra = static_cast<StoryEra>(record.story_era),
          .storyYear = record.story_year,
          .publishFormat = format,
          .episodeCount = record.episode_count,
          .formatAndEpisodeLabel = CreateFormatAndEpisodeLabel(format, record.episode_count),
          .linkURL = record.link_url,
          .imageURL = record.image_url,
          .showInStoryOrder = !record.story_year.isEmpty()};
}

void AnimeListModel::Initialize(const std::vector<AnimeResultData>& rawAnimeList) {
  // Appends, so a second call would add to the works of the first.
  std::ranges::transform(rawAnimeList, std::back_inserter(animeList_), FormatAnimeData);
}

std::vector<AnimeData> AnimeListModel::AnimeByPublishDate() const {
  std::vector<AnimeData> works = animeList_;
  // Works whose date could not be read come first.
  std::ranges::stable_sort(works, {}, &AnimeData::publishingDate);
  return works;
}

std::vector<AnimeData> AnimeListModel::AnimeByStoryDate() const {
  std::vector<AnimeData> works = animeList_;
  // StoryEra::none lies beyond SD and drops out here too, even with a story year.
  std::erase_if(works, [](const AnimeData& work) {
    return !work.showInStoryOrder || work.storyEra < StoryEra::MAIN || work.storyEra > StoryEra::SD;
  });
  std::ranges::stable_sort(works, std::less(), [](const AnimeData& work) {
    // Era, then year, then release date, with a constant where a part must not count. SD works
    // ignore the year, and MAIN works of the same year stay in the server's order. Being text,
    // "100" would come before "99".
    return std::tuple(work.storyEra, work.storyEra == StoryEra::SD ? QString() : work.storyYear,
                      work.storyEra == StoryEra::MAIN ? DateTime() : work.publishingDate);
  });
  return works;
}

}  // namespace korvel::archive
