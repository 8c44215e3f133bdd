#pragma once

#include <set>

#include "framework/screens/singleton.h"
#include "platform/async/lifetime.h"

namespace korvel::framework {

// Numbered as the server numbers them.
enum class RedMarkType { TessilsNoteNew = 101 };

// Which buttons carry a red "new" mark, according to the latest answer.
class RedMarkManager : public Pinned, public TaggedSceneSingleton<RedMarkManager> {
 public:
  // Takes an answer's `new_flags`, which are the whole set and not a change.
  void SetData(const std::ranges::input_range auto& newFlagData) {
    marked_.clear();
    for (const auto& flag : newFlagData) {
      if (flag.is_new) marked_.insert(static_cast<RedMarkType>(flag.id));
    }
  }

  bool Check(RedMarkType type) const { return marked_.contains(type); }

 private:
  std::set<RedMarkType> marked_;
};

}  // namespace korvel::framework
