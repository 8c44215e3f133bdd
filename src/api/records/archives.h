#pragma once

#include "api/records/common.h"
#include "api/records/movies.h"

// Answers of the "/archives/" calls.
namespace korvel::api {

struct ArchivesArticlesResultData {
  std::vector<std::shared_ptr<HomesArticle>> articles;
  std::shared_ptr<MovieInList> movie = std::make_shared<MovieInList>();
  ChannelMaster channel;
  JSON_FIELDS(ArchivesArticlesResultData, articles, movie, channel)
};
using ArchivesArticlesRequestData = ApiAnswer<ArchivesArticlesResultData>;

// The archive entries picked for the top: mechanical designs, characters, others and SD figures.
struct PickupIds {
  std::vector<int> ms;
  std::vector<int> chara;
  std::vector<int> other;
  std::vector<int> sd;
  JSON_FIELDS(PickupIds, ms, chara, other, sd)
};

struct ArchivesTopResultData {
  PickupIds archive;
  JSON_FIELDS(ArchivesTopResultData, archive)
};
using ArchivesTopRequestData = ApiAnswer<ArchivesTopResultData>;

}  // namespace korvel::api
