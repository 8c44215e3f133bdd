#pragma once

#include "api/records/common.h"

// Answers of the "/kpis/" calls.
namespace korvel::api {

struct KPIsFinishedReadingArticleRequestData : IRequestDataBase {
  using KPIsFinishedReadingArticleResultData = CommonResponseResultData;

  KPIsFinishedReadingArticleResultData result;
  JSON_FIELDS_AFTER(IRequestDataBase, KPIsFinishedReadingArticleRequestData, result)
};

using KPIsSetImpressionLosgResultData = NoResponseResultData;
using KPIsSetImpressionLosgRequestData = ApiAnswer<KPIsSetImpressionLosgResultData>;

using KPIsOpenPushNoticeResultData = CommonResponseResultData;
using KPIsOpenPushNoticeRequestData = ApiAnswer<KPIsOpenPushNoticeResultData>;

}  // namespace korvel::api
