#pragma once

#include "api/records/common.h"

// Answers about notices, personal messages and threads with the operator.
namespace korvel::api {

enum class AnnouncementCategories { Important = 1, RelatedServices, ManagementThreads, PersonalNotifications };

struct AnnouncementInfo {
  int id = 0;
  QString title;
  QString body;
  QString css;
  QString created;
  JSON_FIELDS(AnnouncementInfo, id, title, body, css, created)
};

struct HomesGetInfoResultData {
  AnnouncementInfo info;
  JSON_FIELDS(HomesGetInfoResultData, info)
};
using HomesGetInfoRequestData = ApiAnswer<HomesGetInfoResultData>;

// A notice, a personal message or a thread in a list.
struct AnnouncementData {
  int id = 0;
  QString title;
  QString body;
  int type = 0;
  QString url;
  bool is_new = false;   // Not yet read.
  bool is_lock = false;  // Closed to replies.
  QString created;
  QString display_id;
  AnnouncementCategories category{};
  JSON_FIELDS(AnnouncementData, id, title, body, type, url, is_new, is_lock, created, display_id, category)
};

struct HomesGetInfosResultData {
  std::vector<std::shared_ptr<AnnouncementData>> appInfos;
  int appInfoNum = 0;
  std::vector<std::shared_ptr<AnnouncementData>> mails;
  int mailNum = 0;
  std::vector<std::shared_ptr<AnnouncementData>> threads;
  int threadNum = 0;
  JSON_FIELDS(HomesGetInfosResultData, appInfos, appInfoNum, mails, mailNum, threads, threadNum)
};

struct HomesGetInfosRequestData : IRequestDataBase {
  static std::vector<std::shared_ptr<AnnouncementData>> MakeMockMails();
  static std::vector<std::shared_ptr<AnnouncementData>> MakeMockThreads();

  HomesGetInfosResultData result;
  JSON_FIELDS_AFTER(IRequestDataBase, HomesGetInfosRequestData, result)
};

struct HomesGetMailResultData {
  std::shared_ptr<AnnouncementData> mail = std::make_shared<AnnouncementData>();
  JSON_FIELDS(HomesGetMailResultData, mail)
};
using HomesGetMailRequestData = ApiAnswer<HomesGetMailResultData>;

struct HomesGetMailsResultData {
  std::vector<std::shared_ptr<AnnouncementData>> mails;
  JSON_FIELDS(HomesGetMailsResultData, mails)
};
using HomesGetMailsRequestData = ApiAnswer<HomesGetMailsResultData>;

// A thread with the operator.
struct ManagementThread {
  int id = 0;
  QString name;
  QString title;
  QString body;
  bool is_lock = false;
  bool is_new = false;
  QString created;
  QString sent_admin_time;
  JSON_FIELDS(ManagementThread, id, name, title, body, is_lock, is_new, created, sent_admin_time)
};

struct HomesGetThreadResultData {
  ManagementThread mail;
  int res_mail_count = 0;
  QString body;
  int page = 0;
  int max = 0;
  JSON_FIELDS(HomesGetThreadResultData, mail, res_mail_count, body, page, max)
};
using HomesGetThreadRequestData = ApiAnswer<HomesGetThreadResultData>;

struct HomesGetThreadsResultData {
  std::vector<std::shared_ptr<AnnouncementData>> mails;
  JSON_FIELDS(HomesGetThreadsResultData, mails)
};
using HomesGetThreadsRequestData = ApiAnswer<HomesGetThreadsResultData>;

using HomesGetTypeInfosRequestData = ApiAnswer<std::vector<std::shared_ptr<AnnouncementData>>>;

struct HomesIsNewInfoResultData {
  int new_info_count = 0;
  JSON_FIELDS(HomesIsNewInfoResultData, new_info_count)
};
using HomesIsNewInfoRequestData = ApiAnswer<HomesIsNewInfoResultData>;

using HomesSendResponseResultData = CommonResponseResultData;
using HomesSendResponseRequestData = ApiAnswer<HomesSendResponseResultData>;

struct ThreadReply {
  int id = 0;
  QString body;
  bool is_lock = false;
  bool is_new = false;
  QString created;
  QString name;
  JSON_FIELDS(ThreadReply, id, body, is_lock, is_new, created, name)
};

struct HomesGetTypeInfosResultData {
  std::vector<std::shared_ptr<AnnouncementData>> appInfos;
  JSON_FIELDS(HomesGetTypeInfosResultData, appInfos)
};

}  // namespace korvel::api
