#pragma once

#include <QJsonObject>

#include "framework/base.h"
#include "platform/net/http.h"

namespace korvel::api {

// The values of `result_status` other than 0: `answer.result_status == ApiResultStatus::NG_WORD`.
struct ApiResultStatus {
  enum Cords {
    INVALID_PARAMETER = 100,
    AUTHENTICATION_FAILED = 101,
    REPEAT_HIT = 102,
    MAINTENANCE = 103,
    LOW_APP_VER = 104,
    HIGH_APP_VER = 105,
    LOCK_ACCOUNT = 106,
    LIMITED = 107,
    ALREADY_LINKED_QUOV = 108,
    ALREADY_LIKE_OR_DISLIKE = 109,
    QUOV_NOT_EXIST = 110,
    GUID_NOT_EXIST = 111,
    REPORT_IS_DONE = 112,
    ARTICLE_DISABLE = 113,
    MOVIE_DISABLE = 114,
    NG_WORD = 115,
    WITHDRAWAL_MY_ACCOUNT = 116,
    WITHDRAWAL_OTHER_ACCOUNT = 117,
    ERROR_KPI_AUTH = 118,
    FUNCTION_BLOCKED = 119,
    LESS_COMMENT = 120,
    EMOJI_ONLY = 121,
    ALREADY_APPLIED = 122,
    EVENT_TIME_OVER = 123,
    ACCOUNT_DELETE_REQUEST = 124,
    BILLING_NOT_FINISH = 201,
    UNKNOWN = 999,
  };
};

// Decides what the user sees when a call does not plainly succeed. Afterwards the call fails with a `HandledError`,
// unless it only had a non-zero `result_status`: that record goes back to the caller.
class IRequestResolver : public Pinned {
 public:
  // A status of 400 or more, other than 500.
  virtual void ResolveHttpError(const HttpResponse& response) = 0;
  virtual void ResolveNetworkError(const HttpResponse& response) = 0;
  // Status 500, whose body is the server's status record.
  virtual Task<> ResolveCommonError(HttpResponse response) = 0;
  virtual Task<> ResolveResultStatusError(HttpResponse response) = 0;
  virtual Task<> ResolveServiceEnded() = 0;
  // The answer's JSON object; throws when there is none.
  virtual QJsonObject ResolveRequest(const HttpResponse& response) = 0;
  virtual Task<> ResolveResourceVersion() = 0;
};

class RequestResolver : public IRequestResolver {
 public:
  void ResolveHttpError(const HttpResponse& response) override;
  void ResolveNetworkError(const HttpResponse& response) override;
  Task<> ResolveCommonError(HttpResponse response) override;
  Task<> ResolveResultStatusError(HttpResponse response) override;
  Task<> ResolveServiceEnded() override;
  QJsonObject ResolveRequest(const HttpResponse& response) override;
  Task<> ResolveResourceVersion() override;
};

// For paging loads: an HTTP error fails the call without a dialog.
class HomesArticlesRequestResolver : public RequestResolver {
 public:
  void ResolveHttpError(const HttpResponse&) override {}
};

}  // namespace korvel::api
