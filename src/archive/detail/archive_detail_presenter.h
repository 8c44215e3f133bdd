#pragma once

#include "archive/detail/archive_detail_view.h"
#include "framework/dialogs/dialog_base_presenter.h"

namespace korvel::archive {

// Asks the server for the entry's articles and movie.
Task<ArchiveDetailAddendum> FetchDetail(ArchiveAssetType type, int id, QString clickArea);
// The same, and opens the dialog.
Task<> OpenDetailAsync(ArchiveAssetType type, int id, QString clickArea);

// Lets the dialog that gets `addendum` take turns with `opener`, which is hidden until the user comes back.
template <class Addendum>
Addendum InPlaceOf(const Ref<Item>& opener, Addendum addendum) {
  addendum.closePreviousDialog = [opener] { opener->setVisible(false); };
  addendum.closeDetail = [opener] { opener->setVisible(true); };
  return addendum;
}

// One entry with its pictures, its series, and all that is related to it.
class ArchiveDetailPresenter : public DialogBasePresenter<ArchiveDetailView, ArchiveDetailAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void ShowLinks(const ArchiveDetailModel& model);
  void ShowRelations(const ArchiveDetailModel& model);
  void InitViewMovieThumbnail();
  Task<> OpenRelatedAsync(ArchiveAssetType type, int id);
  void OpenSeriesDetailAsync(int seriesID) const;
  static void OnOpenInBrowser(const WebSiteInfo& site);
  Task<> FetchArticleDetails(int articleId);
};

}  // namespace korvel::archive
