#include "media/video/video_resolver.h"

#include "platform/device/configuration.h"
#include "platform/net/http.h"

namespace korvel::media {
namespace {

const AddressKey kResolverService("media.stream-resolver-url", "/web/stream-resolver");

Task<QByteArray> Fetch(QString url, HttpAnswer answer) {
  const HttpResponse response = co_await SendHttp({.url = url, .answer = answer});
  if (!response.Succeeded()) throw HandledError(response.error);
  co_return response.body;
}

Task<ResolvedVideo> AskService(QString pageUrl) {
  const QByteArray answer =
      co_await Fetch(kResolverService.Get() + '?' + EncodeQuery({{"url", pageUrl}}), HttpAnswer::Record);
  const auto video = FromJsonText<ResolvedVideo>(QString::fromUtf8(answer));
  // The player would take any other text for the path of a file.
  if (!video || !IsHttpUrl(video->stream_url)) throw HandledError("the resolver names no stream");
  co_return *video;
}

class ServiceResolver : public IVideoResolver {
  Task<ResolvedVideo> Resolve(const QString& pageUrl) override { return AskService(pageUrl); }
  Task<QByteArray> Download(const ResolvedVideo& video) override {
    return Fetch(video.stream_url, HttpAnswer::ContentFile);
  }
};

}  // namespace

std::shared_ptr<IVideoResolver> MakeServiceResolver() { return std::make_shared<ServiceResolver>(); }

}  // namespace korvel::media
