#pragma once

#include "api/records/common.h"

// Answers of the "/items/", "/stores/" and "/payments/" calls, and two lists that are shown from samples.
namespace korvel::api {

// An item that the user holds.
struct Items {
  int master_item_id = 0;
  QString name;
  QString description;
  int num = 0;
  int limit = 0;
  JSON_FIELDS(Items, master_item_id, name, description, num, limit)
};

struct ItemResultData {
  std::vector<Items> items;
  JSON_FIELDS(ItemResultData, items)
};
using ItemRequestData = ApiAnswer<ItemResultData>;

using PaymentsConfirmRequestData = IRequestDataBase;
using PaymentsFinishRequestData = IRequestDataBase;
using PaymentsVerifyRequestData = IRequestDataBase;
using StoresDebugPaymentRequestData = IRequestDataBase;

struct StoresGetProductItemResultData {
  int id = 0;
  QString start_date;
  QString end_date;
  int buy_count = 0;
  int limit_count = 0;
  QString name;
  QString product_code;
  int price = 0;
  int paid_coin = 0;
  int free_coin = 0;
  bool can_purchase = false;
  JSON_FIELDS(StoresGetProductItemResultData, id, start_date, end_date, buy_count, limit_count, name, product_code,
              price, paid_coin, free_coin, can_purchase)
};

struct StoresGetProductListResultData {
  static StoresGetProductListResultData Sample();

  std::vector<StoresGetProductItemResultData> product_list;
  JSON_FIELDS(StoresGetProductListResultData, product_list)
};
using StoresGetProductListRequestData = ApiAnswer<StoresGetProductListResultData>;

struct LinkedService {
  QString serviceName;
  bool connected = false;
  JSON_FIELDS(LinkedService, serviceName, connected)
};

struct LinkedServicesResultData {
  static LinkedServicesResultData Sample();

  std::vector<LinkedService> linkedServices;
  JSON_FIELDS(LinkedServicesResultData, linkedServices)
};
using LinkedServicesRequestData = ApiAnswer<LinkedServicesResultData>;

struct MyActivityLogData {
  QString logTitle;
  QString created;
  JSON_FIELDS(MyActivityLogData, logTitle, created)
};

struct MyActivityGetLogsResultData {
  static MyActivityGetLogsResultData Sample();

  std::vector<MyActivityLogData> activityLogs;
  JSON_FIELDS(MyActivityGetLogsResultData, activityLogs)
};
using MyActivityGetLogsRequestData = ApiAnswer<MyActivityGetLogsResultData>;

}  // namespace korvel::api
