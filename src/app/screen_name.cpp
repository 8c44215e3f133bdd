/*
 * Converts between screen values and their names through a described list of the enum's members,
 * so a member missing from that list has no name and cannot be parsed.
 */
#include "app/screen_name.h"

#include <boost/describe.hpp>

namespace korvel::app {

BOOST_DESCRIBE_ENUM(ScreenName, None, ApiTest, Start, StartOrvixAgreement, StartQUOVLink, StartModuleAgreement,
                    StartCategorySelect, StartNotificationDescription, StartMaintenance, StartOpening,
                    StartBirthdayInput, StartAppVersion, StartTakeOver, StartLoading, StartPreExplainIDFAPopup,
                    StartAgreementExplanation, StartServiceEnded, Home, NewHome, Book, BookTop, TitleDetail,
                    BookHistory, BookFavorite, BookAll, Archive, ArchiveCharacter, ArchiveMecha, ArchiveSeriesList,
                    ArchiveSeriesDetails, ArchiveSearch, ArchiveDetail, ArchiveOther, ArchiveSd, Tool, MyPage,
                    MyPageMissionList, MyPagePassbook, MyPageSetting, MyPageGamePoint, MyPageHelp, MovieList,
                    MoviePlayer, UserComments, Souvenir, TessilsNote)

QString ToString(ScreenName screenName) {
  // Home and NewHome share the value 200, so the lookup alone could answer with either name.
  if (screenName == ScreenName::Home) return "Home";
  // A value without a member, such as 250, gives an empty string.
  return boost::describe::enum_to_string(screenName, "");
}

std::optional<ScreenName> ParseScreenName(const QString& name) {
  ScreenName parsed{};
  // The match is exact. "NewHome" parses to 200, which ToString then writes as "Home".
  if (boost::describe::enum_from_string(qUtf8Printable(name), parsed)) return parsed;
  return std::nullopt;
}

}  // namespace korvel::app
