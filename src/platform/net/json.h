#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/async/event.h"

// moc has no use for it, and is slow to read it.
#ifndef Q_MOC_RUN
#include <boost/describe.hpp>
#endif

// Maps JSON onto plain structs by field name. A record lists its fields last in its body:
//
//   struct Reminder {
//     int id = 0;
//     std::vector<QString> words;
//     JSON_FIELDS(Reminder, id, words)
//   };
//
// A field is a bool, int, qint64, float, double, QString, enumeration (its number) or record, or a list, `shared_ptr`
// or `optional` of one. Reading never fails: a key that is missing, null or of the wrong type leaves the field at its
// default, and an unknown key is skipped. No `shared_ptr` is left null.
//
// A null entry of a list is no entry, so that no screen shows a blank row, card or page for it: it is left out, and
// the entries after it move up, whatever the list holds. Only a `PlacedList` (a list of `optional`), whose places mean
// something, keeps it in its place as an empty entry, for its reader to skip.
#define JSON_FIELDS(Record, ...) BOOST_DESCRIBE_CLASS(Record, (), (__VA_ARGS__), (), ())
// For a record that adds fields to those of another.
#define JSON_FIELDS_AFTER(Base, Record, ...) BOOST_DESCRIBE_CLASS(Record, (Base), (__VA_ARGS__), (), ())

namespace korvel::platform {

// A list in which a null entry keeps its place, empty.
template <class T>
using PlacedList = std::vector<std::optional<T>>;

// The entries of the first `count` places that are there, each with its place from 0.
template <class T>
std::vector<std::pair<int, T>> EntriesInPlace(const PlacedList<T>& list, size_t count = SIZE_MAX) {
  std::vector<std::pair<int, T>> entries;
  for (size_t place = 0; place < std::min(count, list.size()); ++place) {
    if (list[place]) entries.emplace_back(static_cast<int>(place), *list[place]);
  }
  return entries;
}

// Raised with one line for each unknown key and wrong type that a checked `FromJson` meets.
Event<QString>& JsonMismatched();

// The object or array that `text` holds; nothing when it is not JSON.
std::optional<QJsonValue> ParseJson(const QByteArray& text);

namespace detail {

template <class Record>
using JsonFields =
    boost::describe::describe_members<Record, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T>
concept JsonRecord = boost::describe::has_describe_members<T>::value;

// Only a list of `optional` entries keeps the place of a null one.
template <class Entry>
constexpr bool kKeepsPlaces = false;
template <class Entry>
constexpr bool kKeepsPlaces<std::optional<Entry>> = true;

// One value of a document. It reports its mismatches when it has a path. `Read` says whether the value fitted.
class JsonReader {
 public:
  JsonReader(QJsonValue value, QString path) : value_(std::move(value)), path_(std::move(path)) {}

  bool Read(bool& field) const;
  bool Read(int& field) const;
  bool Read(qint64& field) const;
  bool Read(float& field) const;
  bool Read(double& field) const;
  bool Read(QString& field) const;

  template <class Enum>
    requires std::is_enum_v<Enum>
  bool Read(Enum& field) const {
    int number = 0;
    if (!Read(number)) return false;
    field = static_cast<Enum>(number);
    return true;
  }

  template <class T>
  bool Read(std::shared_ptr<T>& field) const {
    if (!field) field = std::make_shared<T>();
    return Read(*field);
  }

  template <class T>
  bool Read(std::optional<T>& field) const {
    T value{};
    if (!Read(value)) return false;
    field = std::move(value);
    return true;
  }

  template <std::ranges::range List>
  bool Read(List& field) const {
    if (!Expect(value_.isArray(), "an array")) return false;
    field.clear();
    for (qsizetype index = 0, count = value_.toArray().size(); index < count; ++index) {
      const JsonReader element = Element(index);
      if (element.value_.isNull() && !kKeepsPlaces<std::ranges::range_value_t<List>>) continue;
      element.Read(field.emplace_back());
    }
    return true;
  }

  template <JsonRecord Record>
  bool Read(Record& record) const {
    ReadFields(record, JsonFields<Record>());
    return value_.isObject();
  }

 private:
  template <class Record, template <class...> class List, class... Field>
  void ReadFields([[maybe_unused]] Record& record, List<Field...>) const {
    ExpectObjectOf({Field::name...});
    (Member(Field::name).Read(record.*Field::pointer), ...);
  }

  JsonReader Member(const char* key) const;
  JsonReader Element(qsizetype index) const;
  bool Expect(bool holds, const char* what) const;
  void ExpectObjectOf(std::initializer_list<const char*> keys) const;

  QJsonValue value_;
  QString path_;
};

// Qt's own writer would sort the keys.
class JsonWriter {
 public:
  void Write(bool value) { WriteScalar(value); }
  void Write(int value) { WriteScalar(value); }
  void Write(qint64 value) { WriteScalar(value); }
  void Write(float value) { WriteScalar(value); }
  void Write(double value) { WriteScalar(value); }
  void Write(const QString& value) { WriteScalar(value); }

  template <class Enum>
    requires std::is_enum_v<Enum>
  void Write(Enum value) {
    Write(static_cast<int>(value));
  }

  template <class Holder>
    requires requires(Holder holder) { holder.reset(), *holder; }
  void Write(const Holder& holder) {
    holder ? Write(*holder) : WriteScalar(QJsonValue::Null);
  }

  template <std::ranges::range List>
  void Write(const List& list) {
    Open('[');
    for (const auto& element : list) Write(element);
    text += ']';
  }

  template <JsonRecord Record>
  void Write(const Record& record) {
    Open('{');
    WriteFields(record, JsonFields<Record>());
    text += '}';
  }

  QByteArray text;

 private:
  template <class Record, template <class...> class List, class... Field>
  void WriteFields([[maybe_unused]] const Record& record, List<Field...>) {
    ((WriteKey(Field::name), Write(record.*Field::pointer)), ...);
  }

  void Separate();
  void Open(char bracket);
  void WriteKey(const char* key);
  void WriteScalar(const QJsonValue& value);
};

}  // namespace detail

// Naming the `source` makes the reading a checked one: its mismatches go to `JsonMismatched`, under that name.
template <class T>
T FromJson(const QJsonValue& value, const QString& source = {}) {
  T result{};
  detail::JsonReader(value, source).Read(result);
  return result;
}

namespace detail {
// While it lives, checked readings on this thread collect their mismatches instead of raising them.
class MismatchCapture {
 public:
  MismatchCapture();
  ~MismatchCapture();
  MismatchCapture(const MismatchCapture&) = delete;
  MismatchCapture& operator=(const MismatchCapture&) = delete;

  QStringList lines;

 private:
  MismatchCapture* outer_;
};
}  // namespace detail

// While it lives, checked readings on this thread name every unknown key, also one that holds nothing, which they
// otherwise pass over: for telling which members a record lacks, not for what it reports as wrong.
class EveryUnknownKeyNamed {
 public:
  EveryUnknownKeyNamed();
  ~EveryUnknownKeyNamed();
  EveryUnknownKeyNamed(const EveryUnknownKeyNamed&) = delete;
  EveryUnknownKeyNamed& operator=(const EveryUnknownKeyNamed&) = delete;

 private:
  bool outer_;
};

// What a checked reading as `T` would report, without reporting it.
template <class T>
QStringList MismatchesOf(const QJsonValue& value, const QString& source) {
  detail::MismatchCapture capture;
  FromJson<T>(value, source);
  return std::move(capture.lines);
}

// Nothing when `text` is not JSON.
template <class T>
std::optional<T> FromJsonText(const QString& text) {
  const auto value = ParseJson(text.toUtf8());
  if (!value) return std::nullopt;
  return FromJson<T>(*value);
}

// Compact JSON, with the keys in the order of the fields.
template <class T>
QString ToJsonText(const T& value) {
  detail::JsonWriter writer;
  writer.Write(value);
  return QString::fromUtf8(writer.text);
}

}  // namespace korvel::platform
