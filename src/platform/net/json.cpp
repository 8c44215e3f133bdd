/*
 * Turns JSON bytes into values, reads those values into C++ fields, and writes compact JSON by
 * appending to one text. A read that doesn't fit returns false and leaves the field as it was, so
 * defaults set beforehand survive. Mismatches go as lines of text to the thread's innermost
 * capture, or to the event when there is none.
 */
#include "platform/net/json.h"

#include <QJsonDocument>
#include <algorithm>
#include <cmath>
#include <limits>

namespace korvel::platform {

Event<QString>& JsonMismatched() {
  static Event<QString> event;
  return event;
}

std::optional<QJsonValue> ParseJson(const QByteArray& text) {
  const QJsonDocument document = QJsonDocument::fromJson(text);
  // Malformed text gives a null document, which is neither object nor array and so ends as
  // nullopt.
  if (document.isObject()) return document.object();
  if (document.isArray()) return document.array();
  return std::nullopt;
}

namespace detail {
namespace {

// Per thread, so a capture takes no lines from reads on other threads.
thread_local MismatchCapture* capture = nullptr;
thread_local bool namesEveryUnknownKey = false;

void ReportMismatch(const QString& line) {
  if (capture) {
    capture->lines.append(line);
  } else {
    JsonMismatched().Raise(line);
  }
}

// Qt answers the fallback for anything but a whole number that fits 64 bits.
bool IsInteger(const QJsonValue& value) { return value.toInteger(0) == value.toInteger(1); }

// An unknown key loses nothing when it holds nothing.
bool HoldsNothing(const QJsonValue& value) { return value.isNull() || value == QJsonObject(); }

}  // namespace

// Captures nest: each remembers the one it displaced and puts it back, so they must end in reverse
// order of their making.
MismatchCapture::MismatchCapture() : outer_(std::exchange(capture, this)) {}
MismatchCapture::~MismatchCapture() { capture = outer_; }

}  // namespace detail

EveryUnknownKeyNamed::EveryUnknownKeyNamed() : outer_(std::exchange(detail::namesEveryUnknownKey, true)) {}
EveryUnknownKeyNamed::~EveryUnknownKeyNamed() { detail::namesEveryUnknownKey = outer_; }

namespace detail {

bool JsonReader::Read(bool& field) const {
  field = value_.toBool(field);
  return Expect(value_.isBool(), "a boolean");
}

bool JsonReader::Read(int& field) const {
  field = value_.toInt(field);
  return Expect(IsInteger(value_) && std::in_range<int>(value_.toInteger()), "a 32-bit integer");
}

bool JsonReader::Read(qint64& field) const {
  field = value_.toInteger(field);
  return Expect(IsInteger(value_), "an integer");
}

bool JsonReader::Read(float& field) const {
  // Checked before the cast, since converting a double beyond float's range is undefined: 1e39 is
  // refused and the field stays untouched.
  const bool fits = value_.isDouble() && std::abs(value_.toDouble()) <= std::numeric_limits<float>::max();
  if (fits) field = static_cast<float>(value_.toDouble());
  return Expect(fits, "a single-precision number");
}

bool JsonReader::Read(double& field) const {
  field = value_.toDouble(field);
  return Expect(value_.isDouble(), "a number");
}

bool JsonReader::Read(QString& field) const {
  field = value_.toString(field);
  return Expect(value_.isString(), "a text");
}

JsonReader JsonReader::Member(const char* key) const {
  // An empty path means silence, and it stays empty for everything below. Otherwise "a" leads to
  // "a.b", and for an element to "a[2]".
  return {value_[QLatin1String(key)], path_.isEmpty() ? QString() : path_ + u'.' + key};
}

JsonReader JsonReader::Element(qsizetype index) const {
  return {value_[index], path_.isEmpty() ? QString() : path_ + u'[' + QString::number(index) + u']'};
}

bool JsonReader::Expect(bool holds, const char* what) const {
  // A missing or null value still fails the read, but goes unreported.
  const bool absent = value_.isUndefined() || value_.isNull();
  if (!holds && !absent && !path_.isEmpty()) ReportMismatch(path_ + " is not " + what);
  return holds;
}

void JsonReader::ExpectObjectOf(std::initializer_list<const char*> keys) const {
  if (path_.isEmpty() || !Expect(value_.isObject(), "an object")) return;
  for (const QString& key : value_.toObject().keys()) {
    const bool known = std::ranges::any_of(keys, [&](const char* name) { return key == QLatin1String(name); });
    // Null and {} are passed over unless every unknown key is to be named; an empty array is still
    // reported.
    if (!known && (namesEveryUnknownKey || !HoldsNothing(value_[key])))
      ReportMismatch(path_ + u'.' + key + " is an unknown key");
  }
}

void JsonWriter::Separate() {
  // The last character decides: `{"a":1` gets a comma before the next key, `{"a":` none before its
  // value. A bracket inside a string can't mislead, as the closing quote follows it.
  if (!text.isEmpty() && !QByteArrayView("[{:").contains(text.back())) text += ',';
}

void JsonWriter::Open(char bracket) {
  Separate();
  text += bracket;
}

void JsonWriter::WriteKey(const char* key) {
  // Written as a string value, the key gets its quotes, escapes and any comma before it.
  WriteScalar(key);
  text += ':';
}

void JsonWriter::WriteScalar(const QJsonValue& value) {
  Separate();
  // Qt writes only whole documents, so the value travels in an array whose brackets are cut off.
  text += QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

}  // namespace detail
}  // namespace korvel::platform
