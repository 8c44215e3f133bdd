#pragma once

#include <QString>

#include "framework/base.h"
#include "platform/text/date_time.h"

namespace korvel::api {

enum class FirstDescriptionTypes { Checkin, Friend, SouvenirCheckIn, SouvenirPresent, SouvenirPresentNoFriend };
enum class RecommendCategories { Base, Recommend, ByCategory };

// The one gateway to what the app keeps across runs. Every write reaches the disk at once. A missing text reads as
// empty and a missing flag as off.
class SettingsStore {
 public:
  enum class AgreementTypes { Position, PositionPermission };

  // What the start has to tell the user about the stored settings.
  enum class Trouble {
    None,
    // They were damaged, and the account was not among what could be read: the next login makes a new one.
    AccountLost,
    // They may not be read, or are damaged and cannot be set aside: nothing is stored, and no account may be made.
    Unreadable,
  };

  // The application calls this once, before anything is read. A damaged file keeps what can still be read, also when
  // the storage refuses its repair, which the storage's refusal then tells.
  static void Open(const QString& file);
  static Trouble Found();
  // `AccountLost` only once, so that the user is told once.
  static Trouble TakeTrouble();
  static void DeleteAll();
  // Writes what a full storage refused, once it has room (a change writes it too).
  static void KeepUnsaved();

  // The guid is the account's only credential: never log it.
  static QString Guid();
  static void SetAccount(const QString& guid);
  static bool HasAccountData();
  static void DeleteAccountData();
  static void SetVisibleToUserId(const QString& pseudonym, const QString& display);
  static QString GetPseudonym();
  static QString GetDisplayId();

  // Start flow. The tutorial flag is on until the tutorial has been finished.
  static QString SkipVersion();
  static void SetSkipVersion(const QString& version);
  static bool GetTutorialFlag();
  static void SetTutorialFlag(int flag);
  static bool IsTutorialOrvixAgreement();
  static void SetTutorialOrvixAgreement();
  static void ClearTutorialOrvixAgreement();
  static QString GetTitleImageIgnoreData();
  static void SetTitleImageIgnoreData(const QString& text);

  // Footer, popups and banners. A banner that was never closed counts as closed one day ago.
  static QString FooterButtonsOrder();
  static void SetFooterButtonsOrder(const QString& order);
  static bool HasFooterButtonsOrderData();
  static bool IsNewFooterButton(const QString& buttonName);
  static void SetFooterButtonNewBadge(const QString& buttonName);
  static int GetNewEventId();
  static void SetNewEventId(int id);
  static bool IsNewEventId(int eventId);
  static QString GetNextDayPopups();
  static void SetNextDayPopups(const QString& json);
  static QString GetNeverAgainPopups();
  static void SetNeverAgainPopups(const QString& json);
  static double GetDaysSinceLastClosedScheduleBanner();
  static void SetLastClosedScheduleBanner(DateTime deviceTime);
  static double GetDaysSinceLastClosedCheckInBanner();
  static void SetLastClosedCheckInBanner(DateTime deviceTime);

  // Notifications. `key` is the server's push tag id, and counts for `ByCategory` only.
  static bool isOnNoticeOption(RecommendCategories category, const QString& key = {});
  static void SetNoticesOption(bool isActive, RecommendCategories category, const QString& key = {});
  static QString ScheduleReminders();
  static void SetScheduleReminder(const QString& json);
  static bool IsPushInitialized();
  static void SetPushInitialized();

  // Articles and movies.
  static QString GetHomeArticleSearchHistory();
  static void SetHomeArticleSearchHistory(const QString& words);
  static bool GetShowedReviewDialog();
  static void SetShowedReviewDialog();
  static void SetAlreadyReadArticleIds(const QString& ids);
  static void SetAlreadyViewedMovieIds(const QString& ids);

  // Check-ins and first-time explanations.
  static bool isAgreement(AgreementTypes type);
  static void SetAgreement(bool isActive, AgreementTypes type);
  static bool isOnDisplayFirstDescription(FirstDescriptionTypes type);
  static void SetFirstDescription(bool isActive, FirstDescriptionTypes type);
  static QString GetLocationMaster();
  static void SetLocationMaster(const QString& text);
  static QString GetLocationMasterHash();
  static void SetLocationMasterHash(const QString& hash);

  // Usage logs that have not been sent yet.
  static QString GetClickLogs();
  static void SetClickLog(const QString& log);
  static QString GetImpressionLog();
  static void SetImpressionLog(const QString& log);
  static void DeleteImpressionLog();

  // Purchases.
  static QString Receipt();
  static void SetReceipt(const QString& json);
  static QString StoreCode();
  static void SetStoreCode(const QString& code);
  static QString TransitionId();
  static void SetTransitionId(const QString& id);
  static void DeleteReceipt();
};

}  // namespace korvel::api
