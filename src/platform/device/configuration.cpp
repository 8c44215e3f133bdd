/*
 * Keeps a deployment's settings as text in one process-wide map and turns them into typed values
 * whenever they are read. Each key object registers a check under its name when it is constructed,
 * so keys must exist before `Load` runs. `Load` tests the file's pairs and the overrides against
 * those checks and then swaps in the whole map. A getter looks up its name there and falls back to
 * its own default when the name is absent.
 */
#include "platform/device/configuration.h"

#include <QFile>
#include <cmath>
#include <optional>

#include "platform/net/http.h"

namespace korvel::platform {
namespace {

// This fallback must not begin with "/": `AddressKey::Get` would then ask `Server`, which asks
// this key again, without end.
const AddressKey kServer("server", "http://127.0.0.1:8750");

// Keys in different source files are constructed in no fixed order, so the map is made at first
// use and exists before the first key registers.
QMap<QString, detail::DeclaredKey::Check>& Declared() {
  static QMap<QString, detail::DeclaredKey::Check> keys;
  return keys;
}

Configuration::Values& Current() {
  static Configuration::Values values;
  return values;
}

// Both the check in `Load` and the later `Get` parse through this, so a value that passed the
// check yields the same result when it is read.
template <class T>
std::optional<T> Parse(const QString& text) {
  if constexpr (std::same_as<T, QString>) {
    return text;
  } else if constexpr (std::same_as<T, bool>) {
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
  } else {
    bool ok = false;
    const T number = std::integral<T> ? text.toInt(&ok) : text.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
  }
}

// A key's rule when it has none of its own: counts and lengths, which are never negative.
template <class T>
bool Plain(const T& value) {
  if constexpr (std::integral<T> || std::floating_point<T>) return value >= 0;
  return true;
}

template <class T>
constexpr const char* kExpected = std::same_as<T, bool> ? "true or false"
                                  : std::integral<T>    ? "a whole number that is not negative"
                                                        : "a number that is not negative";

// A line splits at its first equals sign, so "a = b=c" gives the key "a" the value "b=c". Where a
// key stands twice, the later line wins.
Configuration::Values ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw Error(QString("configuration: cannot read %1: %2").arg(path, file.errorString()));
  }
  Configuration::Values values;
  int number = 0;
  for (const QString& text : QString::fromUtf8(file.readAll()).split('\n')) {
    // Counted before blank lines and comments are skipped, so the number in an error matches the
    // line in the file.
    ++number;
    const QString line = text.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const qsizetype equals = line.indexOf('=');
    // An equals sign at position 0 would leave an empty key. An empty value passes here and is
    // left to the key's check.
    if (equals <= 0) throw Error(QString("configuration: line %1 of %2 is no `key = value`").arg(number).arg(path));
    values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
  }
  return values;
}

}  // namespace

void Configuration::Load(const QString& file, const Values& overrides) {
  Values values = file.isEmpty() ? Values() : ReadFile(file);
  // The overrides go in second because `insert` replaces the value of a key that is already
  // present.
  values.insert(overrides);
  // A value may be a secret, so no message repeats it.
  for (const auto& [key, value] : values.asKeyValueRange()) {
    if (!Declared().contains(key)) throw Error(QString("configuration: unknown key \"%1\"").arg(key));
    if (const QString expected = Declared()[key](value); !expected.isEmpty()) {
      throw Error(QString("configuration: \"%1\" must be %2").arg(key, expected));
    }
  }
  // Reached only when no pair was refused. The whole map is replaced, so a key that the new one
  // lacks returns to its default.
  Current() = values;
}

// The final slashes go because `AddressKey::Get` appends fallbacks that begin with one, and the
// joined address would otherwise have two in a row.
QString Configuration::Server() {
  QString server = kServer.Get();
  while (server.endsWith('/')) server.chop(1);
  return server;
}

detail::DeclaredKey::DeclaredKey(const char* name, Check check) : name_(name) {
  if (Declared().contains(name_)) qFatal("The configuration key \"%s\" is declared twice", name);
  Declared().insert(name_, std::move(check));
}

// The pointer leads into the current map, so it must not be held across a `Load`.
const QString* detail::DeclaredKey::Configured() const {
  const auto found = Current().constFind(name_);
  return found == Current().constEnd() ? nullptr : &*found;
}

template <class T>
ConfigKey<T>::ConfigKey(const char* name, T fallback) : ConfigKey(name, std::move(fallback), Plain<T>, kExpected<T>) {}

// `expected` must not be empty, since `Load` takes an empty answer for a pass. Only the pointer is
// kept, so the text must live as long as the key, as a literal does.
template <class T>
ConfigKey<T>::ConfigKey(const char* name, T fallback, std::function<bool(const T&)> accepts, const char* expected)
    : DeclaredKey(name,
                  [accepts, expected](const QString& text) {
                    const auto value = Parse<T>(text);
                    return value && accepts(*value) ? QString() : QString(expected);
                  }),
      fallback_(std::move(fallback)) {}

template <class T>
T ConfigKey<T>::Get() const {
  const QString* text = Configured();
  return text ? Parse<T>(*text).value_or(fallback_) : fallback_;
}

// The template's members are defined in this source file, so another type needs a line here before
// it links.
template class ConfigKey<QString>;
template class ConfigKey<bool>;
template class ConfigKey<int>;
template class ConfigKey<double>;

AddressKey::AddressKey(const char* name, QString fallback)
    : DeclaredKey(name, [](const QString& text) { return IsHttpUrl(text) ? QString() : "an http or https address"; }),
      fallback_(std::move(fallback)) {}

QString AddressKey::Get() const {
  const QString* address = Configured();
  if (!address) return fallback_.startsWith('/') ? Configuration::Server() + fallback_ : fallback_;
  // With the fallback "/help/", a configured address that ends in "/docs" is returned ending in
  // "/docs/". One that already ends in a slash is returned as it is.
  return fallback_.endsWith('/') && !address->endsWith('/') ? *address + '/' : *address;
}

}  // namespace korvel::platform
