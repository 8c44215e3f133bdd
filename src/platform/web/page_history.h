#pragma once

#include <QUrl>
#include <optional>
#include <utility>
#include <vector>

namespace korvel::platform {

// The view's own record of how each entry of its history was made, kept beside the engine's list of them. The user's
// back and forward pass over an entry only where its page added another entry (a page, a pushed state, a "#" jump)
// without the user's tap: such a page would send the user on again, or answer the user's step with new entries. Every
// other entry is a step: the app's own pages and their redirects, and whatever the user's tap made among them. The
// top document tells each entry that it makes before the engine lists it; an entry that nobody told, a frame has made,
// and it is passed over. A tap's credit goes to the first entry or page change that follows it, however late it
// comes, and to none after: so a tap makes one entry or step at most, and what a page makes in answer to the user's
// step, after a new document has begun or once a frame's entry has taken the tap, it makes without one. A press
// begins a tap that only its end tells: what the page makes first while the finger is down (a tab that it shows as
// the finger goes down) is the tap's where the press ends as one.
class PageHistory {
 public:
  // The engine's list of entries, the earliest first, and which of them is the present one.
  struct List {
    std::vector<QUrl> urls;
    int present = -1;
  };

  // The top document is to be replaced by one at `url`, by the app's load or the user's tap (`byUser`) or not. The
  // engine adds an entry for it, or puts it in the present entry's place (a redirect, or a page sent on while loading).
  void Expect(const QUrl& url, bool byUser) { expected_ = Change{url, byUser ? Credit::User : Credit::None}; }
  // The same for a page change that the top document starts, which takes the tap.
  void ExpectFromPage(const QUrl& url) { expected_ = Change{url, Take()}; }
  // The page on its way is sent on to `url` before it comes, and keeps its standing.
  void Redirect(const QUrl& url) { expected_ = Change{url, expected_ ? expected_->credit : Credit::None}; }
  // No top document is on its way any longer.
  void Forget() { expected_.reset(); }
  // The user's finger has gone down on the top document or a frame of its origin.
  void Pressed() {
    EndPress(false);
    press_ = Press::On;
  }
  // The user has tapped there: a press has ended where it began, or a key has activated what has the focus.
  void Tapped() {
    isTapped_ = isTapped_ || press_ != Press::Taken;
    EndPress(true);
  }
  // The press has ended as no tap: the finger has moved away, or the engine has taken the press over.
  void Dragged() { EndPress(false); }
  // Whether the entry or page change that follows now is the user's: it takes the tap, if one is left, or else the
  // press that is on, whose end it does not wait for.
  bool TakeTap() { return Take() == Credit::User; }
  // The top document adds an entry at `url` (a pushed state or a "#" jump), which takes the tap, or replaces its
  // present one (`adds` false), which takes none: pages keep their place in it before they push the next.
  void Tell(const QUrl& url, bool adds) { told_ = Change{url, adds ? Take() : Credit::None, adds}; }
  // A top document has begun: what the one before it told and did not do is void, and so is a tap or press left in it.
  void Committed() {
    told_.reset();
    Forfeit();
  }
  // Takes in the engine's list, after any change to it.
  void Follow(const List& now);
  // How many entries away the user's step back (-1) or forward (1) goes; 0 for none.
  int StepOffset(int direction) const;
  // The same for the step that the user takes now, which takes the tap before it.
  int TakeStep(int direction) {
    Forfeit();
    return StepOffset(direction);
  }

 private:
  // Whose an entry or page change is: the user's, the page's, or the user's only where the press that is on ends as a
  // tap.
  enum class Credit { None, User, Press };
  // Whether a press of the user is on, and whether an entry or page change has taken it.
  enum class Press { None, On, Taken };

  struct Entry {
    QUrl url;
    bool isPassedOver = false;
    // Passed over unless the press that is on ends as a tap.
    bool awaitsPress = false;
  };
  struct Record {
    std::vector<Entry> entries;
    int present = -1;
  };
  struct Change {
    QUrl url;
    Credit credit;
    // Unknown for a document on its way: the engine decides.
    std::optional<bool> adds;
  };

  // The tap or press that the change that comes now takes.
  Credit Take();
  // The press is over, and what took it is the user's where it ends as a tap (`isTap`).
  void EndPress(bool isTap);
  // No tap or press is left.
  void Forfeit() {
    isTapped_ = false;
    EndPress(false);
  }
  static Record Made(Record record, const Change& change, bool adds);
  static bool Fits(const Record& record, const List& now);
  // The change as entries added after the present one that no page told, if it is one.
  std::optional<Record> Untold(const List& now) const;

  Record record_;
  std::optional<Change> told_;
  std::optional<Change> expected_;
  bool isTapped_ = false;
  Press press_ = Press::None;
};

}  // namespace korvel::platform
