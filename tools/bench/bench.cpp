// Runs the app and the two references several times each and prints one line "name ours reference ratio" per figure,
// each a median of the runs. See scripts/bench for what is measured and how.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>

#include "bench/measure.h"
#include "drive/harness/standin.h"

namespace korvel::bench {
namespace {

using drive::StandIn;
using Figures = std::map<QString, double>;

// The measured programs are expected in the same folder as the bench itself.
QString Program(const QString& name) { return QCoreApplication::applicationDirPath() + "/" + name; }

// Runs a program to its end and gives the figures that it reported. Its errors go to `log`.
Figures Run(const QString& name, const QStringList& arguments, const QString& log,
            const std::map<QString, QString>& settings = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("QT_QUICK_BACKEND", "software");
  // Inserted after the two defaults above, so a caller's setting wins over them.
  for (const auto& [key, value] : settings) environment.insert(key, value);
  process.setStandardErrorFile(log, QIODevice::Append);
  // Taken just before the start, so that the child's MsSinceSpawn includes the loading of the
  // process. This works across processes because both read the same monotonic clock.
  environment.insert("KORVEL_BENCH_SPAWN", QString::number(MonotonicNs()));
  process.setProcessEnvironment(environment);
  process.start(Program(name), arguments);
  // The limit is 15 minutes, which has to stay above the 10 minutes that the growth scenario may
  // spend paging in the feed. A timeout, a crash or a nonzero exit code ends the whole bench, so
  // no median is made from a partial run. std::exit skips the destructors of main's locals, so the
  // temporary folder stays and the log can still be read.
  if (!process.waitForFinished(900'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    std::fprintf(stderr, "bench: %s %s failed; see %s\n", qPrintable(name), qPrintable(arguments.join(' ')),
                 qPrintable(log));
    std::exit(1);
  }
  Figures figures;
  for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> words = line.split(' ');
    // Takes "bench home_ms 812.000" as home_ms = 812 and passes over other output. A name reported
    // twice in one run keeps its last value.
    if (words.size() == 3 && words[0] == "bench") figures[QString::fromUtf8(words[1])] = words[2].toDouble();
  }
  return figures;
}

// Sorts its own copy, so the caller's values keep the order of the runs. An even count averages
// the middle two: 1, 2, 3, 4 gives 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The figures of several runs, by name.
struct Runs {
  std::map<QString, std::vector<double>> values;

  void Add(const Figures& figures) {
    // A run that lacks a figure adds nothing for it, so the median then covers just the runs that
    // reported it.
    for (const auto& [name, value] : figures) values[name].push_back(value);
  }
  // "a b c", in the order of the runs.
  QString Each(const QString& name) const {
    QStringList each;
    if (const auto found = values.find(name); found != values.end()) {
      for (const double value : found->second) each << QString::number(value, 'f', 1);
    }
    return each.join(' ');
  }
  double operator[](const QString& name) const {
    // Looks up with find, so that reading adds no entry. A name that was never reported gives 0 in
    // the table, not an error.
    const auto found = values.find(name);
    return found == values.end() ? 0 : Median(found->second);
  }
};

void Line(const char* name, double ours, double reference) {
  // 12 against 8 prints 1.50. A reference of 0, as from a missing figure, prints a ratio of 0 and
  // avoids the division.
  std::printf("%-14s %10.2f %10.2f %6.2f\n", name, ours, reference, reference > 0 ? ours / reference : 0.0);
  std::fflush(stdout);
}

class Bench {
 public:
  Bench(int runs) : runs_(runs), server_(StandIn::Start(folder_.filePath("server"))) {
    server_.Control("set", {{"key", "account"}, {"value", "returning"}});
    std::fprintf(stderr, "bench: logs in %s\n", qPrintable(folder_.path()));
    // The first run signs in; the measured runs start from a copy of its data, as a returning user.
    RunApp("ready");
    Run("korvel-bench-list", {folder_.filePath("pictures"), "--make"}, Log());
  }

  void Measure() {
    Runs ours, list, page;
    // This loop comes before any article_count is set, so the feed is measured with the server's
    // initial count. The programs take turns within a run, so that a slow spell of the machine
    // touches ours and the references alike.
    for (int run = 0; run < runs_; ++run) {
      server_.Control("mark");
      ours.Add(RunApp("feed"));
      list.Add(Run("korvel-bench-list", {folder_.filePath("pictures")}, Log()));
      // Has to follow the app's run: the address comes from the request that the app made when it
      // opened its article, so both load the same one.
      page.Add(Run("korvel-bench-page", {ArticleAddress()}, Log()));
      server_.TakeProblems();
    }
    Runs few, many, dialogs;
    for (int run = 0; run < runs_; ++run) {
      server_.Control("set", {{"key", "article_count"}, {"value", "50"}});
      few.Add(RunApp("growth"));
      server_.Control("set", {{"key", "article_count"}, {"value", "2000"}});
      many.Add(RunApp("growth"));
      server_.Control("set", {{"key", "article_count"}, {"value", "60"}});
      dialogs.Add(RunApp("dialogs"));
      server_.TakeProblems();
    }

    std::printf("%-14s %10s %10s %6s\n", "name", "ours", "reference", "ratio");
    Line("launch", ours["first_frame_ms"], list["first_frame_ms"]);
    Line("home", ours["home_ms"], list["first_frame_ms"]);
    Line("scroll_p99", ours["frame_p99_ms"], list["frame_p99_ms"]);
    // Here and in memory_growth both columns are our app: 2000 articles against 50, and 500 dialog
    // rounds against 50. A ratio near 1 means that the cost does not grow.
    Line("scroll_growth", many["frame_median_ms"], few["frame_median_ms"]);
    Line("article", ours["article_ms"], page["page_first_ms"]);
    Line("memory", ours["rss_kb"] / 1024, list["rss_kb"] / 1024);
    // KORVEL_BENCH_ROUNDS reaches the probe through the inherited environment. With fewer than 500
    // rounds the first figure is never reported and shows as 0.
    Line("memory_growth", dialogs["rss_after_500_kb"] / 1024, dialogs["rss_after_50_kb"] / 1024);
    std::printf("# medians of %d runs; times in ms, memory in MiB\n", runs_);
    // Each median is taken by itself, so home and splash need not add up exactly to the raw
    // figure.
    std::printf("# home before the splash was left out: %.0f ms, of which the splash %.0f ms\n", ours["home_raw_ms"],
                ours["splash_ms"]);
    std::printf(
        "# scroll: ours p99 %.2f median %.2f, reference median %.2f; growth p99 %.2f with %g cells, %.2f with "
        "%g\n",
        ours["frame_p99_ms"], ours["frame_median_ms"], list["frame_median_ms"], many["frame_p99_ms"], many["cells"],
        few["frame_p99_ms"], few["cells"]);
    std::printf("# the reference page again, from the cache: %.0f ms\n", page["page_again_ms"]);
    std::printf("# frames drawn in a second of idling: ours %g, reference %g\n", ours["idle_frames"],
                list["idle_frames"]);
    const std::pair<const char*, QString> each[] = {{"launch", ours.Each("first_frame_ms")},
                                                    {"launch reference", list.Each("first_frame_ms")},
                                                    {"home", ours.Each("home_ms")},
                                                    {"scroll_p99", ours.Each("frame_p99_ms")},
                                                    {"scroll_p99 reference", list.Each("frame_p99_ms")},
                                                    {"article", ours.Each("article_ms")},
                                                    {"article reference", page.Each("page_first_ms")},
                                                    {"idle frames", ours.Each("idle_frames")}};
    for (const auto& [name, values] : each) std::printf("# each run, %s: %s\n", name, qPrintable(values));
  }

 private:
  Figures RunApp(const QString& scenario) {
    const QString prepared = folder_.filePath("prepared");
    const QString data = folder_.filePath("app");
    // Clears what the last run left. The folder must also be absent for the copy: cp would
    // otherwise put the prepared data inside it, as app/prepared.
    QDir(data).removeRecursively();
    if (scenario != "ready") {
      QProcess::execute("cp", {"-a", prepared, data});
    }
    // Asked of the server for each run, so that the app starts with the server's time.
    const QString clock = server_.Control("clock");
    Figures figures =
        Run("korvel-bench-app",
            {"--data-dir", scenario == "ready" ? prepared : data, "--server", server_.Url(), "--clock", clock}, Log(),
            {{"KORVEL_BENCH_SCENARIO", scenario}});
    return figures;
  }

  // The article that the last run of the app opened.
  QString ArticleAddress() const {
    for (const drive::LoggedRequest& request : server_.Requests()) {
      if (!request.endpoint.endsWith("/getArticle")) continue;
      for (const auto& [name, value] : request.fields) {
        if (name == "article_id") return server_.Url() + "/web/articles/" + value + "/as-given";
      }
    }
    std::fprintf(stderr, "bench: the app opened no article\n");
    std::exit(1);
  }

  QString Log() const { return folder_.filePath("log.txt"); }

  int runs_;
  // Declared before the server, which keeps its data in this folder and so has to be started after
  // it and destroyed before it.
  QTemporaryDir folder_;
  StandIn server_;
};

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Five runs by default. Zero, a negative number or text that is no number gives one run.
  const int runs = argc > 1 ? std::max(1, QString(argv[1]).toInt()) : 5;
  korvel::bench::Bench bench(runs);
  bench.Measure();
  return 0;
}
