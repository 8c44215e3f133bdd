#pragma once

#include <map>

#include "framework/base.h"
#include "platform/async/task.h"

// The server refuses a call with an ordinary answer whose `result_status` is not 0. Wrap the call, and the lines after
// it run only when the server has agreed:
//
//   const auto answer = co_await Accepted(request);
//   co_await Accepted(request, {{122, "EventSheetsSelect-AppliedTicketMessage"}});
//
// A change that is shown before the answer is taken back by a guard, on a refusal and on a failure alike:
//
//   ScopeGuard undo([this] { ShowLiked(false); });
//   co_await Accepted(request);
//   undo.Dismiss();

namespace korvel::framework {

// The server said no, and the user has been told.
class Refused : public HandledError {
 public:
  explicit Refused(int status)
      : HandledError(QString("the server refused with status %1").arg(status)), status(status) {}

  int status;
};

// Text keys by `result_status`. An empty key shows nothing; a status that is not listed shows "CommonErrorMessage".
using RefusalTexts = std::map<int, QString>;

// Unless `status` is 0: tells the user, without waiting for the dialog, and throws `Refused`.
void RequireAccepted(int status, const RefusalTexts& texts = {});

// The `result_status` of an answer or of a pointer to one; 0 for anything that carries none.
template <class Answer>
int ResultStatusOf(const Answer& answer) {
  if constexpr (requires { answer.result_status; }) {
    return static_cast<int>(answer.result_status);
  } else if constexpr (requires { answer->result_status; }) {
    return static_cast<int>(answer->result_status);
  } else {
    return 0;
  }
}

template <class Answer>
  requires requires(Answer answer) { answer.result_status; } || requires(Answer answer) { answer->result_status; }
Task<Answer> Accepted(Task<Answer> request, RefusalTexts texts = {}) {
  Answer answer = co_await request;
  RequireAccepted(ResultStatusOf(answer), texts);
  co_return answer;
}

}  // namespace korvel::framework
