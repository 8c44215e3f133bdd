#pragma once

#include "api/records/accounts.h"
#include "framework/screens/addendum.h"

// The steps that linking an account of the account service and taking one over are made of. Other features use
// `LinkAccount` of the contract.
namespace korvel::start {

// The pages of our own server to which the account service's login returns.
enum class ReturnPage { Link, TakeOver, Cancel };

struct LoginReturn {
  bool operator==(const LoginReturn&) const = default;

  ReturnPage page;
  // Empty only on the cancel page.
  QString code;
};

// None unless `url` is exactly one of those pages under `webRoot`, with a query and, where one is due, a code.
std::optional<LoginReturn> ReadLoginReturn(const QString& url, const QString& webRoot);

// Shows the login page until it returns with a code. Cancelled when the user leaves it; a user who does so by the
// page's own link is told.
Task<LoginReturn> SignIn(ReturnPage redirect);

// True once the link is made and its message closed. `offerTakeOver` gets the app account that holds the link already.
Task<bool> RegisterLink(QString code, std::function<void(const AccountsQUOVRegisterResultData&)> offerTakeOver);

struct TakeOverOptions {
  // Says so when the signed-in account has no app account, instead of reporting a mere failure.
  bool explainsMissingLink = true;
  // The title screen that follows then plays its splash without waiting for taps.
  bool forgetsHome = true;
};
// On success the app starts over as the other account.
Task<> TakeOver(QString code, TakeOverOptions options = {});
Task<> SignInAndTakeOver(TakeOverOptions options = {});

}  // namespace korvel::start
