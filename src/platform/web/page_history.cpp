#include "platform/web/page_history.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <utility>

namespace korvel::platform {
namespace {

// The engine keeps this many entries, and drops the earliest to add another.
constexpr int kMostEntries = 50;

}  // namespace

void PageHistory::Expect(const QUrl& url, bool byUser) { expected_ = Expected{url, byUser}; }

bool PageHistory::Matches(const QUrl& url) const {
  return expected_ && url.matches(expected_->url, QUrl::StripTrailingSlash);
}

void PageHistory::Follow(const List& now) {
  const std::vector<Reading> readings = Readings(now);
  const std::optional<Reading> known = Known(readings, now.present);
  Reading reading = known ? *known : Merge(readings);
  if (reading.usesExpected) expected_.reset();
  // Only a step that the app did not take may be one that the engine refuses and takes back; once entries are added,
  // the place it came from is another entry.
  if (reading.isStep && std::exchange(expectedStep_, 0) != now.present - present_) stepFrom_ = present_;
  if (reading.isAdded) stepFrom_.reset();
  entries_ = std::move(reading.entries);
  present_ = reading.present;
}

// The change can be a step to another entry, a change of the present one (a state replaced, or a page that replaced
// it), or entries added after it, which drops those forward and, in a full list, the earliest ones.
std::vector<PageHistory::Reading> PageHistory::Readings(const List& now) {
  const int size = int(now.urls.size());
  if (now.present < 0 || now.present >= size) return {{{}, -1}};
  std::vector<Reading> readings;
  if (present_ < 0) {
    Reading first{Entries(size, Entry{.run = ++runs_}), now.present};
    for (int at = 0; at < size; ++at) first.entries[at].url = now.urls[at];
    if (Matches(now.urls[now.present])) {
      first.entries[now.present].isUsers = expected_->byUser;
      first.usesExpected = true;
    }
    return {first};
  }
  const auto sameFrom = [&](int count, int shift) {
    for (int at = 0; at < count; ++at) {
      if (now.urls[at] != entries_[at + shift].url) return false;
    }
    return true;
  };
  if (size == int(entries_.size())) {
    const bool samePresent = now.present == present_;
    const bool othersSame = std::ranges::all_of(std::views::iota(0, size), [&](int at) {
      return (samePresent && at == present_) || now.urls[at] == entries_[at].url;
    });
    if (othersSame && samePresent) {
      Reading kept{entries_, present_};
      Entry& present = kept.entries[present_];
      present.url = now.urls[present_];
      // Another document in its place: what was the user's page stays one.
      if (Matches(present.url)) {
        present.run = ++runs_;
        present.isUsers = present.isUsers || expected_->byUser;
        kept.usesExpected = true;
      }
      readings.push_back(std::move(kept));
    }
    if (othersSame && !samePresent) readings.push_back({entries_, now.present, false, true});
  }
  const int kept = present_ + 1;
  const int mostDropped = size == kMostEntries ? kept : 0;
  for (int dropped = 0; dropped <= mostDropped; ++dropped) {
    const int added = size - (kept - dropped);
    if (now.present != size - 1 || added < 1 || !sameFrom(kept - dropped, dropped)) continue;
    Reading appended{Entries(entries_.begin() + dropped, entries_.begin() + kept), now.present};
    appended.isAdded = true;
    const int run = entries_[present_].run;
    for (int at = kept - dropped; at < size; ++at) appended.entries.push_back({now.urls[at], run, false});
    Entry& last = appended.entries.back();
    if (Matches(last.url)) {
      last.run = ++runs_;
      last.isUsers = expected_->byUser;
      appended.usesExpected = true;
      // A page that left for another without the user's tap is no longer a step: stepping back to it would let it
      // leave again, and keep the user.
      if (!expected_->byUser) {
        for (Entry& entry : appended.entries) entry.isUsers = entry.isUsers && entry.run != run;
      }
    }
    readings.push_back(std::move(appended));
  }
  if (readings.empty()) {
    // A change that none of these explains: nothing of it is known to be the user's.
    Reading unknown{Entries(size, Entry{.run = ++runs_}), now.present};
    for (int at = 0; at < size; ++at) unknown.entries[at].url = now.urls[at];
    readings.push_back(std::move(unknown));
  }
  return readings;
}

std::optional<PageHistory::Reading> PageHistory::Known(const std::vector<Reading>& readings, int present) const {
  const auto step = std::ranges::find_if(readings, &Reading::isStep);
  if (step == readings.end()) return std::nullopt;
  const bool isKnown = (expectedStep_ != 0 && present - present_ == expectedStep_) || stepFrom_ == present;
  return isKnown || readings.size() == 1 ? std::optional(*step) : std::nullopt;
}

PageHistory::Reading PageHistory::Merge(const std::vector<Reading>& readings) {
  Reading merged = readings.front();
  if (readings.size() == 1) return merged;
  merged.isStep = false;
  std::set<int> presentRuns;
  for (const Reading& reading : readings) {
    merged.usesExpected = merged.usesExpected || reading.usesExpected;
    merged.isAdded = merged.isAdded || reading.isAdded;
    presentRuns.insert(reading.entries[reading.present].run);
    for (size_t at = 0; at < merged.entries.size(); ++at) {
      Entry& entry = merged.entries[at];
      const Entry& other = reading.entries[at];
      if (other.run != entry.run) entry.run = ++runs_;
      entry.isUsers = entry.isUsers && other.isUsers && other.run == readings.front().entries[at].run;
    }
  }
  // Where the present document is not known, no entry that may be its own is a step away from it.
  if (presentRuns.size() > 1) {
    for (Entry& entry : merged.entries) entry.isUsers = entry.isUsers && !presentRuns.contains(entry.run);
  }
  return merged;
}

int PageHistory::StepOffset(int direction) const {
  if (present_ < 0) return 0;
  const int run = entries_[present_].run;
  for (int at = present_ + direction; at >= 0 && at < int(entries_.size()); at += direction) {
    if (entries_[at].isUsers && entries_[at].run != run) return at - present_;
  }
  return 0;
}

}  // namespace korvel::platform
