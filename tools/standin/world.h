#pragma once

#include "standin/standin.h"

// What all features agree on: the accounts, the other users and the names of the invented world.
namespace korvel::standin {

// An account holds "guid", "token", "user" (the user record), "login_count", "is_tutorial", "is_birthday_entered",
// "consents" and "terms_version", and whatever features keep through `Call::Mine`.
Json& Accounts();
// Null when there is none. The reference stays good.
Json* FindAccount(const std::string& key, const Json& value);
// A new account: in its first run, unless the switch "account" is "returning".
Json& CreateAccount();
// Gives the account a new token, which ends the old one.
std::string RenewToken(Json& account);

// A dozen user records. The last but one has no name; the last has withdrawn.
const Json& OtherUsers();
bool HasWithdrawn(const std::string& displayId);

// Ranks count from 1, and a rank begins at `(id - 1) * kPointsPerRank`.
inline constexpr int kRankCount = 12;
inline constexpr int kPointsPerRank = 500;
// {"rank_id", "rank_name", "rank_url"}
Json Rank(int id);
// Sets the user's points and all the rank fields that follow from them.
void SetRankPoints(Json& user, int points);
// The plate that shows an award's title, as "master_award_url1" and the award records give it.
std::string AwardPicture(int id, const std::string& title);

// Supplies the table inside LocationMaster.zip: a header line, rows, and a final line break.
void ProvideLocationMaster(std::function<std::string()> table);

// Any number picks an entry; use the same number as a picture's seed.
struct Name {
  std::string text;
  std::string kana;
};
const Name& Work(int number);
const Name& Character(int number);
const Name& Machine(int number);
const Name& Place(int number);
// A news headline, and a paragraph of running text.
std::string Headline(int number);
std::string Paragraph(int number);

// The entry for any `number` of a list that repeats.
template <class List>
const auto& Pick(const List& list, int number) {
  return std::data(list)[static_cast<unsigned>(number) % std::size(list)];
}

}  // namespace korvel::standin
