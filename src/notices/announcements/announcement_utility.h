#pragma once

#include "contracts/notices.h"

namespace korvel::notices {

using Announcements = std::vector<std::shared_ptr<AnnouncementData>>;

// What a tap on a row does. Any type without a target of its own opens the announcement's page.
enum class AnnouncementActionTypes {
  OpenExternalBrowser = 0,
  GoHome,
  GoMovie,
  GoBook,
  GoArchive,
  GoCheckInTop,
  OpenWebView = 100,
  ImportantAnnouncement = 10000,
  OpenThread,
  GoUserProfile,
  GoPresentLog,
};

namespace AnnouncementUtility {

// Both are empty for an unknown category.
QString GetCategoryLabel(AnnouncementCategories category);
QString GetEmptyLabelFromCategory(AnnouncementCategories category);

// Each gives the rows the category or type of the list that they came in.
void AdjustGetTypeInfosResult(HomesGetTypeInfosRequestData& response, AnnouncementCategories category);
void AdjustGetThreadsResult(HomesGetThreadsResultData& result);
void AdjustGetMailsResult(HomesGetMailsResultData& result);

// The adjusted rows of a page, counted from 1. A refusal is told to the user and thrown.
Task<Announcements> FetchPage(AnnouncementCategories category, int page);
Task<HomesGetThreadResultData> FetchThread(int id, int page);

// Marks the row read and opens what it points to. `onBack` is the list's reload, for when the user returns to it.
Task<> OnClickAnnouncement(AnnouncementData data, AsyncAction onBack);

// Refreshes the count on the home header's bell, if there is a home screen.
Task<> UpdateInfoCount();

}  // namespace AnnouncementUtility
}  // namespace korvel::notices
