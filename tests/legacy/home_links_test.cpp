/*
 * Clicks a banner with different links and checks by the presence of a dialog that only http and
 * https addresses open the in-app browser.
 */
#include "legacy/home/home_links.h"

#include "framework/dialogs/dialog_manager.h"
#include "support/shell_fixture.h"

namespace korvel::legacy {
namespace {

using HomeBanner = ShellTest;

TEST_F(HomeBanner, OpensOnlyWebPagesInTheAppsBrowser) {
  for (const auto& [link, opens] : {std::pair{"https://example.org/page", true},
                                    {"http://example.org/", true},
                                    {"file:///etc/hosts", false},
                                    {"javascript:alert(1)", false},
                                    {"example.org/page", false},
                                    {"", false}}) {
    // A dialog left by the previous link would count for this one, so it is closed, and the
    // closing settles, before the click.
    DialogManager::ClearDialogs();
    Settle();
    OnClickBanner({.place = 1, .type = OnClickType::OpenInWebView, .link_id = 7, .link_url = link});
    Settle();
    EXPECT_EQ(!DialogManager::Instance().IsNoDialog(), opens) << link;
  }
}

}  // namespace
}  // namespace korvel::legacy
