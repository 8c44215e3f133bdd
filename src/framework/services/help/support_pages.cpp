/*
 * Lists the support pages that open outside the app and recognizes their addresses on both sides
 * of the web view. The script marks matching links inside a page, and the title lookup checks an
 * address again when it reaches the app. Both take the same list by default, so a new entry serves
 * both.
 */
#include "framework/services/help/support_pages.h"

#include "platform/device/configuration.h"
#include "platform/device/opener.h"
#include "platform/text/text_table.h"
#include "platform/web/web_view.h"

namespace korvel::framework {
namespace {

const AddressKey kVideo("support.video-url", "/web/support/video");
const AddressKey kMusic("support.music-url", "/web/support/music");
const AddressKey kToy("support.toy-url", "/web/support/toy");
const AddressKey kGame("support.game-url", "/web/support/game");
const AddressKey kAmusement("support.amusement-url", "/web/support/amusement?language=ja");
const AddressKey kNewsSite("support.news-site-url", "/web/support/news");

}  // namespace

// The addresses are read anew on each call. The second field is a key of the text table, looked up
// only once a page has matched.
std::vector<SupportPage> SupportPages() {
  return {{kVideo.Get(), "MyPageHelpVideoTitle"},
          {kMusic.Get(), "MyPageHelpMusicTitle"},
          {kToy.Get(), "MyPageHelpToy1Title"},
          {kGame.Get(), "MyPageHelpGameTitle"},
          {kAmusement.Get(), "MyPageHelpAmusementTitle"},
          {kNewsSite.Get(), "MyPageHelpKYAAppTitle"}};
}

QString SupportPageTitle(const QString& url, const std::vector<SupportPage>& pages) {
  const auto page = std::ranges::find_if(pages, [&](const SupportPage& other) { return IsUnder(url, other.address); });
  return page == pages.end() ? QString() : GetText(page->titleKey);
}

// The script compares `link.href`, which the browser has already resolved to a full address, so
// relative links are matched too. An empty list of pages marks nothing.
QString MarkSupportLinksScript(const std::vector<SupportPage>& pages) {
  QStringList addresses;
  for (const SupportPage& page : pages) addresses.append(JavaScriptString(page.address));
  // A marked link no longer begins with an address, so it is never marked twice.
  return QString(R"(
    for (const link of document.querySelectorAll('a[href]')) {
      if ([%1].some(address => link.href.startsWith(address))) link.href = %2 + link.href;
    })")
      .arg(addresses.join(','), JavaScriptString(WebView::kMessagePrefix));
}

}  // namespace korvel::framework
