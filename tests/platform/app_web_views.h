#pragma once

#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "articles/reader/article_view.h"
#include "books/viewers/novel_viewer_dialog.h"
#include "media/browsers/browser_dialogs.h"
#include "media/movie_pages/movie_page_dialogs.h"
#include "media/note/tessils_note.h"
#include "notices/announcements/announcement_dialog.h"
#include "platform/web/web_view.h"

namespace korvel {

// Each web view of the app, configured as the screen that makes it configures it: how it loads its first page, the
// options that the screen gives the view, and whether it keeps the user on its own sites by refusing other page
// changes once its page stands (as the group's browser does, which hands them to the phone's browser).
struct AppWebView {
  const char* name;
  // The screen's file that makes it.
  const char* madeBy;
  platform::WebView::Options options;
  bool loadsHtml;
  bool keepsToItsSites = false;
};

// `groupSite` stands for the group's sites, which a view that hears them hears besides the page that it opened with.
inline std::vector<AppWebView> AppWebViews(const QString& groupSite) {
  const QMap<QString, QString> headers{{"X-Korvel-Test", "1"}};
  const QString partnerAgent = "korvel-yupo/0.0.0/Android";
  platform::WebView::Options groupBrowser = media::GroupSiteBrowserOptions(headers);
  if (groupBrowser.alsoHears) {
    groupBrowser.alsoHears = [origin = QUrl(groupSite).adjusted(QUrl::RemovePath)](const QString& url) {
      return QUrl(url).adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment) == origin;
    };
  }
  return {
      {"article", "articles/reader/article_view.cpp", articles::ArticlePageOptions(), true},
      {"article-on-the-web", "articles/reader/article_view.cpp", articles::ArticlePageOptions(), false},
      {"announcement", "notices/announcements/announcement_dialog.cpp", notices::AnnouncementPageOptions(), true},
      {"movie-page", "media/movie_pages/movie_page_dialogs.cpp", media::MoviePageOptions(headers), true},
      {"partner-player", "media/movie_pages/movie_page_dialogs.cpp", media::PartnerPlayerOptions(headers), true},
      {"novel-viewer", "books/viewers/novel_viewer_dialog.cpp", books::NovelViewerOptions(), false},
      {"note-site", "media/note/tessils_note.cpp", media::NoteSiteOptions(), false},
      {"in-app-browser", "media/browsers/browser_dialogs.cpp", media::BrowserOptions({}, headers), false},
      {"custom-browser", "media/browsers/browser_dialogs.cpp", media::BrowserOptions(partnerAgent, headers), false},
      {"group-site-browser", "media/browsers/browser_dialogs.cpp", groupBrowser, false, true},
  };
}

// Each view's name, as the name of its test among those that `INSTANTIATE_TEST_SUITE_P` makes of the views' indices.
inline std::string AppWebViewTestName(const testing::TestParamInfo<size_t>& info) {
  std::string name = AppWebViews({})[info.param].name;
  std::ranges::replace(name, '-', '_');
  return name;
}

}  // namespace korvel
