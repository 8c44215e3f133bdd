#pragma once

#include "platform/base.h"
#include "platform/text/date_time.h"
#include "platform/text/ordered_map.h"

// The archive's downloaded tables: comma-separated lines without quoting, whose first cell is the row's key.
namespace korvel::archive {

// A list of ids; empty when any part of its cell is no number.
using Ids = std::vector<int>;

// A character, a mechanical design, another entry or an SD figure.
struct DetailMasterData {
  QString name;
  QString yomigana;
  QString additive;
  QString description;
  int series_id = 0;
  // All four name sprites of the entry's atlas.
  QString pickup_image;
  QString pickup_bg_image;
  QString bg_image_color;
  QStringList detail_images;
  Ids tag_ids;
  DateTime update_at;
};

struct RelationMasterData {
  int data_id = 0;
  Ids relation_character_ids;
  Ids relation_mecha_ids;
  Ids relation_other_ids;
  Ids relation_sd_ids;
};

struct SeriesMasterData {
  QString name;
  QString image;
  DateTime release_at;
  Ids title_url_ids;
  Ids relation_url_ids;
  Ids movie_url_ids;
  Ids related_series_ids;
};

struct UrlMasterData {
  QString name;
  QString url;
  QString image;
};

struct TagMasterData {
  QString tag;
};

struct PickupMasterData {
  int type = 0;
  int data_id = 0;
  int priority = 0;
  DateTime start_at;
  DateTime end_at;
};

template <class Record>
using MasterTable = OrderedMap<int, Record>;

// Skips lines without a key or with a repeated one, and entries that the device's clock does not call published yet.
// Throws a `HandledError` at a line that is too short, or whose series is no number.
template <class Record>
MasterTable<Record> ParseMasterTable(const QString& text);

}  // namespace korvel::archive
