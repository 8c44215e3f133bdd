#pragma once

#include <functional>
#include <map>

#include "framework/base.h"
#include "platform/async/task.h"

// How the driver's `open NAME` shows a screen or a dialog with sample parameters. A feature lists its own in
// samples/<feature>.cpp:
//
//   const Samples kSamples{
//       {"DiscardDialogView", [] { return OpenDiscardDialog("下書き"); }},
//       {"DiscardDialogView/long", OpenWithLongText},  // a free coroutine, for one that must fetch first
//   };
namespace korvel::drive {

struct Sample {
  // `open` may return nothing or any task, which need not finish.
  template <class Open>
  Sample(const char* name, Open open) : name(name), open([open] { open(); }) {}

  // The view's class, which `open` then expects to see, and after a slash a variant's name.
  QString name;
  std::function<void()> open;
};

struct Samples {
  Samples(std::initializer_list<Sample> samples) {
    for (const auto& [name, open] : samples) {
      if (!All().emplace(name, open).second) qFatal("The sample %s is listed twice", qUtf8Printable(name));
    }
  }

  static std::map<QString, std::function<void()>>& All() {
    static std::map<QString, std::function<void()>> all;
    return all;
  }
};

}  // namespace korvel::drive
