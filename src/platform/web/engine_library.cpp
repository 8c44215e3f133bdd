#include "platform/web/engine_library.h"

#include <QCoreApplication>
#include <QLibrary>
#include <future>

#include "platform/base.h"

namespace korvel::platform {
namespace {

using Entry = const WebEngineLibrary* (*)();

struct Loaded {
  Entry entry = nullptr;
  QString error;
};

// Any thread may load it: the loader maps and relocates it, and its code runs only when asked.
Loaded Load(const QString& path) {
  QLibrary library(path);
  const auto entry = reinterpret_cast<Entry>(library.resolve(WebEngineLibrary::kEntry));
  return {entry, entry ? QString() : library.errorString()};
}

std::shared_future<Loaded>& Loading() {
  static std::shared_future<Loaded> loading;
  return loading;
}

}  // namespace

void WebEngineLibrary::LoadAhead() {
  if (Loading().valid()) return;
  // Beside the programs, where the build puts it.
  const QString path = QCoreApplication::applicationDirPath() + "/korvel-webengine";
  Loading() = std::async(std::launch::async, Load, path).share();
}

const WebEngineLibrary& WebEngineLibrary::Get() {
  static const WebEngineLibrary* library = nullptr;
  if (library) return *library;
  LoadAhead();
  const Loaded& loaded = Loading().get();
  if (!loaded.entry) throw Error("the web engine cannot be loaded: " + loaded.error);
  library = loaded.entry();
  return *library;
}

}  // namespace korvel::platform
