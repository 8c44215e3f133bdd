#pragma once

#include <algorithm>
#include <vector>

namespace korvel::mypage {

// The first of `records` whose `key` is `id`, or null.
template <class Record, class Key>
const Record* FindBy(const std::vector<Record>& records, Key key, int id) {
  const auto found = std::ranges::find(records, id, key);
  return found == records.end() ? nullptr : &*found;
}

}  // namespace korvel::mypage
