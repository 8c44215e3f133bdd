#pragma once

#include "framework/base.h"
#include "platform/async/task.h"

namespace korvel::framework {

// Lets the newest of overlapping loads win: an overtaken one is cancelled at its await, so it never applies its answer.
//
//   const auto answer = co_await search_.Await(Search(word));
//
// A flow of several steps names its turn at each of them:
//
//   const Owner turn = build_.Begin();
//   for (const auto& day : days) co_await Within(turn, BuildDay(day));
class Latest {
 public:
  // Cancels the earlier turn. The result is alive until the next `Begin`, `Await` or `Drop`.
  Owner Begin() {
    Drop();
    return turn_;
  }

  template <class T>
  Task<T> Await(Task<T> task) {
    return Within(Begin(), std::move(task));
  }

  void Drop() { turn_.Renew(); }

 private:
  Lifetime turn_;
};

}  // namespace korvel::framework
