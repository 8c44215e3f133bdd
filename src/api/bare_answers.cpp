#include "api/bare_answers.h"

#include <map>

#include "api/records/accounts.h"
#include "api/records/common.h"
#include "api/records/users.h"

namespace korvel::api {
namespace {

template <class Record>
constexpr Mismatches kAs = &MismatchesOf<Record>;

// The answer records of the endpoints that the app reads bare. The base record itself has no "result".
const std::map<ApiPaths, Mismatches> kRecords = {
    {ApiPaths::AccountsDeleteRequest, kAs<AccountsDeleteRequestData>},
    {ApiPaths::AccountsQUOVRegister, kAs<AccountsQUOVRegisterRequestData>},
    {ApiPaths::HomesAnswer, kAs<IRequestDataBase>},
    {ApiPaths::HomesSkipAnswer, kAs<IRequestDataBase>},
    {ApiPaths::HomesCheckRedMark, kAs<IRequestDataBase>},
    {ApiPaths::KPIsPageTransition, kAs<IRequestDataBase>},
    {ApiPaths::KPIsGeoAreaIn, kAs<IRequestDataBase>},
    {ApiPaths::KPIsSendLog, kAs<IRequestDataBase>},
    {ApiPaths::KPIsMovieFullscreen, kAs<IRequestDataBase>},
    {ApiPaths::KPIsYoutubeTransition, kAs<IRequestDataBase>},
    {ApiPaths::TutorialsRecommend, kAs<TutorialsRecommendRequestData>},
    {ApiPaths::UsersChangeName, kAs<UsersChangeNameRequestData>},
    {ApiPaths::UsersRegisterBirthDay, kAs<UsersRegisterBirthDayRequestData>},
    {ApiPaths::UsersSetAwards, kAs<UsersSetAwardsRequestData>},
    {ApiPaths::UsersSetPushState, kAs<CommonResponseRequestData>},
    {ApiPaths::UsersSubmitRequest, kAs<UsersSubmitRequestRequestData>},
    {ApiPaths::UsersUpdateUserTermVerRequestData, kAs<UsersUpdateUserTermVerRequestData>},
};

QStringList Unlisted(const QJsonValue&, const QString& source) {
  return {source + " is read bare, and its answer's record is not listed"};
}

}  // namespace

Mismatches BareAnswerCheck(ApiPaths path) {
  const auto record = kRecords.find(path);
  return record == kRecords.end() ? &Unlisted : record->second;
}

}  // namespace korvel::api
