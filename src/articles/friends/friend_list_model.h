#pragma once

#include "articles/friends/friend_list_item.h"

namespace korvel::articles {

// The users of one tab, in the order of their arrival.
class FriendListModel {
 public:
  // Appends the users of a page that it does not hold yet.
  void SetModelData(const std::vector<FriendUserData>& users, int souvenir_max);
  void Clear() { *this = {}; }
  void RemoveData(const QString& displayId);

  // Whether a page has been stored.
  bool IsValid() const { return isValid_; }
  // These two leave out the hidden users. Null when there is none.
  int ListCount() const;
  const FriendUserModel* GetDataByIndex(int index) const;
  // Finds a hidden user too.
  FriendUserModel* GetDataByDisplayId(const QString& displayId);

 private:
  std::vector<FriendUserModel> userList_;
  bool isValid_ = false;
};

// "12,345", and at most "999,999+".
QString FriendCountText(int count);

}  // namespace korvel::articles
