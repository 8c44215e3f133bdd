#pragma once

#include <QUrl>
#include <optional>
#include <vector>

namespace korvel::platform {

// The view's own record of how each entry of its history was made, kept beside the engine's list of them. The user's
// back and forward pass over an entry only where its page added another entry (a page, a pushed state, a "#" jump)
// without the user's tap: such a page would send the user on again, or answer the user's step with new entries. Every
// other entry is a step: the app's own pages and their redirects, and whatever the user's tap made among them. The
// top document tells each entry that it makes, and whether the user's tap made it, before the engine lists it; an
// entry that nobody told, a frame has made, and it is passed over.
class PageHistory {
 public:
  // The engine's list of entries, the earliest first, and which of them is the present one.
  struct List {
    std::vector<QUrl> urls;
    int present = -1;
  };

  // The top document is to be replaced by one at `url`, by the app's load or the user's tap (`byUser`) or not. The
  // engine adds an entry for it, or puts it in the present entry's place (a redirect, or a page sent on while loading).
  void Expect(const QUrl& url, bool byUser) { expected_ = Change{url, byUser, std::nullopt}; }
  // No top document is on its way any longer.
  void Forget() { expected_.reset(); }
  // The top document adds an entry at `url` (a pushed state or a "#" jump) or replaces its present one (`adds` false),
  // on the user's tap or not.
  void Tell(const QUrl& url, bool adds, bool byTap) { told_ = Change{url, byTap, adds}; }
  // A top document has begun: what the one before it told and did not do is void.
  void Committed() { told_.reset(); }
  // Takes in the engine's list, after any change to it.
  void Follow(const List& now);
  // How many entries away the user's step back (-1) or forward (1) goes; 0 for none.
  int StepOffset(int direction) const;

 private:
  struct Entry {
    QUrl url;
    bool isPassedOver = false;
  };
  struct Record {
    std::vector<Entry> entries;
    int present = -1;
  };
  struct Change {
    QUrl url;
    bool byUser;
    // Unknown for a document on its way: the engine decides.
    std::optional<bool> adds;
  };

  static Record Made(Record record, const Change& change, bool adds);
  static bool Fits(const Record& record, const List& now);
  // The change as entries added after the present one that no page told, if it is one.
  std::optional<Record> Untold(const List& now) const;

  Record record_;
  std::optional<Change> told_;
  std::optional<Change> expected_;
};

}  // namespace korvel::platform
