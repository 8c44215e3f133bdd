/*
 * Gathers pages of users into one list without repeating an id. Hidden users stay stored, so a
 * lookup by id still finds them, while counting and indexing pass over them.
 */
#include "articles/friends/friend_list_model.h"

#include "platform/text/format.h"

namespace korvel::articles {

void FriendListModel::SetModelData(const std::vector<FriendUserData>& users, int souvenir_max) {
  for (const FriendUserData& user : users) {
    // Appending may move the stored users, so a pointer from either getter must not be kept across
    // this call.
    if (!GetDataByDisplayId(user.display_id)) userList_.emplace_back(user, souvenir_max);
  }
  isValid_ = true;
}

void FriendListModel::RemoveData(const QString& displayId) {
  std::erase_if(userList_, [&](const FriendUserModel& user) { return user.DisplayId == displayId; });
}

int FriendListModel::ListCount() const {
  return static_cast<int>(std::ranges::count(userList_, false, &FriendUserModel::IsIgnore));
}

const FriendUserModel* FriendListModel::GetDataByIndex(int index) const {
  for (const FriendUserModel& user : userList_) {
    // The index counts down on shown users alone: with the first user hidden, 0 gives the second.
    if (!user.IsIgnore && index-- == 0) return &user;
  }
  return nullptr;
}

FriendUserModel* FriendListModel::GetDataByDisplayId(const QString& displayId) {
  const auto found = std::ranges::find(userList_, displayId, &FriendUserModel::DisplayId);
  return found == userList_.end() ? nullptr : &*found;
}

QString FriendCountText(int count) {
  constexpr int CounterMax = 999'999;
  // 999,999 still shows plain; 1,000,000 becomes "999,999+".
  return count > CounterMax ? Grouped(CounterMax) + "+" : Grouped(count);
}

}  // namespace korvel::articles
