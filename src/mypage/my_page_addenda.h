#pragma once

#include "api/records/users.h"
#include "framework/screens/addendum.h"

// What the dialogs of the user's own pages are opened with.
namespace korvel::mypage {

struct MyPageAddendum : IAddendum {
  // The app-wide user itself, so that an edit made in another dialog is there to be read.
  std::shared_ptr<UserModel> resultData = std::make_shared<UserModel>();
  // The text of the user's QR code; empty when there is none.
  QString qr;
  bool is_application = false;
  bool alive_rank_history = false;
};

struct QRpopupAddendum : IAddendum {
  QString qr;
  // Shows the red mark.
  bool is_application = false;
  QString pseudonym;
  // Shown when there is no pseudonym.
  QString display_id;
};

// The dialog shows only `pointLog`, the first page of the point history.
struct MyPagePassbookAddendum : IAddendum {
  int point = 0;
  int coin = 0;
  UsersGetPaymentLogsResultData paymentLog;
  UsersGetPointLogsResultData pointLog;
};

struct MyPageRankHistoryAddendum : IAddendum {
  std::vector<MyPageRankHistoryRequestData::Logs> rankLogs;
};

struct MyPageSettingAddendum : IAddendum {
  std::shared_ptr<UserModel> resultData = std::make_shared<UserModel>();
  // Runs when the dialog is gone.
  Action backAction;
};

struct MyPageBadgeSelectAddendum : IAddendum {
  UsersGetBadgesResultData result;
  int equippedBadge = 0;
  bool isOthers = false;
  // Runs after the worn badge has changed in the app-wide user.
  Action onUpdate;
};

// The answer's four lists, and what the user wears now.
struct MyPageAnotherNameAddendum : IAddendum, UsersGetAwardsResultData {
  int equippedAward1 = 0;
  int equippedAward2 = 0;
  int equippedAwardConjunction = 0;
  // Runs after the title has changed in the app-wide user.
  Action onUpdate;
};

}  // namespace korvel::mypage
