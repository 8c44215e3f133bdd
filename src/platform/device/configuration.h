#pragma once

#include <QMap>
#include <QString>
#include <functional>

#include "platform/base.h"

namespace korvel::platform {

// What a deployment may change: one file of `key = value` lines, with `#` comments. Every key has a working default and
// is declared, once, at namespace scope beside the code that reads it:
//
//   const ConfigKey<int> kLogoTimeout("start.logo-timeout-ms", 3000);
//   const AddressKey kLoginPage("account.login-url", "/account/login");
//   ... kLogoTimeout.Get() ...
class Configuration {
 public:
  using Values = QMap<QString, QString>;

  // Replaces the configuration by the file's (none when `file` is empty) and, above it, `overrides`. Throws an `Error`
  // of one line, naming the key, for an unknown key or a bad value; the configuration is then unchanged.
  static void Load(const QString& file, const Values& overrides = {});
  // The root that every address defaults from, without a final slash: the key `server`.
  static QString Server();
};

namespace detail {
class DeclaredKey {
 public:
  // Says what is expected instead of a bad value, and nothing for a good one.
  using Check = std::function<QString(const QString& value)>;

 protected:
  DeclaredKey(const char* name, Check check);
  // Null when the default holds.
  const QString* Configured() const;

 private:
  QString name_;
};
}  // namespace detail

// `T` is `QString`, `bool` ("true" or "false"), or `int` or `double`. A number is not negative unless the key has a
// rule of its own, which alone then decides.
template <class T>
class ConfigKey : detail::DeclaredKey {
 public:
  ConfigKey(const char* name, T fallback);
  // With a rule of its own, which `expected` describes: "a version such as 1.4.0".
  ConfigKey(const char* name, T fallback, std::function<bool(const T&)> accepts, const char* expected);

  T Get() const;

 private:
  T fallback_;
};

// An http or https address. A `fallback` that begins with "/" lies under the server. A configured address gets a final
// slash when the fallback has one, so that a path can be appended to either.
class AddressKey : detail::DeclaredKey {
 public:
  AddressKey(const char* name, QString fallback);

  QString Get() const;

 private:
  QString fallback_;
};

}  // namespace korvel::platform
