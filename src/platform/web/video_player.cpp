#include "platform/web/video_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/device/device.h"
#include "platform/device/opener.h"
#include "platform/device/system_services.h"
#include "platform/net/http.h"
#include "platform/web/expected_warnings.h"

namespace korvel::platform {
namespace {

// A picture that takes longer no longer holds a stepped clock still.
constexpr int kPatienceMs = 10'000;

QImage ToImage(const QVideoFrame& frame) {
  const ExpectedWarnings withoutGpu;
  return frame.toImage();
}

}  // namespace

// One video. The software renderer draws no video item, so frames are taken from a sink.
class VideoPlayer::Playback : public QObject {
 public:
  Playback(VideoPlayer& owner, const QUrl& source) : owner_(owner) {
    if (!Device::Instance().IsIsolated()) player.setAudioOutput(&audio.emplace());
    player.setVideoSink(&sink_);
    patience_.setSingleShot(true);
    patience_.callOnTimeout([this] { work_.Release(); });
    connect(&sink_, &QVideoSink::videoFrameChanged, this, &Playback::TakeFrame);
    connect(&player, &QMediaPlayer::mediaStatusChanged, this, &Playback::NoteStatus);
    connect(&player, &QMediaPlayer::errorOccurred, this, [this] {
      work_.Release();
      Report([this, reason = player.errorString()] { owner_.OnError.Raise(reason); });
    });
    AudioFocus::OutputPaused().Subscribe(lifetime_, [this](bool paused) {
      if (audio) audio->setMuted(paused);
    });
    EveryFrame(lifetime_, [this] { ShowFrame(); });
    player.setSource(source);
  }

  ~Playback() override {
    player.disconnect(this);
    sink_.disconnect(this);
  }

  Owner Span() const { return lifetime_; }

  // A frame is awaited as work: after a seek, and when playing starts again from the start, one of the moment `atMs`,
  // since frames of the moment left may still come first.
  void ExpectFrame(std::optional<qint64> atMs = std::nullopt) {
    if (player.error() != QMediaPlayer::NoError) return;
    awaitedUs_ = atMs ? std::optional(*atMs * 1000) : std::nullopt;
    work_ = FrameClock::Instance().BeginWork();
    patience_.start(kPatienceMs);
  }

 private:
  // How far from the moment awaited the frame shown for it may begin: a little before, or where it plays on, a while
  // after.
  static constexpr qint64 kEarlierUs = 100'000;
  static constexpr qint64 kLaterUs = 1'000'000;

  bool IsAwaited(const QVideoFrame& frame) const {
    const qint64 at = frame.startTime();
    // A frame of unknown time is taken as the one awaited.
    return !awaitedUs_ || at < 0 || (*awaitedUs_ - kEarlierUs <= at && at <= *awaitedUs_ + kLaterUs);
  }

  void TakeFrame(const QVideoFrame& frame) {
    if (!frame.isValid()) return;
    latest_ = frame;
    if (!IsAwaited(frame)) return;
    awaitedUs_.reset();
    work_.Release();
  }

  void ShowFrame() {
    if (latest_.isValid()) owner_.picture->SetImage(ToImage(std::exchange(latest_, {})));
  }

  void NoteStatus(QMediaPlayer::MediaStatus status) {
    if (status != QMediaPlayer::EndOfMedia) return;
    ended = true;
    work_.Release();
    Report([this] { owner_.OnEndReached.Raise(); });
  }

  void Report(std::function<void()> action) {
    FrameClock::Instance().Post([playback = Owner(lifetime_), action = std::move(action)] {
      if (playback.Alive()) action();
    });
  }

  VideoPlayer& owner_;
  // Declared before the player, since it must outlive it.
  QVideoSink sink_;

 public:
  // The file that plays in place of a stream, if any.
  std::unique_ptr<QTemporaryFile> copy;
  // Where to go once that file is ready.
  std::optional<double> pendingSeek;
  std::optional<QAudioOutput> audio;
  QMediaPlayer player;
  bool ended = false;

 private:
  QVideoFrame latest_;
  std::optional<qint64> awaitedUs_;
  ScopeGuard work_;
  QTimer patience_;
  Lifetime lifetime_;
};

VideoPlayer::VideoPlayer(QQuickItem* parent) : Node(parent) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(const QString& url) {
  playback_.reset();
  const bool isFile = url.startsWith('/');
  if (const auto source = isFile ? QUrl::fromLocalFile(url) : ParseWebUrl(url)) {
    playback_ = std::make_unique<Playback>(*this, *source);
    SetVolume(volume_);
  } else {
    FrameClock::Instance().Post([self = Ref(this)] { self->OnError.Raise("neither a web address nor a file"); });
  }
}

void VideoPlayer::Play() {
  if (!playback_ || IsPlaying()) return;
  const bool fromStart = std::exchange(playback_->ended, false) || playback_->player.position() == 0;
  playback_->ExpectFrame(fromStart ? std::optional<qint64>(0) : std::nullopt);
  playback_->player.play();
}

void VideoPlayer::Pause() {
  if (IsPlaying()) playback_->player.pause();
}

void VideoPlayer::Stop() {
  if (!playback_) return;
  playback_->ended = false;
  playback_->player.stop();
}

bool VideoPlayer::IsPlaying() const {
  return playback_ && playback_->player.playbackState() == QMediaPlayer::PlayingState;
}

double VideoPlayer::Time() const {
  if (!playback_) return 0;
  if (playback_->pendingSeek) return *playback_->pendingSeek;
  return playback_->ended ? Length() : static_cast<double>(playback_->player.position()) / 1000;
}

double VideoPlayer::Length() const { return playback_ ? static_cast<double>(playback_->player.duration()) / 1000 : 0; }

void VideoPlayer::Seek(double seconds) {
  if (Length() <= 0) return;
  // No frame lies at the very end.
  constexpr double kLastFrameSeconds = 0.1;
  const qint64 position = qRound64(std::max(std::min(seconds, Length() - kLastFrameSeconds), 0.0) * 1000);
  playback_->ended = false;
  if (!IsPlaying()) playback_->player.pause();
  if (playback_->pendingSeek) {
    playback_->pendingSeek = seconds;
    return;
  }
  const qint64 before = playback_->player.position();
  if (position == before) return;
  playback_->player.setPosition(position);
  const qint64 after = playback_->player.position();
  const bool wasIgnored = std::abs(after - before) < std::abs(after - position);
  if (wasIgnored && !playback_->player.source().isLocalFile()) {
    SeekInCopy(seconds);
  } else {
    playback_->ExpectFrame(position);
  }
}

// Qt cannot seek in every kind of stream (WebM, for one), but it can in a file.
Task<> VideoPlayer::SeekInCopy(double seconds) {
  const Owner span = playback_->Span();
  Playback& playback = *playback_;
  playback.pendingSeek = seconds;
  const HttpResponse response = co_await Within(
      span,
      SendHttp({.url = playback.player.source().toString(QUrl::FullyEncoded), .answer = HttpAnswer::ContentFile}));
  auto file = std::make_unique<QTemporaryFile>();
  if (!response.Succeeded() || !file->open() || file->write(response.body) != response.body.size() || !file->flush()) {
    playback.pendingSeek.reset();
    co_return;
  }

  const bool wasPlaying = IsPlaying();
  playback.copy = std::move(file);
  playback.player.setSource(QUrl::fromLocalFile(playback.copy->fileName()));
  playback.ExpectFrame();
  wasPlaying ? playback.player.play() : playback.player.pause();
  co_await WaitUntil(span, [&] { return Length() > 0 && playback.player.isSeekable(); });
  Seek(*std::exchange(playback.pendingSeek, std::nullopt));
}

void VideoPlayer::SetVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (playback_ && playback_->audio) playback_->audio->setVolume(static_cast<float>(volume_));
}

}  // namespace korvel::platform
