#pragma once

#include "framework/base.h"

namespace korvel::app {

// The last link of the app's own scheme, and whether it is still to be acted on.
class UrlSchemeReceiver {
 public:
  // Reads the link for the first time when it is first used.
  static UrlSchemeReceiver& Instance();

  // Reads the link again.
  void reset();
  // The link has been acted on, and is no longer reported as new.
  void used() { UsedSpecificPart = SpecificPart; }

  bool OpenFromUrlScheme = false;
  QString OpenUrl;
  // What follows the last "//"; null without a link.
  QString SpecificPart;
  QString UsedSpecificPart;
};

}  // namespace korvel::app
