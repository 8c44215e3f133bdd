#pragma once

#include "framework/base.h"
#include "platform/async/event.h"
#include "platform/async/task.h"
#include "platform/scene/ref.h"

namespace korvel::platform {
class Button;
}

namespace korvel::framework {

// The stack of visible back buttons. The back key changes nothing by itself: it clicks the top one. A view puts its
// button here with `BaseSceneView::PushBackKey`.
class AndroidBackKey : public Pinned {
 public:
  // While set the key is ignored. Every run starts locked, until the user is logged in.
  static inline bool LockBackKey = true;

  // A kept entry stays when it is pressed. Nothing is added during a press, or when the button is on top already.
  void AddList(const Ref<Button>& button, bool isKeep = false);
  // Pops the button only if it is on top.
  void RemoveList(const Ref<Button>& button);
  // Removes the entries of all buttons under `root`, wherever they lie.
  void RemoveAllUnder(const Ref<Item>& root);
  void ClearBackButtonList();
  int Count() const { return static_cast<int>(backButtonList_.size()); }
  bool IsBack() const { return isBack_; }

  // What the key does. A press is dropped while the key is locked or the app is busy.
  void Press();
  static Task<> OpenConfirmQuitApplicationDialog();

  // Raised by every removal that leaves the stack empty.
  Event<> OnCountZero;

 private:
  struct Entry {
    Ref<Item> button;
    bool isKeep;
  };

  void ClickTop();

  std::vector<Entry> backButtonList_;
  bool isBack_ = false;
};

}  // namespace korvel::framework
