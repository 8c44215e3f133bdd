#pragma once

#include "framework/base.h"
#include "platform/async/task.h"

namespace korvel::media {

// Takes the latest entry off the back history and opens it: an article as it was, a movie with its page fetched again.
// False when there is none, when it is of another kind, and when the fetch fails.
Task<bool> ReopenFromBackHistory();

}  // namespace korvel::media
