#pragma once

#include "archive/pages/archive_page.h"
#include "framework/scroll/reload_object.h"

namespace korvel::archive {

class ArchiveView : public ArchivePageView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ReloadObject, reloadObject)
  TEMPLATE_FIELD(QQuickItem, pickupListParent)
  TEMPLATE_ROW(ArchivePickupView, pickupBaseView)

 public:
  // Replaces the panels. They appear from the top down, each once its pictures are in.
  Task<> SetPickupData(std::vector<PickupData> pickups, OpenEntry openDetail);

 private:
  Latest appearing_;
};

// The archive's first page: the entries that the server picks.
class ArchivePresenter : public BaseScenePresenter<ArchiveView, ArchiveAddendum> {
 public:
  Task<> Initialized() override;
  Task<> InitializedScreen() override;

 private:
  static Task<ArchiveAddendum> FetchArchiveData();
  void ShowPickups(const ArchiveAddendum& picks) const;
  Task<> OnRealod();
};

}  // namespace korvel::archive
