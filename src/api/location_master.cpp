#include "api/location_master.h"

#include <QTextStream>

#include "api/settings_store.h"
#include "framework/services/url_texture_cache_service.h"
#include "platform/content/crypto.h"
#include "platform/content/zip_archive.h"
#include "platform/net/http.h"

namespace korvel::api {
namespace {

// A real table of every check-in spot is well under this. The text is kept in the settings, which are written whole on
// every change, so a larger one is taken for a damaged archive.
constexpr qsizetype kLargestTableBytes = 4 << 20;

}  // namespace

Task<> DownloadLocationMaster(QString announcedVersion) {
  if (!announcedVersion.isEmpty() && announcedVersion == SettingsStore::GetLocationMasterHash()) co_return;
  const HttpResponse archive = co_await SendHttp(
      {.url = URLTextureCacheService::S3URL() + "orvix-api/LocationMaster.zip", .answer = HttpAnswer::ContentFile});
  if (!archive.Succeeded()) throw HandledError("cannot download the location master: " + archive.error);
  // The stream honours a byte-order mark.
  SettingsStore::SetLocationMaster(QTextStream(ReadFirstZipEntry(archive.body, kLargestTableBytes)).readAll());
  SettingsStore::SetLocationMasterHash(Md5Hex(archive.body));
}

}  // namespace korvel::api
