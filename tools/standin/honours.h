#pragma once

#include "standin/standin.h"

// What a user earns: badges, the awards that titles are made of, and points. "/users/getBadges" and "/users/getAwards"
// answer with empty "missions" and "groups"; whoever hands these out fills them in with `Amend`.
namespace korvel::standin {

// Ids count from 1. A returning user starts with the badges 1 to 3 and the awards 1 to 9.
inline constexpr int kBadgeCount = 11;
inline constexpr int kAwardCount = 14;

// {"id", "name", "ruby", "url"}
Json Badge(int id);
// {"id", "name", "ruby"}
Json Award(int id);

// The records, each with a "master_badge_id", of the badges of the request's "display_id", or else of the caller.
Json EarnedBadges(Call& call);

// Neither changes what the caller owns already.
void GrantBadge(Call& call, int id);
void GrantAward(Call& call, int id);

// Adds to the caller's balance and writes a line into the passbook. The rank's points are not touched.
void BookPoints(Call& call, const std::string& title, int points);

}  // namespace korvel::standin
