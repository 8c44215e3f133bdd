#include <QBuffer>
#include <regex>

#include "standin/art/art.h"
#include "standin/frame/frame.h"

namespace korvel::standin {
namespace {

constexpr int kLongestSide = 4096;
constexpr auto kCaptionCode = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

const Feature kPictures([] {
  Route("/cdn/pictures/*", [](Call& call) -> Reply {
    const auto picture = ParsePicturePath(call.path);
    if (!picture) return {.status = 404};
    return {MediaType(PicturePath(*picture)), Draw(*picture)};
  });
});

}  // namespace

// pictures/<kind>[-grey]/<seed>/<width>x<height>[-<caption in base64url>].<extension>
std::string PicturePath(const Picture& picture) {
  const std::string caption = QByteArray::fromStdString(picture.caption).toBase64(kCaptionCode).toStdString();
  const art::Kind& kind = art::KindOf(picture.art);
  return Fill("pictures/{}{}/{}/{}x{}{}.{}", kind.name, picture.grey ? "-grey" : "", picture.seed, picture.width,
              picture.height, caption.empty() ? "" : '-' + caption, kind.transparent ? "png" : "jpg");
}

std::string PictureUrl(const Picture& picture) { return Url("/cdn/" + PicturePath(picture)); }

std::optional<Picture> ParsePicturePath(const std::string& path) {
  static const std::regex kForm(R"(/cdn/pictures/([a-z]+)(-grey)?/(-?\d{1,9})/(\d{1,4})x(\d{1,4})(?:-([-\w]+))?\.\w+)");
  std::smatch parts;
  if (!std::regex_match(path, parts, kForm)) return std::nullopt;
  const auto kind = std::ranges::find(art::Kinds(), parts.str(1), &art::Kind::name);
  const int width = std::stoi(parts[4]);
  const int height = std::stoi(parts[5]);
  if (kind == art::Kinds().end() || std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    return std::nullopt;
  }
  const QByteArray caption = QByteArray::fromBase64(QByteArray::fromStdString(parts[6]), kCaptionCode);
  return Picture{kind->art, std::stoi(parts[3]), width, height, caption.toStdString(), parts[2].matched};
}

std::string Draw(const Picture& picture) {
  const std::filesystem::path cached = PictureCacheFolder() / Digest("MD5", PicturePath(picture));
  if (auto bytes = ReadFile(cached)) return *std::move(bytes);
  const bool transparent = art::KindOf(picture.art).transparent;
  QBuffer file;
  art::Paint(picture).save(&file, transparent ? "png" : "jpg", transparent ? 70 : 88);
  const std::string bytes = file.data().toStdString();
  WriteFile(cached, bytes);
  return bytes;
}

}  // namespace korvel::standin
