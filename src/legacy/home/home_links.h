#pragma once

#include "api/records/homes.h"
#include "framework/screens/addendum.h"

// Where the taps of the earlier home screen lead, but for those on articles.
namespace korvel::legacy {

Task<> OnClickProductCalendar();
// Asks for the count of unread announcements, which this screen does not show.
void CheckNotificationIsNew();
Task<> OnClickBanner(HomesBanner banner);

// The native player, or the movie list for an id below 1.
Task<> GoToVideo(int videoId);
// A live movie's page.
Task<> FetchMovieDetailsAndRedirect(HomeMovies movie);

// What a book entry shows, in place of leading to either of the other two.
Task<> GoBookErrorMessage();
Task<> GoToBookTop();
Task<> GoToBookDetails(int bookId);

}  // namespace korvel::legacy
