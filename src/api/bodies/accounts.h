#pragma once

#include "api/form_data.h"

// Bodies of the "/accounts/" and "/tutorials/" calls.
namespace korvel::api {

// `Guid` is the stored account's, and empty until there is one.
struct AccountLoginFormData {
  QString Guid;
  QString Os;
  QString OsVersion;
  QString AppVersion;
  QString DeviceId;
  QString AdId;
  FormSections GetFormData() const {
    return Form({{"guid", UnlessEmpty(Guid)},
                 {"os", Os},
                 {"os_ver", OsVersion},
                 {"app_ver", AppVersion},
                 {"device_id", DeviceId},
                 {"ad_id", AdId}});
  }
};

// The code in the link with which the account service's login returns: its first query value, unless that is empty.
std::optional<QString> CodeOfReturnLink(const QString& link);

struct AccountsQUOVRegisterFormData {
  QString Code;
  FormSections GetFormData() const { return Form({{"code", Code}}); }
};
using AccountsTakeOverFormData = AccountsQUOVRegisterFormData;

struct AccountsDeleteFormData {
  FormSections GetFormData() const { return {}; }
};

struct AccountsApplicationFormData {
  int Type = 0;
  int Id = 0;
  bool IsCancel = false;
  FormSections GetFormData() const { return Form({{"type", Type}, {"id", Id}, {"is_cancel", IsCancel}}); }
};

struct TutorialsRecommendFormData {
  std::vector<int> Ids;
  FormSections GetFormData() const { return Form({{"ids", Ids}}); }
};

}  // namespace korvel::api
