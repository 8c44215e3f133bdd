#pragma once

#include "platform/ui/picture.h"

namespace korvel::platform {

// Plays a stream or a file into a picture: `VideoPlayer { picture: playback }`. It plays in real time, even when the
// frame clock is stepped; opening and seeking count as work.
class VideoPlayer : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, picture)

 public:
  explicit VideoPlayer(QQuickItem* parent = nullptr);
  ~VideoPlayer() override;

  // A web address or an absolute path. Stops what was playing.
  void SetUrl(const QString& url);
  // From where it stands; from the start after the end or `Stop`.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;

  // In seconds. The length is 0 until the video is open; at the end the time equals it.
  double Time() const;
  double Length() const;
  // Shows that moment, and stays paused unless it was playing. A stream that cannot seek is downloaded first.
  void Seek(double seconds);

  // From 0 to 1.
  void SetVolume(double volume);

  Event<> OnEndReached;
  Event<QString> OnError;

 private:
  class Playback;

  Task<> SeekInCopy(double seconds);

  double volume_ = 1;
  std::unique_ptr<Playback> playback_;
};

}  // namespace korvel::platform
