#pragma once

#include "api/assets_load_manager.h"
#include "api/records/archives.h"
#include "framework/screens/addendum.h"

// The archive of works, characters and designs, and the anime list.
namespace korvel::archive {

class ArchiveModel;

// Loads the master tables into the main presenter's `archiveData`, once per run; a later call waits for that load.
// When it fails the user has been told, and the next call loads again.
Task<> ArchiveDatainitializedAsync();
// Downloads the archive's pictures ahead of use, once per run.
Task<> StartDownloadingArchiveAssetAsync();

struct ArchiveAddendum : IAddendum {
  ArchivesTopResultData result;
};
// The five main pages. The first one ends the forced loading overlay.
Task<> OpenArchive(std::shared_ptr<ArchiveAddendum> addendum);
Task<> OpenArchiveCharacter(ArchiveAddendum addendum);
Task<> OpenArchiveMecha(ArchiveAddendum addendum);
Task<> OpenArchiveOther(ArchiveAddendum addendum);
Task<> OpenArchiveSd(ArchiveAddendum addendum);

struct ArchiveDetailAddendum : IAddendum {
  int id = 0;
  ArchiveAssetType type = ArchiveAssetType::None;
  ArchivesArticlesResultData result;
  // For an opener that hides behind the dialog: the first runs at its back button, the second once it has opened.
  Action closeDetail;
  Action closePreviousDialog;
};
// Needs the master tables.
Task<> OpenArchiveDetail(ArchiveDetailAddendum addendum);

// Fetches the anime list and opens it.
Task<> OpenAnimeListDialog();

}  // namespace korvel::archive
