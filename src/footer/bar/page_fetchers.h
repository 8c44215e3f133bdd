#pragma once

#include "app/screen_name.h"
#include "platform/async/task.h"

namespace korvel::footer {

// Requests what one of the swipeable main pages shows, and starts opening its screen. Fails when a request does.
Task<> FetchAndOpenPage(ScreenName page);

// Opens the comments on the first chapter, if the book server has any.
Task<> OnPressCommentButton();

}  // namespace korvel::footer
