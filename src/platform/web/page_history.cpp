#include "platform/web/page_history.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace korvel::platform {
namespace {

// The engine keeps this many entries, and drops the earliest to add another.
constexpr int kMostEntries = 50;

bool IsSame(const QUrl& url, const QUrl& other) { return url.matches(other, QUrl::StripTrailingSlash); }

}  // namespace

bool PageHistory::Fits(const Record& record, const List& now) {
  return record.present == now.present &&
         std::ranges::equal(record.entries, now.urls, IsSame, &Entry::url, std::identity());
}

PageHistory::Credit PageHistory::Take() {
  if (std::exchange(isTapped_, false)) return Credit::User;
  if (press_ != Press::On) return Credit::None;
  press_ = Press::Taken;
  return Credit::Press;
}

void PageHistory::EndPress(bool isTap) {
  const Credit credit = isTap ? Credit::User : Credit::None;
  for (std::optional<Change>* change : {&told_, &expected_}) {
    if (*change && (*change)->credit == Credit::Press) (*change)->credit = credit;
  }
  for (Entry& entry : record_.entries) {
    if (std::exchange(entry.awaitsPress, false)) entry.isPassedOver = !isTap;
  }
  press_ = Press::None;
}

PageHistory::Record PageHistory::Made(Record record, const Change& change, bool adds) {
  if (record.present < 0) return adds ? Record{{{change.url}}, 0} : record;
  if (!adds) {
    // A replaced entry keeps its standing.
    record.entries[record.present].url = change.url;
    return record;
  }
  // The entry left is passed over where its page added the next one without the user's tap.
  record.entries[record.present].isPassedOver = change.credit != Credit::User;
  record.entries[record.present].awaitsPress = change.credit == Credit::Press;
  record.entries.resize(record.present + 1);
  record.entries.push_back({change.url});
  if (record.entries.size() > kMostEntries) record.entries.erase(record.entries.begin());
  record.present = int(record.entries.size()) - 1;
  return record;
}

// Entries that a frame adds come after the present one, and in a full list push out the earliest ones.
std::optional<PageHistory::Record> PageHistory::Untold(const List& now) const {
  const int size = int(now.urls.size());
  const int kept = record_.present + 1;
  if (now.present != size - 1) return std::nullopt;
  for (int dropped = 0; dropped <= (size == kMostEntries ? kept : 0); ++dropped) {
    const int keeps = kept - dropped;
    const auto earlier = std::views::counted(record_.entries.begin() + dropped, keeps);
    if (size - keeps < 1 || !std::ranges::equal(earlier, now.urls | std::views::take(keeps), IsSame, &Entry::url))
      continue;
    Record added{{earlier.begin(), earlier.end()}, now.present};
    // What a frame added costs the user no press, and nor does the entry that it left.
    if (keeps > 0) added.entries.back() = Entry{added.entries.back().url, true};
    for (int at = keeps; at < size; ++at) added.entries.push_back({now.urls[at], at != now.present});
    return added;
  }
  return std::nullopt;
}

void PageHistory::Follow(const List& now) {
  const int size = int(now.urls.size());
  if (now.present < 0 || now.present >= size) return void(record_ = {});
  const auto take = [&](Record record) {
    for (int at = 0; at < size; ++at) record.entries[at].url = now.urls[at];
    record_ = std::move(record);
  };
  // What the top document told comes first: a state that it pushes at the address of the page on its way is its own.
  for (std::optional<Change>* change : {&told_, &expected_}) {
    for (const bool adds : {true, false}) {
      if (!*change || (*change)->adds.value_or(adds) != adds) continue;
      Record made = Made(record_, **change, adds);
      if (!Fits(made, now)) continue;
      change->reset();
      return take(std::move(made));
    }
  }
  // A step to another of the same entries; or no change, where what the top document told is still on its way.
  if (Fits({record_.entries, now.present}, now)) return void(record_.present = now.present);
  if (std::optional<Record> added = Untold(now)) return take(std::move(*added));
  // A change that none of these explains: none of its entries is known to be a step.
  take({std::vector<Entry>(size, Entry{.isPassedOver = true}), now.present});
}

int PageHistory::StepOffset(int direction) const {
  const int size = int(record_.entries.size());
  for (int at = record_.present + direction; record_.present >= 0 && at >= 0 && at < size; at += direction) {
    if (!record_.entries[at].isPassedOver) return at - record_.present;
  }
  return 0;
}

}  // namespace korvel::platform
