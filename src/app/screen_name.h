#pragma once

#include <optional>

#include "framework/base.h"

namespace korvel::app {

// A screen's presenter is named after its member. The hundreds are the page types of the usage log.
enum class ScreenName {
  None = 0,
  ApiTest = 1,
  Start = 100,
  StartOrvixAgreement,
  StartQUOVLink,
  StartModuleAgreement,
  StartCategorySelect,
  StartNotificationDescription,
  StartMaintenance,
  StartOpening,
  StartBirthdayInput,
  StartAppVersion,
  StartTakeOver,
  StartLoading,
  StartPreExplainIDFAPopup,
  StartAgreementExplanation,
  StartServiceEnded,
  Home = 200,
  NewHome = Home,
  Book = 300,
  BookTop,
  TitleDetail,
  BookHistory,
  BookFavorite,
  BookAll,
  Archive = 400,
  ArchiveCharacter,
  ArchiveMecha,
  ArchiveSeriesList,
  ArchiveSeriesDetails,
  ArchiveSearch,
  ArchiveDetail,
  ArchiveOther,
  ArchiveSd,
  Tool = 500,
  MyPage = 600,
  MyPageMissionList,
  MyPagePassbook,
  MyPageSetting,
  MyPageGamePoint,
  MyPageHelp,
  MovieList = 700,
  MoviePlayer,
  UserComments = 800,
  Souvenir = 900,
  TessilsNote = 1000,
};

// The member's name; "Home" for 200.
QString ToString(ScreenName screenName);
std::optional<ScreenName> ParseScreenName(const QString& name);

}  // namespace korvel::app
