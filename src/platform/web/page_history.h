#pragma once

#include <QUrl>
#include <optional>
#include <vector>

namespace korvel::platform {

// The view's own record of how each entry of its history was made, kept beside the engine's list of them. The user's
// back and forward walk only the pages that the app loaded, a redirect of such a load, or a page that the user reached
// by a tap: a state that a page pushes, a "#" jump, an entry that a frame adds and a page that a page loads without
// the user's tap cost the user no press, whatever their address.
class PageHistory {
 public:
  // The engine's list of entries, the earliest first, and which of them is the present one.
  struct List {
    std::vector<QUrl> urls;
    int present = -1;
  };

  // The top document is to be replaced by one at `url`, made by the user (the app's load, its redirect, or a tap) or
  // not; its entry is the next one that appears at that address.
  void Expect(const QUrl& url, bool byUser);
  // No top document is on its way any longer.
  void Forget() { expected_.reset(); }
  // The app steps `offset` entries away.
  void ExpectStep(int offset) { expectedStep_ = offset; }
  // A top document has begun.
  void Committed() {
    expectedStep_ = 0;
    stepFrom_.reset();
  }
  // Takes in the engine's list, after any change to it. The engine tells each change of the top document's entries;
  // those that frames add may come several at once.
  void Follow(const List& now);
  // How many entries away the user's step back (-1) or forward (1) goes; 0 for none. It goes to the nearest of the
  // user's pages that is not the present document's own, so that a page whose states are stepped through never hears
  // the user's step.
  int StepOffset(int direction) const;

 private:
  struct Entry {
    QUrl url;
    // Entries of one run share their top document.
    int run = 0;
    bool isUsers = false;
  };
  struct Expected {
    QUrl url;
    bool byUser;
  };
  using Entries = std::vector<Entry>;
  // One reading of the change from the entries as they were.
  struct Reading {
    Entries entries;
    int present;
    bool usesExpected = false;
    bool isStep = false;
    bool isAdded = false;
  };

  std::vector<Reading> Readings(const List& now);
  bool Matches(const QUrl& url) const;
  // Where readings differ, only what they agree on is kept: an entry is the user's only if it is in every reading.
  Reading Merge(const std::vector<Reading>& readings);
  // The reading to take where others fit too: the app's own step, or a return from a step that the app did not take
  // and no document followed (the engine shows a step that is on its way as taken, and goes back where it is refused).
  std::optional<Reading> Known(const std::vector<Reading>& readings, int present) const;

  Entries entries_;
  int present_ = -1;
  std::optional<Expected> expected_;
  int expectedStep_ = 0;
  std::optional<int> stepFrom_;
  int runs_ = 0;
};

}  // namespace korvel::platform
