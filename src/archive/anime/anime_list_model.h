#pragma once

#include "api/records/homes.h"
#include "platform/text/date_time.h"

namespace korvel::archive {

enum class StoryEra { MAIN, AN, SD, none };

// The server's numbers: released works from 0, announced ones from 100, and those now on air from 200.
// clang-format off
enum class PublishFormat {
  tv, movie, ova, youtube, ovaDelivery, delivery, vrMovie, netflix, otherDelivery, otherPublish, otherRelease, other,
  comingSoonTv = 100, comingSoonMovie, comingSoonOva, comingSoonYoutube, comingSoonOvaDelivery, comingSoonDelivery,
  comingSoonVrMovie, comingSoonNetflix, comingSoonOtherDelivery, comingSoonOtherPublish, comingSoonOtherRelease,
  comingSoonOther,
  onAirTv = 200, onAirMovie, onAirOva, onAirYoutube, onAirOther,
};
// clang-format on

struct AnimeData {
  // "2009年5月5日放送開始", or only the month of an announced work.
  QString DateLine() const;
  // Of the kind of release; invalid for a kind without a label.
  QColor FormatColor() const;

  int id = 0;
  QString title;
  // The earliest moment when the server's date cannot be read.
  DateTime publishingDate;
  StoryEra storyEra = StoryEra::none;
  QString storyYear;
  PublishFormat publishFormat = PublishFormat::other;
  int episodeCount = 0;
  QString formatAndEpisodeLabel;
  QString linkURL;
  QString imageURL;
  bool showInStoryOrder = false;
};

// The franchise's anime, in the two orders of the list's pages. Equal works keep the server's order.
class AnimeListModel {
 public:
  static AnimeData FormatAnimeData(const AnimeResultData& record);
  static QString CreateFormatAndEpisodeLabel(PublishFormat format, int episodeCount);

  void Initialize(const std::vector<AnimeResultData>& rawAnimeList);
  const std::vector<AnimeData>& AnimeList() const { return animeList_; }
  std::vector<AnimeData> AnimeByPublishDate() const;
  // The works that have a story year, era by era. Years compare as text.
  std::vector<AnimeData> AnimeByStoryDate() const;

 private:
  std::vector<AnimeData> animeList_;
};

}  // namespace korvel::archive
