#pragma once

#include "api/bodies/movies.h"
#include "api/records/movies.h"
#include "framework/screens/addendum.h"
#include "platform/net/http.h"
#include "platform/scene/ref.h"

namespace korvel::platform {
class WebView;
}

// Movies and the in-app browsers.
namespace korvel::media {

struct WebViewDialogAddendum : IAddendum {
  QString url;
  HttpFields customHeaders;
  // Runs when the dialog closes, but not when its close button clears all dialogs.
  Action closeAction;
  // Hears each address that has finished loading. The dialog has closed itself by then if that is one of the account
  // service's return addresses.
  std::function<void(Ref<WebView>, QString)> loadUrlAction;
  // Hears the page's messages, and the addresses that start loading.
  std::function<void(QString)> hockMessageAction;
  bool isDisplayFooter = true;
  bool isForceUndisplayCloseButton = false;
};
Task<> OpenWebViewDialog(WebViewDialogAddendum addendum);

// An entry of `DialogManager::articleDetailHistory` too.
struct MoviePlayerWebViewDialogAddendum : IAddendum {
  int movieID = 0;
  // What the page was fetched with, to fetch it again.
  MovieDetailsFormData formData;
  QString html;
  HttpFields customHeaders;
  Action closeAction;
};
Task<> OpenMoviePlayerWebViewDialog(std::shared_ptr<MoviePlayerWebViewDialogAddendum> addendum);
// The player of the partner platform.
Task<> OpenTRVPWebViewDialog(std::shared_ptr<MoviePlayerWebViewDialogAddendum> addendum);
// Fetches the addendum's page again: its body followed by its style sheet.
Task<QString> UpdateAddendumHTML(std::shared_ptr<MoviePlayerWebViewDialogAddendum> addendum);
// Fetches a movie's page and opens it; a refused one opens with the error text in place of the page.
Task<> FetchAndOpenMovie(MovieDetailsFormData form, Action closeAction = {});
// The same for a movie of the partner platform.
Task<> FetchAndOpenPartnerMovie(MovieDetailsFormData form);

struct MoviePlayerDialogAddendum : IAddendum {
  MovieDetail movieDetail;
  std::optional<ChannelMaster> channelMaster;
  std::vector<ChannelMaster> channelMasters;
  // Told whether the movie was shown.
  std::function<void(bool)> movieViewCallback;
};
// The native player.
Task<> OpenMoviePlayerDialog(MoviePlayerDialogAddendum addendum);

struct MovieListAddendum : IAddendum {
  MovieListRequestData reqData;
};
Task<MovieListAddendum> FetchMovieTop(int page);
Task<> OpenMovieList(std::shared_ptr<MovieListAddendum> addendum);

struct TessilsNoteAddendum : IAddendum {
  QString url;
};
Task<> OpenTessilsNote(std::shared_ptr<TessilsNoteAddendum> addendum);
// The footer has led back to the note page: lays `view` out again and gives it a new web view.
void RestartTessilsNote(const Ref<Item>& view);

}  // namespace korvel::media
