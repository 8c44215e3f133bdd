#include <QByteArray>
#include <fstream>
#include <openssl/evp.h>
#include <unistd.h>
#include <zip.h>

#include "standin/frame/frame.h"

namespace korvel::standin {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return (std::ostringstream() << file.rdbuf()).str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  const fs::path draft = Fill("{}.{}", path.string(), gettid());
  std::ofstream file(draft, std::ios::binary);
  fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, error);
  if (file << bytes << std::flush) fs::rename(draft, path, error);
  if (!file || error) ReportProblem("cannot write " + path.string());
}

std::string SampleFile(const std::string& name) {
  const auto bytes = ReadFile(SourceFolder() / "tools/standin/samples" / name);
  if (!bytes) throw std::runtime_error("there is no sample file " + name);
  return *bytes;
}

std::string MediaType(const std::string& path) {
  static const std::map<std::string, std::string> kTypes = {{".css", "text/css"},
                                                            {".csv", "text/csv; charset=utf-8"},
                                                            {".gif", "image/gif"},
                                                            {".jpg", "image/jpeg"},
                                                            {".html", "text/html; charset=utf-8"},
                                                            {".js", "text/javascript"},
                                                            {".json", "application/json"},
                                                            {".png", "image/png"},
                                                            {".webm", "video/webm"},
                                                            {".zip", "application/zip"}};
  const auto type = kTypes.find(fs::path(path).extension());
  return type == kTypes.end() ? "application/octet-stream" : type->second;
}

std::string Digest(const char* algorithm, const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  size_t size = 0;
  EVP_Q_digest(nullptr, algorithm, nullptr, bytes.data(), bytes.size(), digest, &size);
  return QByteArray(reinterpret_cast<const char*>(digest), size).toHex().toStdString();
}

std::string Zip(const Fields& entries) {
  constexpr time_t kModified = 1'748'000'000;
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(zip_source_buffer_create(nullptr, 0, 0, nullptr),
                                                                      zip_source_free);
  zip_source_keep(memory.get());
  zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error("cannot add " + name + " to an archive: " + zip_strerror(archive));
    zip_file_set_mtime(archive, index, kModified, 0);
    if (MediaType(name).starts_with("image/")) zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  }
  zip_close(archive);

  zip_stat_t stat;
  if (entries.empty() || zip_source_stat(memory.get(), &stat) != 0) throw std::runtime_error("cannot make an archive");
  std::string bytes(stat.size, '\0');
  zip_source_open(memory.get());
  zip_source_read(memory.get(), bytes.data(), bytes.size());
  zip_source_close(memory.get());
  return bytes;
}

}  // namespace korvel::standin
