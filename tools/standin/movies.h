#pragma once

#include "standin/world.h"

// The movies and their channels.
namespace korvel::standin {

// Ids run from 1, today's, to the oldest; about two appear each day.
inline constexpr int kMovieCount = 100;

// The record of the movie list and the archive, with the caller's "is_browsed".
Json Movie(const Call& call, int id);
// The record of the home feed, which adds the live flags, "url" and "aspect_ratio".
Json HomeMovie(const Call& call, int id);
// The feed's "live_movies": one on air, one of the partner platform ("is_trvp"), and one that starts tonight.
Json LiveMovies(const Call& call);
// The "channel_master" of any answer.
Json Channels();

}  // namespace korvel::standin
