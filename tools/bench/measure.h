#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <vector>

class QQuickWindow;

// What the benchmark's programs share: clocks, memory and the lines that they report.
namespace korvel::bench {

// Milliseconds since the benchmark started this process, as it passed in KORVEL_BENCH_SPAWN.
double MsSinceSpawn();
// The monotonic clock in nanoseconds, the same one in every process.
qint64 MonotonicNs();
// CPU time of the whole process, all threads, in milliseconds.
double ProcessCpuMs();
// Resident memory in KiB.
qint64 ResidentKb();

// Prints "bench NAME VALUE" on the standard output, which the benchmark reads.
void Report(const QString& name, double value);
void Report(const QString& name, const QString& value);

// The CPU time that the process spends between one frame of the window and the next: a frame's work.
class FrameMeter : public QObject {
 public:
  explicit FrameMeter(QQuickWindow& window);

  void Begin();
  // The frames' work since `Begin`, in milliseconds.
  std::vector<double> End();
  qint64 Frames() const { return frames_; }
  size_t Measured() const { return work_.size(); }

 private:
  void OnFrame();

  bool measuring_ = false;
  double lastCpuMs_ = 0;
  qint64 frames_ = 0;
  std::vector<double> work_;
};

double Percentile(std::vector<double> values, double share);

}  // namespace korvel::bench
