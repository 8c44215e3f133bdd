#include "platform/content/zip_archive.h"

#include <array>
#include <memory>
#include <zip.h>

namespace korvel::platform {
namespace {

zip_t* OpenArchive(const QByteArray& bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, nullptr);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  if (!archive) zip_source_free(source);
  return archive;
}

}  // namespace

QByteArray ReadFirstZipEntry(const QByteArray& archive, qsizetype largestBytes) {
  const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(OpenArchive(archive), zip_discard);
  if (!zip) throw HandledError("the data is no zip archive");
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip.get(), 0, 0), zip_fclose);
  if (!entry) throw HandledError("the zip archive has no readable entry");

  QByteArray content;
  std::array<char, 16 << 10> chunk;
  // The size that the archive states may lie, so the bytes themselves are counted.
  // The checksum is compared by the read that meets the end.
  while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
    if (count < 0) throw HandledError("the zip archive is damaged");
    content.append(chunk.data(), count);
    if (content.size() > largestBytes) throw HandledError("the zip archive's entry is too large");
  }
  return content;
}

}  // namespace korvel::platform
