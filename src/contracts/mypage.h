#pragma once

#include "api/records/common.h"
#include "api/records/questionnaire.h"
#include "framework/screens/addendum.h"

// My page, the profile, missions and achievements. An opener fetches what its dialog needs first, and fails without
// opening anything when that does.
namespace korvel::mypage {

// The missions, fetched under the forced loading overlay. The page is 0 daily, 1 monthly or 2 achievements; -1 is the
// usual one.
Task<> OpenMyPageGamePoint(int missionCategoryId = -1);
// `backAction` runs when the dialog is gone.
Task<> OpenMyPageSetting(Action backAction = {});
Task<> OpenMyPagePassbook();
Task<> OpenMyPageProfile();
Task<> OpenMyPageHelp();
Task<> OpenRequestDialog();
// The beginner guide, fetched under the forced loading overlay.
Task<> OpenBeginnerDialog();

// The own achievement log. `onUpdate` runs after the user has changed the worn badge in the app-wide user.
Task<> OpenAchievementListDialog(Action onUpdate = {});
// Another user's. False, with nothing shown, when that account is withdrawn.
Task<bool> OpenAchievementOthersListDialog(QString displayId, QString userName, bool isOpenActivity);

struct RankResetAddendum : IAddendum {
  StartQuestionnaireRequestData requestData;
  Action closeEvent;
};
Task<> OpenRankResetDialog(RankResetAddendum addendum);

// Notes a cleared mission's change of rank, for the rank-up effect that is shown later.
void SetRankUpEffectData(const ClearMissionsRequestData& clearMission);
// Forgets all such changes, for another account or a rank that was reset.
void ClearRankUpEffectData();

}  // namespace korvel::mypage
