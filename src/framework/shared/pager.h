#pragma once

#include <limits>

#include "framework/shared/refusal.h"
#include "platform/ui/scroll_view.h"

namespace korvel::framework {

// The page count of a paged list. One request runs at a time, the count moves only when a page has arrived and was not
// refused, and a request that a reload overtook is cancelled. So the lines after the await only add rows:
//
//   Task<> FriendListPresenter::LoadMore() {  // may be called on every frame
//     const auto answer = co_await pager_.Next(view->list, [this](int page) { return FetchFriends(page); });
//     pager_.SetLastPage(answer.result.max);
//     AddRows(answer.result.users);
//   }
//
// `fetch` is called at once or not at all, and returns the request's task. A list that pages by date ignores the number
// and calls `Finish` at its end.
class Pager {
 public:
  static constexpr int kUnknown = std::numeric_limits<int>::max();

  explicit Pager(int firstPage = 1);
  Pager(const Pager&) = delete;
  Pager& operator=(const Pager&) = delete;

  // The following page, for a see-more button. Cancelled while a request runs and after the last page.
  template <class Fetch>
  auto Next(Fetch fetch) {
    return Next(nullptr, std::move(fetch));
  }

  // The same for a scroll trigger. After a failure it is also cancelled until the user scrolls `list` anew.
  template <class Fetch>
  auto Next(const Ref<ScrollView>& list, Fetch fetch) {
    if (!HasMore() || Busy() || (list && state_->awaitsScroll)) return Declined<decltype(fetch(0))>();
    return Request(state_, Page() + 1, list, std::move(fetch));
  }

  // The first page again, for a refresh or another tab, word or order. When it fails, the count stays as it was, to
  // match the rows that still show.
  template <class Fetch>
  auto Reload(Fetch fetch) {
    return GoTo(state_->firstPage, std::move(fetch));
  }

  // Any page, for a list that shows one page at a time.
  template <class Fetch>
  auto GoTo(int page, Fetch fetch) {
    Abandon();
    return Request(state_, page, nullptr, std::move(fetch));
  }

  // Starts over with nothing loaded, or with pages that came another way, such as in the addendum.
  void Reset() { Reset(state_->firstPage - 1); }
  void Reset(int loadedPage, int lastPage = kUnknown);

  void SetLastPage(int lastPage) { state_->lastPage = lastPage; }
  // No page follows the one last loaded.
  void Finish() { SetLastPage(Page()); }
  // Whether the server now counts other pages than before: rows have shifted between them, so the list needs a reload.
  bool LastPageMoved(int lastPage) const { return LastPage() != kUnknown && LastPage() != lastPage; }

  // The page last loaded; one less than the first while there is none.
  int Page() const { return state_->page; }
  int LastPage() const { return state_->lastPage; }
  bool HasMore() const { return Page() < LastPage(); }
  bool Busy() const { return state_->busy; }

 private:
  // Shared with the running request, which may outlive the pager.
  struct State {
    void Arrive(int arrived);
    void Fail(const Ref<ScrollView>& list);
    void AllowRetry();

    int firstPage = 1;
    int page = 0;
    int lastPage = kUnknown;
    bool busy = false;
    bool awaitsScroll = false;
    Lifetime request;
    Lifetime scrollWatch;
  };

  template <class AnswerTask>
  static AnswerTask Declined() {
    const TaskSource<decltype(std::declval<AnswerTask>().Result())> source;
    source.Cancel();
    return source.GetTask();
  }

  template <class Fetch>
  static std::invoke_result_t<Fetch, int> Request(std::shared_ptr<State> state, int page, Ref<ScrollView> list,
                                                  Fetch fetch) {
    const Owner turn = state->request;
    state->busy = true;
    ScopeGuard failure([&] {
      if (turn.Alive()) state->Fail(list);
    });
    auto answer = co_await Within(turn, fetch(page));
    RequireAccepted(ResultStatusOf(answer));
    failure.Dismiss();
    state->Arrive(page);
    co_return answer;
  }

  void Abandon();

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace korvel::framework
