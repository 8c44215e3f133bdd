/*
 * Turns the text of an archive table into records by key. ParseMasterTable wraps each row in a
 * Line and hands it to the Read of its record type, which picks the cells by column number.
 * Depending on the column, an unreadable cell falls back to a default, drops the row, or throws
 * and so ends the whole parse.
 */
#include "archive/model/archive_tables.h"

#include "platform/device/wall_clock.h"
#include "platform/text/format.h"

namespace korvel::archive {
namespace {

class Line {
 public:
  explicit Line(const QString& line) : cells_(line.split(u',')) {}

  const QString& Text(int column) const {
    // A row that is too short throws here, whatever the type of the cell.
    if (column >= cells_.size()) Fail(column);
    return cells_[column];
  }
  // A row is one line of text, so a line break inside a cell is written as a backslash and an n.
  QString Lines(int column) const { return QString(Text(column)).replace("\\n", "\n"); }
  // An empty cell gives a list with one empty string, not an empty list.
  QStringList Texts(int column) const { return Text(column).split(u';'); }
  std::optional<int> Int(int column) const { return ParseInt(Text(column)); }
  DateTime Moment(int column) const { return DateTime::Parse(Text(column)).value_or(DateTime()); }

  int RequiredInt(int column) const {
    const auto number = Int(column);
    if (!number) Fail(column);
    return *number;
  }

  // One unreadable part empties the whole list: "3;x;5" gives no ids, not two.
  Ids IdList(int column) const {
    Ids ids;
    for (const QString& part : Texts(column)) {
      const auto id = ParseInt(part);
      if (!id) return {};
      ids.push_back(*id);
    }
    return ids;
  }

 private:
  [[noreturn]] void Fail(int column) const {
    // split always returns at least one cell, so there is a first one to name the row by.
    throw HandledError(Format("column {0} of archive row {1} cannot be read", column, cells_.front()));
  }

  QStringList cells_;
};

// Takes off the enclosing quotes, then turns doubled ones into single: "say ""hi"" now" becomes
// say "hi" now.
QString Unquoted(QString text) {
  if (text.startsWith(u'"') && !text.startsWith("\"\"")) text.remove(0, 1);
  if (text.endsWith(u'"') && !text.endsWith("\"\"")) text.chop(1);
  return text.replace("\"\"", "\"");
}

// None for a line that is passed over.
template <class Record>
std::optional<Record> Read(const Line& line);

// The cells are read before the date is checked, so a broken series id throws even for an entry
// that would be passed over.
template <>
std::optional<DetailMasterData> Read(const Line& line) {
  DetailMasterData entry{.name = line.Lines(1),
                         .yomigana = line.Lines(2),
                         .additive = line.Text(3),
                         .description = Unquoted(line.Lines(4)),
                         .series_id = line.RequiredInt(5),
                         .pickup_image = line.Text(6),
                         .pickup_bg_image = line.Text(7),
                         .bg_image_color = line.Text(8),
                         .detail_images = line.Texts(9),
                         .tag_ids = line.IdList(10),
                         .update_at = line.Moment(11)};
  const auto published = DateTime::Parse(line.Text(12));
  // An entry is left out if its date is unreadable or still to come. This is decided at parsing
  // time, so it appears only after a later load.
  if (!published || *published > WallClock::Now()) return std::nullopt;
  return entry;
}

template <>
std::optional<RelationMasterData> Read(const Line& line) {
  // A relation that names no entry could not be found by one, so the row is dropped.
  const auto id = line.Int(1);
  if (!id) return std::nullopt;
  return RelationMasterData{*id, line.IdList(2), line.IdList(3), line.IdList(4), line.IdList(5)};
}

template <>
std::optional<SeriesMasterData> Read(const Line& line) {
  return SeriesMasterData{line.Lines(1),  line.Text(2),   line.Moment(3), line.IdList(4),
                          line.IdList(5), line.IdList(6), line.IdList(7)};
}

template <>
std::optional<UrlMasterData> Read(const Line& line) {
  return UrlMasterData{line.Lines(1), line.Text(2), line.Text(3)};
}

template <>
std::optional<TagMasterData> Read(const Line& line) {
  return TagMasterData{line.Lines(1)};
}

template <>
std::optional<PickupMasterData> Read(const Line& line) {
  // Unreadable numbers become 0 here and do not reject the row.
  return PickupMasterData{line.Int(1).value_or(0), line.Int(2).value_or(0), line.Int(3).value_or(0), line.Moment(4),
                          line.Moment(5)};
}

}  // namespace

template <class Record>
MasterTable<Record> ParseMasterTable(const QString& text) {
  MasterTable<Record> table;
  for (const QString& row : SplitLines(text)) {
    const Line line(row);
    const auto key = line.Int(0);
    // Rows without a number in front, such as a heading, are passed over. Of two rows with the
    // same key the first one added stays; a row that Read turned down does not hold its key.
    if (!key || table.Contains(*key)) continue;
    if (auto record = Read<Record>(line)) table.Add(*key, *std::move(record));
  }
  return table;
}

// The template's body is visible only here, so each record type used elsewhere needs its line, or
// linking fails.
template MasterTable<DetailMasterData> ParseMasterTable(const QString&);
template MasterTable<RelationMasterData> ParseMasterTable(const QString&);
template MasterTable<SeriesMasterData> ParseMasterTable(const QString&);
template MasterTable<UrlMasterData> ParseMasterTable(const QString&);
template MasterTable<TagMasterData> ParseMasterTable(const QString&);
template MasterTable<PickupMasterData> ParseMasterTable(const QString&);

}  // namespace korvel::archive
