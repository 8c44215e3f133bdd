/*
 * Turns type information into class names and holds the app's services until shutdown.
 * `KeepService` appends and `ReleaseServices` takes from the back, so a service goes before the
 * older ones that it may rely on.
 */
#include "framework/screens/singleton.h"

#include <boost/core/demangle.hpp>
#include <vector>

#include "framework/device/log_utility.h"
#include "platform/text/format.h"

namespace korvel::framework {
namespace {

struct KeptService {
  std::shared_ptr<void> service;
  std::function<void()> forget;
};

std::vector<KeptService>& Services() {
  // Allocated and never deleted, so the list stays usable while other static objects are being
  // destroyed.
  static auto* services = new std::vector<KeptService>;
  return *services;
}

}  // namespace

QString TypeName(const std::type_info& type) { return FullTypeName(type).section("::", -1); }

QString FullTypeName(const std::type_info& type) {
  // Template arguments are cut off here, so `a::Foo<b::Bar>` gives `a::Foo`, and `TypeName` then
  // finds "Foo" rather than a piece of the argument.
  return QString::fromStdString(boost::core::demangle(type.name())).section('<', 0, 0);
}

void detail::ThrowMissingInstance(const std::type_info& type, bool isTagged) {
  if (isTagged) {
    LogUtility::LogWarning(Format("{0} is not found", TypeName(type)));
  } else {
    LogUtility::LogError(FullTypeName(type) + "がシーンに存在しません。");
  }
  // It has been logged.
  throw HandledError("no instance of " + FullTypeName(type));
}

void KeepService(std::shared_ptr<void> service, std::function<void()> forget) {
  Services().emplace_back(std::move(service), std::move(forget));
}

void ReleaseServices() {
  while (!Services().empty()) {
    // Taken off the list before `forget` runs, and destroyed only at the end of the pass, when the
    // instance pointer is already cleared.
    const KeptService newest = std::move(Services().back());
    Services().pop_back();
    newest.forget();
  }
}

}  // namespace korvel::framework
