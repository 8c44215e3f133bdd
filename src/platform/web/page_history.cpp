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

void PageHistory::Pressed() {
  press_ = Press{PresentId()};
  present_.isUntouched = false;
  ++present_.acts;
}

void PageHistory::Released() {
  if (press_) MakeStop(press_->entry);
}

void PageHistory::Keyed() {
  MakeStop(PresentId());
  present_.isUntouched = false;
  ++present_.acts;
}

void PageHistory::LoadsPage() {
  MakeStop(PresentId());
  present_.isUntouched = false;
}

bool PageHistory::TakeAct() {
  if (present_.acts == 0) return false;
  --present_.acts;
  return true;
}

void PageHistory::Committed() {
  told_.reset();
  if (press_ && std::exchange(press_->awaitsDocument, false)) MakeStop(press_->entry);
}

int PageHistory::TakeStep(int direction) {
  if (press_) press_->awaitsDocument = false;
  // The user leaves the present entry, which stays what it is.
  present_.isUntouched = false;
  const int offset = StepOffset(direction);
  step_.reset();
  if (offset != 0) step_ = Step{record_.entries[record_.present + offset].id, record_.present + offset, lastVisit_};
  return offset;
}

int PageHistory::StepOffset(int direction) const {
  const int size = int(record_.entries.size());
  if (record_.present < 0) return 0;
  for (int at = record_.present + direction; at >= 0 && at < size; at += direction) {
    if (record_.entries[at].isStop) return at - record_.present;
  }
  // The place that the user stepped back from stays in reach.
  return direction > 0 ? size - 1 - record_.present : 0;
}

void PageHistory::MakeStop(int id) {
  const auto entry = std::ranges::find(record_.entries, id, &Entry::id);
  if (entry != record_.entries.end()) entry->isStop = true;
}

bool PageHistory::Fits(const Record& record, const List& now) {
  return record.present == now.present &&
         std::ranges::equal(record.entries, now.urls, IsSame, &Entry::url, std::identity());
}

PageHistory::Record PageHistory::Made(Record record, const Change& change, bool adds) {
  if (record.present < 0) return adds ? Record{{{change.url, NewId()}}, 0} : record;
  if (!adds) {
    // A replaced entry stays what it was.
    record.entries[record.present].url = change.url;
    return record;
  }
  record.entries.resize(record.present + 1);
  record.entries.push_back({change.url, NewId()});
  if (record.entries.size() > kMostEntries) record.entries.erase(record.entries.begin());
  record.present = int(record.entries.size()) - 1;
  return record;
}

// Entries that a frame adds come after the present one, and in a full list push out the earliest ones.
std::optional<PageHistory::Record> PageHistory::Untold(const List& now) {
  const int size = int(now.urls.size());
  const int kept = record_.present + 1;
  if (now.present != size - 1) return std::nullopt;
  for (int dropped = 0; dropped <= (size == kMostEntries ? kept : 0); ++dropped) {
    const int keeps = kept - dropped;
    const auto earlier = std::views::counted(record_.entries.begin() + dropped, keeps);
    if (size - keeps < 1 || !std::ranges::equal(earlier, now.urls | std::views::take(keeps), IsSame, &Entry::url))
      continue;
    Record added{{earlier.begin(), earlier.end()}, now.present};
    for (int at = keeps; at < size; ++at) added.entries.push_back({now.urls[at], NewId()});
    return added;
  }
  return std::nullopt;
}

void PageHistory::Take(Record next, const List& now, bool isStep) {
  for (int at = 0; at < int(now.urls.size()); ++at) next.entries[at].url = now.urls[at];
  const int left = PresentId();
  record_ = std::move(next);
  const int reached = PresentId();
  if (reached == left) return;
  // The page has left, by itself, an entry that the user has not acted on since it came.
  if (present_.isUntouched) {
    const auto entry = std::ranges::find(record_.entries, left, &Entry::id);
    if (entry != record_.entries.end()) entry->isStop = false;
  }
  const bool isUsersStep = step_ && step_->entry == reached;
  step_.reset();
  present_ = {.id = reached, .isUntouched = !isStep || isUsersStep};
}

bool PageHistory::HasPassed(const List& now) const {
  const int at = step_ ? step_->at : -1;
  if (at < 0 || at >= int(std::min(now.urls.size(), record_.entries.size())) || now.visits.size() != now.urls.size())
    return false;
  return now.present != at && now.visits[at] > step_->after && record_.entries[at].id == step_->entry &&
         IsSame(now.urls[at], record_.entries[at].url);
}

void PageHistory::Follow(const List& now) {
  const int size = int(now.urls.size());
  if (now.present < 0 || now.present >= size) return Take({}, {}, false);
  // The user's step was taken, and the page has gone on from its entry before the view could see it there.
  if (HasPassed(now)) Take({record_.entries, step_->at}, {}, true);
  if (!now.visits.empty()) lastVisit_ = std::ranges::max(now.visits);
  // What the top document told comes first: a state that it pushes at the address of the page on its way is its own.
  for (std::optional<Change>* change : {&told_, &expected_}) {
    for (const bool adds : {true, false}) {
      if (!*change || (*change)->adds.value_or(adds) != adds) continue;
      Record made = Made(record_, **change, adds);
      if (!Fits(made, now)) continue;
      change->reset();
      return Take(std::move(made), now, false);
    }
  }
  // A step to another of the same entries; or no change, where what the top document told is still on its way.
  if (Fits({record_.entries, now.present}, now)) return Take({record_.entries, now.present}, now, true);
  if (std::optional<Record> added = Untold(now)) return Take(std::move(*added), now, false);
  // A change that none of these explains: none of its entries is known to be a stop.
  Record unknown{{}, now.present};
  for (const QUrl& url : now.urls) unknown.entries.push_back({url, NewId()});
  Take(std::move(unknown), now, false);
}

}  // namespace korvel::platform
