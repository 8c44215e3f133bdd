#pragma once

#include "api/form_data.h"

// Bodies of the "/items/", "/stores/" and "/payments/" calls.
namespace korvel::api {

struct PaymentsConfirmFormData {
  QString ProductCode;
  FormSections GetFormData() const { return Form({{"product_code", ProductCode}}); }
};

struct PaymentsVerifyFormData {
  QString Store;
  QString TransactionId;
  QString Payload;
  FormSections GetFormData() const {
    return Form({{"store", Store}, {"transaction_id", TransactionId}, {"payload", Payload}});
  }
};
using PaymentsFinishFormData = PaymentsVerifyFormData;

struct StoresDebugPaymentFormData {
  int ProductId = 0;
  FormSections GetFormData() const { return Form({{"product_id", ProductId}}); }
};

struct BookConsumeFormData {
  int ItemID = 0;
  int ItemNum = 0;
  FormSections GetFormData() const { return Form({{"item_id", ItemID}, {"num", ItemNum}}); }
};

}  // namespace korvel::api
