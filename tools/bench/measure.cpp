/*
 * Reads the system's clocks and memory counts, and prints figures as lines for the bench to parse.
 * FrameMeter charges each swapped frame with the CPU time that all threads spent since the
 * previous swap. Begin sets the starting point and End hands the list over, so they enclose the
 * measured stretch.
 */
#include "bench/measure.h"

#include <QFile>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace korvel::bench {

qint64 MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return qint64{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

double MsSinceSpawn() {
  // Fixed at the first call. Without the variable, time counts from that call, so programs make it
  // first in main.
  static const qint64 spawn = qEnvironmentVariableIsSet("KORVEL_BENCH_SPAWN")
                                  ? qEnvironmentVariable("KORVEL_BENCH_SPAWN").toLongLong()
                                  : MonotonicNs();
  return static_cast<double>(MonotonicNs() - spawn) / 1e6;
}

double ProcessCpuMs() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

qint64 ResidentKb() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  // The second field counts resident pages: 5000 pages of 4096 bytes give 20000 KiB.
  return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) / 1024 : 0;
}

void Report(const QString& name, const QString& value) {
  std::printf("bench %s %s\n", qPrintable(name), qPrintable(value));
  std::fflush(stdout);
}

void Report(const QString& name, double value) { Report(name, QString::number(value, 'f', 3)); }

FrameMeter::FrameMeter(QQuickWindow& window) : QObject(&window) {
  connect(&window, &QQuickWindow::frameSwapped, this, &FrameMeter::OnFrame, Qt::DirectConnection);
}

void FrameMeter::Begin() {
  work_.clear();
  measuring_ = true;
  lastCpuMs_ = ProcessCpuMs();
}

std::vector<double> FrameMeter::End() {
  measuring_ = false;
  return std::move(work_);
}

void FrameMeter::OnFrame() {
  ++frames_;
  if (!measuring_) return;
  const double now = ProcessCpuMs();
  work_.push_back(now - lastCpuMs_);
  lastCpuMs_ = now;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // Nearest rank, without averaging: 0.99 of 300 values gives index 296, leaving three larger ones
  // above it.
  const auto index = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
  return values[std::min(index, values.size() - 1)];
}

}  // namespace korvel::bench
