#pragma once

#include <QUrl>
#include <optional>
#include <vector>

namespace korvel::platform {

// The view's own record of its history, kept beside the engine's list of entries: which entries are stops, the places
// where the user acted. The user's back goes to the nearest earlier stop, and forward to the nearest later one, or to
// the last entry where none is. Only the app's input makes stops, which no page can see, make or hide: each press that
// the app delivers to the engine is the user's act on the entry present at it, which becomes a stop once the press is
// released, or once a new document follows it; the entry present at a key becomes one too, and so does the one that
// the app leaves by its own load. An entry that the page leaves by itself (by a new entry of its own or of a frame, or
// by its own step) before the user acts on it is no stop, so that a page that answers the user's step with entries or
// a step of its own is left. The top document tells the entries that it makes before the engine lists them, which
// tells a pushed entry from a step to the same address; an entry that nobody told, a frame has made. The times at
// which the engine last made each entry present tell that the user's step has reached its entry even where a page or
// a frame has answered the step with an entry of its own before the view looked, so that the list looks as before.
class PageHistory {
 public:
  // The engine's list of entries, the earliest first, and which of them is the present one.
  struct List {
    std::vector<QUrl> urls;
    int present = -1;
    // When each entry was last made present, in the engine's milliseconds; none where that is unknown.
    std::vector<qint64> visits;
  };

  // The app has delivered a press to the engine: a tap's, or a long press's at its moment.
  void Pressed();
  // The app has delivered its release.
  void Released();
  // The user has pressed a key in the view.
  void Keyed();
  // The app loads a page, as the user's tap in the app's own controls would.
  void LoadsPage();
  // Whether the user has acted on the present entry since it became present, as a step that the page asks for needs:
  // each act allows one.
  bool TakeAct();

  // A top document is on its way to `url`. The engine adds an entry for it, or puts it in the present one's place (a
  // redirect, or a page sent on while it loaded).
  void Expect(const QUrl& url) { expected_ = Change{url}; }
  // No top document is on its way any longer.
  void Forget() { expected_.reset(); }
  // The top document adds an entry at `url` (a pushed state or a "#" jump), or replaces its present one (`adds` false).
  void Tell(const QUrl& url, bool adds) { told_ = Change{url, adds}; }
  // A top document has begun: what the one before it told and did not do is void.
  void Committed();
  // Takes in the engine's list, after any change to it.
  void Follow(const List& now);
  // How many entries away the user's step back (-1) or forward (1) goes; 0 for none.
  int StepOffset(int direction) const;
  // The same for the step that the user takes now.
  int TakeStep(int direction);

 private:
  struct Entry {
    QUrl url;
    // Stays with the entry while others come and go.
    int id = 0;
    bool isStop = false;
  };
  struct Record {
    std::vector<Entry> entries;
    int present = -1;
  };
  struct Change {
    QUrl url;
    // Unknown for a document on its way: the engine decides.
    std::optional<bool> adds;
  };
  // What the user has done on the present entry since it became present.
  struct Present {
    int id = -1;
    // It came otherwise than by the page's own step, and the user has not acted on it since.
    bool isUntouched = false;
    // The acts of the user on it that no step of the page's has used.
    int acts = 0;
  };
  // The user's last press, until the next.
  struct Press {
    int entry;
    // Until a document follows it, or the user steps.
    bool awaitsDocument = true;
  };
  // The user's step, until the record reaches its entry.
  struct Step {
    int entry;
    // Its place in the list.
    int at;
    // The latest visit that the engine's list showed as the step began.
    qint64 after;
  };

  Record Made(Record record, const Change& change, bool adds);
  static bool Fits(const Record& record, const List& now);
  // The change as entries added after the present one that no page told, if it is one.
  std::optional<Record> Untold(const List& now);
  // Whether the engine has made the entry of the user's step present since the step began, though another is present.
  bool HasPassed(const List& now) const;
  // Takes `next` as the record, which a step of the page's or of the user's has reached (`isStep`), or a new entry.
  void Take(Record next, const List& now, bool isStep);
  void MakeStop(int id);
  int PresentId() const { return record_.present < 0 ? -1 : record_.entries[record_.present].id; }
  int NewId() { return ++lastId_; }

  Record record_;
  std::optional<Change> told_;
  std::optional<Change> expected_;
  Present present_;
  std::optional<Press> press_;
  std::optional<Step> step_;
  // The latest visit in the engine's list when the record last followed it.
  qint64 lastVisit_ = 0;
  int lastId_ = 0;
};

}  // namespace korvel::platform
