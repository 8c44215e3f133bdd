/*
 * Maps the app's typed settings onto one JSON-backed file, with a fixed text key for each value
 * and the server's tag ids as further keys for notices. `Open` has to run first: it loads the
 * file, judges its condition and remembers the trouble for the start, and accessors throw until
 * then. Reads and writes pass through `File()`, flags being integers that count as on when they
 * equal 1. The table of known keys serves twice, to check the types of stored values and to keep
 * server-chosen keys away from the app's own. The file and the trouble state are shared by the
 * whole process, without a lock here.
 */
#include "api/settings_store.h"

#include <array>
#include <optional>
#include <span>

#include "platform/device/settings_file.h"
#include "platform/device/wall_clock.h"

namespace korvel::api {
namespace {

// Earlier installations stored their data under these texts, misspellings included.
constexpr auto kGuidKey = "GuidKey";
constexpr auto kSkipVersionKey = "SkipVersionKey";
constexpr auto kReceiptKey = "ReceiptKey";
constexpr auto kStoreCodeKey = "StoreCodeKey";
constexpr auto kTransitionIdKey = "TransitionIdKey";
constexpr auto kFooterButtonsOrderKey = "FooterButtonsOrder";
constexpr auto kBaseNoticeOptionKey = "BaseNoticeOptionKey";
constexpr auto kRecommendNoticeOptionKey = "RecommendNoticeOptionKey";
// The stored text differs from the constant's name and has to stay so; with a corrected spelling,
// the value of an existing installation would no longer be found.
constexpr auto kAlreadyReadArticleIdsKey = "AlreadyReadedArticleIdsKey";
constexpr auto kAlreadyViewedMoviesIdsKey = "AlreadyViewedMoviesIdsKey";
constexpr auto kScheduleRemindersKey = "ScheduleRemindersKey";
constexpr auto kNextDayPopupKey = "NextDayPopupKey";
constexpr auto kNeverAgainPopupKey = "NeverAgainPopupKey";
constexpr auto kClickLogKey = "ClickLogKey";
constexpr auto kLastClosedScheduleBannerKey = "LastClosedScheduleBannerKey";
constexpr auto kLastClosedCheckInBannerKey = "LastClosedCheckInBannerKey";
constexpr auto kTutorialFlagKey = "TutorialFlagKey";
constexpr auto kOrvixAgreementKey = "IsOrvixAgreement";
constexpr auto kImpressionLogsKey = "ImpressionLogs";
constexpr auto kFooterButtonNewBadgeKey = "FooterButtonNewBadgeLog";
constexpr auto kSearchHistoryKey = "HomeArticleSearchHistory";
constexpr auto kStoreReviewFlagKey = "StoreReviewFlagKey";
constexpr auto kPushInitializedKey = "PushInitializedKey";
constexpr auto kPseudonymKey = "PseudonymKey";
constexpr auto kDisplayIdKey = "DisplayIdKey";
constexpr auto kLocationMasterHashKey = "LobationMasterHashKey";
constexpr auto kLocationMasterKey = "LobationMasterKey";
constexpr auto kNewEventIdKey = "NewEventIdKey";
constexpr auto kTitleImageIgnoreKey = "TitleImageIgnoreKey";
// Indexed by `FirstDescriptionTypes`, so the order must match the enum: `SouvenirPresent` is 3 and
// picks the fourth key. A new enumerator needs its key at the same position.
constexpr std::array kFirstDescriptionKeys{"FirstDescriptionCheckinKey", "FirstDescriptionFriendKey",
                                           "FirstDescriptionSouvenirCheckInKey", "FirstDescriptionSouvenirPresentKey",
                                           "FirstDescriptionSouvenirPresentNoFriendKey"};
// Indexed by `AgreementTypes` in the same way: `Position` is 0, `PositionPermission` is 1.
constexpr std::array kAgreementKeys{"positionAgreementKey", "positionPermissionKey"};

// Empty until `Open`; a second `Open` replaces the file held here.
std::optional<SettingsFile> opened;
SettingsStore::Trouble found = SettingsStore::Trouble::None;
// Set once `TakeTrouble` has reported a lost account, and cleared by `Open`.
bool toldAccountLost = false;

// A new key belongs in the list that fits its accessor, text here or integer below. Left out of
// both, it gets no type check and `IsOwnKey` does not protect it from a push tag of the same name.
constexpr std::array kTextKeys{kGuidKey,
                               kSkipVersionKey,
                               kReceiptKey,
                               kStoreCodeKey,
                               kTransitionIdKey,
                               kFooterButtonsOrderKey,
                               kAlreadyReadArticleIdsKey,
                               kAlreadyViewedMoviesIdsKey,
                               kScheduleRemindersKey,
                               kNextDayPopupKey,
                               kNeverAgainPopupKey,
                               kClickLogKey,
                               kLastClosedScheduleBannerKey,
                               kLastClosedCheckInBannerKey,
                               kImpressionLogsKey,
                               kFooterButtonNewBadgeKey,
                               kSearchHistoryKey,
                               kPseudonymKey,
                               kDisplayIdKey,
                               kLocationMasterHashKey,
                               kLocationMasterKey,
                               kTitleImageIgnoreKey};
// JSON has a single number type, which Qt calls Double, so integers and flags are registered under
// it.
constexpr std::array kIntegerKeys{kBaseNoticeOptionKey, kRecommendNoticeOptionKey, kTutorialFlagKey, kOrvixAgreementKey,
                                  kStoreReviewFlagKey,  kPushInitializedKey,       kNewEventIdKey};

// A value stored under a known key with another type is damage, and is dropped.
SettingsFile::Types KeyTypes() {
  SettingsFile::Types types;
  // The span lets key arrays of different lengths share this one helper.
  const auto insert = [&types](std::span<const char* const> keys, QJsonValue::Type type) {
    for (const char* key : keys) types.insert(key, type);
  };
  insert(kTextKeys, QJsonValue::String);
  insert(kIntegerKeys, QJsonValue::Double);
  insert(kFirstDescriptionKeys, QJsonValue::Double);
  insert(kAgreementKeys, QJsonValue::Double);
  return types;
}

// A push tag's key is the server's choice, so it may be none of these.
bool IsOwnKey(const QString& key) {
  // Built at the first call and then kept, since the set of own keys does not change while the app
  // runs.
  static const SettingsFile::Types kOwnKeys = KeyTypes();
  return kOwnKeys.contains(key);
}

SettingsFile& File() {
  if (!opened) throw Error("the settings have not been opened");
  return *opened;
}

// Compares with 1 instead of testing for non-zero, so a stored 2 reads as off.
bool IsOn(const QString& key) { return File().GetInt(key) == 1; }

// Fractions count: a banner closed 36 hours ago gives 1.5. A missing or unparsable time gives 1.0,
// as if it had been closed a day ago.
double DaysSince(const QString& key) {
  const auto then = DateTime::Parse(File().GetText(key));
  return then ? (WallClock::Now() - *then).TotalDays() : 1.0;
}

// Gives the key that holds a notice option, or nothing when the option may be neither read nor
// written. `tagId` matters for `ByCategory` alone, where the tag itself becomes the key: a tag
// called "TutorialFlagKey" is refused, as is one under which a text is already stored.
std::optional<QString> NoticeKey(RecommendCategories category, const QString& tagId) {
  switch (category) {
    case RecommendCategories::Base:
      return kBaseNoticeOptionKey;
    case RecommendCategories::Recommend:
      return kRecommendNoticeOptionKey;
    case RecommendCategories::ByCategory:
      // The server chooses this key; it must not replace one of the app's own values, such as the account or the
      // tutorial flag, nor any stored text.
      if (!IsOwnKey(tagId) && File().GetText(tagId).isEmpty()) return tagId;
  }
  return std::nullopt;
}

}  // namespace

void SettingsStore::Open(const QString& file) {
  // Has to come before the switch, because `HasAccountData` reads through `File()`, which throws
  // while nothing is open.
  opened.emplace(file, KeyTypes());
  toldAccountLost = false;
  switch (opened->Found()) {
    case SettingsFile::Condition::Intact:
      found = Trouble::None;
      break;
    case SettingsFile::Condition::Repaired:
    case SettingsFile::Condition::Salvaged:
      // After a repair, an empty guid is what marks the account as lost; other missing values are
      // not reported as trouble.
      found = HasAccountData() ? Trouble::None : Trouble::AccountLost;
      break;
    case SettingsFile::Condition::Untouchable:
      found = Trouble::Unreadable;
      break;
  }
  // A repaired file that still has its account is no trouble for the user, but it is logged all
  // the same.
  if (found == Trouble::None && opened->Found() == SettingsFile::Condition::Intact) return;
  const char* account = found == Trouble::AccountLost ? "; the account is not among them" : "";
  qWarning("%s%s", qUtf8Printable(opened->Report()), account);
}

SettingsStore::Trouble SettingsStore::Found() { return found; }

SettingsStore::Trouble SettingsStore::TakeTrouble() {
  // The exchange runs only for a lost account: the first call returns `AccountLost` and later ones
  // `None`. `Unreadable` is returned on each call, and `Found` keeps its answer in both cases.
  if (found == Trouble::AccountLost && std::exchange(toldAccountLost, true)) return Trouble::None;
  return found;
}

// The trouble found by `Open` is left as it was; only the file is cleared.
void SettingsStore::DeleteAll() { File().DeleteAll(); }

void SettingsStore::KeepUnsaved() {
  // Tests `opened` directly instead of using `File()`, so a call before `Open` does nothing rather
  // than throw.
  if (opened) opened->KeepUnsaved();
}

QString SettingsStore::Guid() { return File().GetText(kGuidKey); }
void SettingsStore::SetAccount(const QString& guid) { File().SetText(kGuidKey, guid); }
// The guid alone decides; a stored pseudonym or display id does not make an account.
bool SettingsStore::HasAccountData() { return !Guid().isEmpty(); }
QString SettingsStore::GetPseudonym() { return File().GetText(kPseudonymKey); }
QString SettingsStore::GetDisplayId() { return File().GetText(kDisplayIdKey); }

void SettingsStore::SetVisibleToUserId(const QString& pseudonym, const QString& display) {
  File().SetText(kPseudonymKey, pseudonym);
  File().SetText(kDisplayIdKey, display);
}

// Takes the footer order along with the guid. The pseudonym, the display id and the purchase
// values stay stored.
void SettingsStore::DeleteAccountData() {
  File().Delete(kGuidKey);
  File().Delete(kFooterButtonsOrderKey);
}

QString SettingsStore::SkipVersion() { return File().GetText(kSkipVersionKey); }
void SettingsStore::SetSkipVersion(const QString& version) { File().SetText(kSkipVersionKey, version); }
// The default of 1 makes a missing flag read as on, unlike the flags read through `IsOn`. Writing
// 0 turns it off.
bool SettingsStore::GetTutorialFlag() { return File().GetInt(kTutorialFlagKey, 1) == 1; }
void SettingsStore::SetTutorialFlag(int flag) { File().SetInt(kTutorialFlagKey, flag); }
bool SettingsStore::IsTutorialOrvixAgreement() { return IsOn(kOrvixAgreementKey); }
void SettingsStore::SetTutorialOrvixAgreement() { File().SetInt(kOrvixAgreementKey, 1); }
void SettingsStore::ClearTutorialOrvixAgreement() { File().SetInt(kOrvixAgreementKey, 0); }
QString SettingsStore::GetTitleImageIgnoreData() { return File().GetText(kTitleImageIgnoreKey); }
void SettingsStore::SetTitleImageIgnoreData(const QString& text) { File().SetText(kTitleImageIgnoreKey, text); }

QString SettingsStore::FooterButtonsOrder() { return File().GetText(kFooterButtonsOrderKey); }
void SettingsStore::SetFooterButtonsOrder(const QString& order) { File().SetText(kFooterButtonsOrderKey, order); }
// Asks for the key, not for a non-empty text, which differs from the test in `HasAccountData`.
bool SettingsStore::HasFooterButtonsOrderData() { return File().Has(kFooterButtonsOrderKey); }
int SettingsStore::GetNewEventId() { return File().GetInt(kNewEventIdKey); }
void SettingsStore::SetNewEventId(int id) { File().SetInt(kNewEventIdKey, id); }
// Ids are taken to grow: with 12 stored, 13 is new, while 12 and 11 are not. The check stores
// nothing, so the caller has to record the id through `SetNewEventId`.
bool SettingsStore::IsNewEventId(int eventId) { return GetNewEventId() < eventId; }
QString SettingsStore::GetNextDayPopups() { return File().GetText(kNextDayPopupKey); }
void SettingsStore::SetNextDayPopups(const QString& json) { File().SetText(kNextDayPopupKey, json); }
QString SettingsStore::GetNeverAgainPopups() { return File().GetText(kNeverAgainPopupKey); }
void SettingsStore::SetNeverAgainPopups(const QString& json) { File().SetText(kNeverAgainPopupKey, json); }
double SettingsStore::GetDaysSinceLastClosedScheduleBanner() { return DaysSince(kLastClosedScheduleBannerKey); }
double SettingsStore::GetDaysSinceLastClosedCheckInBanner() { return DaysSince(kLastClosedCheckInBannerKey); }

void SettingsStore::SetLastClosedScheduleBanner(DateTime deviceTime) {
  // `DaysSince` parses this text again, so it must stay in a form that `DateTime::Parse` accepts;
  // otherwise the banner would count as closed one day ago.
  File().SetText(kLastClosedScheduleBannerKey, deviceTime.ToString());
}

void SettingsStore::SetLastClosedCheckInBanner(DateTime deviceTime) {
  File().SetText(kLastClosedCheckInBannerKey, deviceTime.ToString());
}

bool SettingsStore::IsNewFooterButton(const QString& buttonName) {
  // Compares whole names: with "home,map" stored, "map" is known but "ma" is new. An empty log
  // splits into no names, so each button starts as new. A name must not contain a comma, as its
  // pieces would never match it.
  return !File().GetText(kFooterButtonNewBadgeKey).split(',', Qt::SkipEmptyParts).contains(buttonName);
}

void SettingsStore::SetFooterButtonNewBadge(const QString& buttonName) {
  // Keeps the log free of duplicates: adding "map" to "home" gives "home,map", and adding it again
  // changes nothing.
  if (!IsNewFooterButton(buttonName)) return;
  const QString log = File().GetText(kFooterButtonNewBadgeKey);
  File().SetText(kFooterButtonNewBadgeKey, log.isEmpty() ? buttonName : log + ',' + buttonName);
}

bool SettingsStore::isOnNoticeOption(RecommendCategories category, const QString& key) {
  const auto stored = NoticeKey(category, key);
  // A refused key reads as off.
  return stored && IsOn(*stored);
}

void SettingsStore::SetNoticesOption(bool isActive, RecommendCategories category, const QString& key) {
  // A refused key is dropped without telling the caller. The bool is stored as 1 or 0, which is
  // what `IsOn` expects.
  if (const auto stored = NoticeKey(category, key)) File().SetInt(*stored, isActive);
}

QString SettingsStore::ScheduleReminders() { return File().GetText(kScheduleRemindersKey); }
void SettingsStore::SetScheduleReminder(const QString& json) { File().SetText(kScheduleRemindersKey, json); }
bool SettingsStore::IsPushInitialized() { return IsOn(kPushInitializedKey); }
void SettingsStore::SetPushInitialized() { File().SetInt(kPushInitializedKey, 1); }

QString SettingsStore::GetHomeArticleSearchHistory() { return File().GetText(kSearchHistoryKey); }
void SettingsStore::SetHomeArticleSearchHistory(const QString& words) { File().SetText(kSearchHistoryKey, words); }
bool SettingsStore::GetShowedReviewDialog() { return IsOn(kStoreReviewFlagKey); }
// No method here clears this flag by itself; `DeleteAll` is what removes it.
void SettingsStore::SetShowedReviewDialog() { File().SetInt(kStoreReviewFlagKey, 1); }
// Overwrites the stored text, so the caller passes the complete list and not just the newest id.
// The same holds for movies below.
void SettingsStore::SetAlreadyReadArticleIds(const QString& ids) { File().SetText(kAlreadyReadArticleIdsKey, ids); }
void SettingsStore::SetAlreadyViewedMovieIds(const QString& ids) { File().SetText(kAlreadyViewedMoviesIdsKey, ids); }

// `at` checks the index, so an enum value without a key throws instead of reading past the array.
bool SettingsStore::isAgreement(AgreementTypes type) { return IsOn(kAgreementKeys.at(qToUnderlying(type))); }

void SettingsStore::SetAgreement(bool isActive, AgreementTypes type) {
  File().SetInt(kAgreementKeys.at(qToUnderlying(type)), isActive);
}

bool SettingsStore::isOnDisplayFirstDescription(FirstDescriptionTypes type) {
  return IsOn(kFirstDescriptionKeys.at(qToUnderlying(type)));
}

void SettingsStore::SetFirstDescription(bool isActive, FirstDescriptionTypes type) {
  File().SetInt(kFirstDescriptionKeys.at(qToUnderlying(type)), isActive);
}

QString SettingsStore::GetLocationMaster() { return File().GetText(kLocationMasterKey); }
void SettingsStore::SetLocationMaster(const QString& text) { File().SetText(kLocationMasterKey, text); }
QString SettingsStore::GetLocationMasterHash() { return File().GetText(kLocationMasterHashKey); }
// The hash is stored as given and not computed from the text. Whoever replaces the location master
// has to update both, as neither setter touches the other value.
void SettingsStore::SetLocationMasterHash(const QString& hash) { File().SetText(kLocationMasterHashKey, hash); }

QString SettingsStore::GetClickLogs() { return File().GetText(kClickLogKey); }
// Replaces the log rather than adding to it; to append, read the old text first.
// `SetImpressionLog` works the same way.
void SettingsStore::SetClickLog(const QString& log) { File().SetText(kClickLogKey, log); }
QString SettingsStore::GetImpressionLog() { return File().GetText(kImpressionLogsKey); }
void SettingsStore::SetImpressionLog(const QString& log) { File().SetText(kImpressionLogsKey, log); }
void SettingsStore::DeleteImpressionLog() { File().Delete(kImpressionLogsKey); }

QString SettingsStore::Receipt() { return File().GetText(kReceiptKey); }
void SettingsStore::SetReceipt(const QString& json) { File().SetText(kReceiptKey, json); }
QString SettingsStore::StoreCode() { return File().GetText(kStoreCodeKey); }
void SettingsStore::SetStoreCode(const QString& code) { File().SetText(kStoreCodeKey, code); }
QString SettingsStore::TransitionId() { return File().GetText(kTransitionIdKey); }
void SettingsStore::SetTransitionId(const QString& id) { File().SetText(kTransitionIdKey, id); }

// A purchase is spread over three keys with separate setters but is removed as a whole, so that no
// store code or transition id is left behind to be paired with a later receipt.
void SettingsStore::DeleteReceipt() {
  for (const char* key : {kReceiptKey, kStoreCodeKey, kTransitionIdKey}) File().Delete(key);
}

}  // namespace korvel::api
