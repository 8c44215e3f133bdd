#pragma once

#include <QUrl>
#include <vector>

#include "platform/web/web_view.h"

namespace korvel {

// Each web view of the app, configured as the screen that makes it configures it: how it loads its first page, the
// options that it gives the view, and whether it keeps the user on its own sites by refusing other page changes once
// its page stands (as the group's browser does, which hands them to the phone's browser).
struct AppWebView {
  const char* name;
  // The screen's file that makes it.
  const char* madeBy;
  platform::WebView::Options options;
  bool loadsHtml;
  bool keepsToItsSites = false;
};

// `groupSite` stands for the group's sites, which the group's browser hears besides the page that it opened with.
inline std::vector<AppWebView> AppWebViews(const QString& groupSite) {
  using enum platform::WebView::Reveal;
  const QMap<QString, QString> headers{{"X-Korvel-Test", "1"}};
  const QString partnerAgent = "korvel-yupo/0.0.0/Android";
  const auto isGroupSite = [origin = QUrl(groupSite).adjusted(QUrl::RemovePath)](const QString& url) {
    return QUrl(url).adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment) == origin;
  };
  return {
      {"article", "articles/reader/article_view.cpp", {.reveal = WhenStarted, .hookPattern = ".*"}, true},
      {"article-on-the-web", "articles/reader/article_view.cpp", {.reveal = WhenStarted, .hookPattern = ".*"}, false},
      {"announcement",
       "notices/announcements/announcement_dialog.cpp",
       {.reveal = WhenStarted, .hookPattern = ".*"},
       true},
      {"movie-page", "media/movie_pages/movie_page_dialogs.cpp", {.reveal = WhenStarted, .headers = headers}, true},
      {"partner-player", "media/movie_pages/movie_page_dialogs.cpp", {.reveal = WhenLoaded, .headers = headers}, true},
      {"novel-viewer", "books/viewers/novel_viewer_dialog.cpp", {.reveal = WhenLoaded}, false},
      {"note-site", "media/note/tessils_note.cpp", {.reveal = WhenLoaded, .userAgent = partnerAgent}, false},
      {"in-app-browser", "media/browsers/browser_dialogs.cpp", {.reveal = WhenLoaded, .headers = headers}, false},
      {"custom-browser",
       "media/browsers/browser_dialogs.cpp",
       {.reveal = WhenLoaded, .userAgent = partnerAgent, .headers = headers},
       false},
      {"group-site-browser",
       "media/browsers/browser_dialogs.cpp",
       {.reveal = WhenStarted, .headers = headers, .alsoHears = isGroupSite},
       false,
       true},
  };
}

}  // namespace korvel
