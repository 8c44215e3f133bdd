/*
 * Checks a link, tags it, and opens it outside the app once the user agrees.
 */
#include "archive/pieces/archive_links.h"

#include "framework/device/url_parameter_utility.h"
#include "framework/dialogs/messages.h"
#include "framework/shared/open_outside.h"
#include "platform/device/opener.h"
#include "platform/text/text_table.h"

namespace korvel::archive {

Task<> OfferOutsideLink(QString url, QString name, std::function<void(const QString&)> onOpen) {
  if (!UrlParameterUtility::IsValidURL(url)) {
    co_await ShowError(GetText("CommonNetworkErrorMessage"),
                       GetText("HomeArticleGoBookErrorTitle") + "\n" + GetText("DialogInvalidURL"));
    co_return;
  }
  // The question, `onOpen` and the opener all work with this tagged form, and after a no neither
  // of the last two runs.
  const QString tagged = UrlParameterUtility::SetParameter(url);
  if (!co_await AskToOpen(OpenQuestion(tagged, name))) co_return;
  // Calling an empty `std::function` would throw.
  if (onOpen) onOpen(tagged);
  Opener::Open(tagged);
}

}  // namespace korvel::archive
