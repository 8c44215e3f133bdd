#pragma once

#include "drive/harness/script.h"
#include "drive/harness/standin.h"

namespace korvel::drive {

// What `sent` asks for: PATH [FIELD=VALUE | !FIELD | @header=VALUE ...] [times N] [then PATH ...].
// In paths and values "*" stands for anything.
class RequestPattern {
 public:
  explicit RequestPattern(const Words& words);

  // Empty when the requests hold it; else what is amiss.
  QString Mismatch(const std::vector<LoggedRequest>& requests) const;

 private:
  struct Wanted {
    QString path;
    QStringList conditions;
    std::optional<int> times;

    bool Matches(const LoggedRequest& request) const;
  };

  std::vector<Wanted> sequence_;
};

// One line, without the usage-log fields that every call carries unless `whole` is set, and without secrets.
QString Describe(const LoggedRequest& request, bool whole);

}  // namespace korvel::drive
