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
//       {"DiscardDialogView/failed", OpenFailing, "could not load"},  // an error that this sample logs on purpose
//   };
namespace korvel::drive {

struct Sample {
  // `open` may return nothing or any task, which need not finish.
  template <class Open>
  Sample(const char* name, Open open, const char* expects = "")
      : name(name), open([open] { open(); }), expects(expects) {}

  // The view's class, which `open` then expects to see, and after a slash a variant's name.
  QString name;
  std::function<void()> open;
  // Part of an error that the sample shows on purpose, so that `open` expects it to be logged.
  QString expects;
};

struct Samples {
  Samples(std::initializer_list<Sample> samples) {
    for (const Sample& sample : samples) {
      if (!All().emplace(sample.name, sample).second)
        qFatal("The sample %s is listed twice", qUtf8Printable(sample.name));
    }
  }

  static std::map<QString, Sample>& All() {
    static std::map<QString, Sample> all;
    return all;
  }
};

}  // namespace korvel::drive
