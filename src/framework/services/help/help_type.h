#pragma once

#include <map>

#include "framework/base.h"

namespace korvel::framework {

// The topics of the help buttons.
enum class HelpType {
  None,
  ToolTop,
  ToolCheckIn,
  ToolLinks,
  MyPage,
  MypageContact,
  MypageRequest,
  MypageNotice,
  MypageMissionList,
  MypagePassbook,
  MyPageSetting,
  MyPageGamePoint,
  MyPageHelp,
  MyPageActivity,
  Reminder,
  ReminderArticleTag,
  ReminderSchedule,
  MyPageProfile,
  MyPageSettingQUOV,
  SouvenirCheckIn,
};

namespace HelpTypes {

// The titles of the FAQ page's sections, which are also their anchors.
inline const std::map<HelpType, QString> HelpTypeDictionary{
    {HelpType::None, ""},
    {HelpType::MyPageProfile, "コルヴェルユポアプリ<br>ポイントプログラムについて"},
    {HelpType::MyPageSettingQUOV, "ミレスソルヴァIDとの連携について"},
    {HelpType::SouvenirCheckIn, "おみやげチェックインについて"},
};

}  // namespace HelpTypes

}  // namespace korvel::framework
