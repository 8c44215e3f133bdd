#pragma once

#include "framework/base.h"
#include "platform/async/task.h"
#include "platform/net/json.h"

namespace korvel::media {

struct VideoInfo {
  QString title;
  QString author;
  std::optional<int> length_seconds;
  JSON_FIELDS(VideoInfo, title, author, length_seconds)
};

struct ResolvedVideo {
  // With its dot.
  QString extension;
  QString file_name;
  QString stream_url;
  bool is_encrypted = false;
  VideoInfo info;
  JSON_FIELDS(ResolvedVideo, extension, file_name, stream_url, is_encrypted, info)
};

// Finds the stream behind a page of the video site. Its tasks throw on failure.
class IVideoResolver {
 public:
  virtual ~IVideoResolver() = default;
  virtual Task<ResolvedVideo> Resolve(const QString& pageUrl) = 0;
  virtual Task<QByteArray> Download(const ResolvedVideo& video) = 0;
};

// Asks the configured resolver service.
std::shared_ptr<IVideoResolver> MakeServiceResolver();

}  // namespace korvel::media
