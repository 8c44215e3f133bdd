/*
 * Takes the last deep link apart and reports it as new until its specific part has been marked as
 * used.
 */
#include "app/url_scheme_receiver.h"

#include "framework/device/log_utility.h"
#include "platform/device/system_services.h"

namespace korvel::app {

UrlSchemeReceiver& UrlSchemeReceiver::Instance() {
  static UrlSchemeReceiver receiver = [] {
    UrlSchemeReceiver first;
    first.reset();
    return first;
  }();
  return receiver;
}

void UrlSchemeReceiver::reset() {
  const DeepLink link = DeepLink::Last().value_or(DeepLink{});
  OpenUrl = link.scheme + ":" + link.specificPart;
  SpecificPart = link.specificPart.split("//").last();
  // QString counts null and empty as equal; without the null test, a first link ending in "//"
  // would pass for used.
  const bool isUsed = !UsedSpecificPart.isNull() && SpecificPart == UsedSpecificPart;
  OpenFromUrlScheme = !link.specificPart.isEmpty() && !isUsed;
  LogUtility::Log("url is " + OpenUrl);
}

}  // namespace korvel::app
