#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "drive/app_process.h"
#include "drive/harness/small_disk.h"
#include "drive/kills.h"
#include "drive/session.h"
#include "drive/settings_damage.h"

namespace korvel::drive {
namespace {

constexpr auto kUsage =
    "usage: korvel-drive [--server URL] [--data-dir DIR] [--size WxH] [--config FILE] [--clock TIME] [--verbose] "
    "[--survey FILE | --fault \"PATH N HOW\"] [SCRIPT]\n"
    "       korvel-drive --kills N";

// These outlast an app process, so `Run` plays them itself.
const Steps kOwnSteps{{"include NAME [ARGUMENT ...]"}, {"home"},       {"restart"},
                      {"config KEY VALUE ..."},        {"damage HOW"}, {"small-disk KB [INODES]"}};

// How a run differs from a plain one: for a sweep of faults, which first learns each request of a script and then
// spoils them one by one.
struct Sweep {
  // Receives a line "STEPS<tab>PATH<tab>N<tab>STEP" for each request, the N-th to PATH, sent during STEP; STEPS
  // tells the steps played until then, so that scripts which begin alike share them.
  QString surveyFile;
  // "PATH N HOW": the N-th request to PATH gets `server fail`'s HOW, and the run is tolerant: it stops at the first
  // step that does not hold, and then only demands that the app recovers and keeps its account.
  QString fault;

  bool IsTolerant() const { return !fault.isEmpty(); }
};

// Lists what the server got, each request once.
class Survey {
 public:
  explicit Survey(const QString& path) : file_(path) {
    if (!path.isEmpty() && !file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Error("cannot write " + path);
  }

  void Note(const StandIn& server, const Line& line) {
    if (!file_.isOpen()) return;
    const QString step = QString(line.text).replace(server.Url(), "$server").replace('\t', ' ');
    steps_ += (step + '\n').toUtf8();
    auto requests = server.Requests();
    std::ranges::sort(requests, {}, &LoggedRequest::number);
    const auto steps = QCryptographicHash::hash(steps_, QCryptographicHash::Sha256).toHex().left(16);
    for (const LoggedRequest& request : requests) {
      if (request.number <= lastNumber_) continue;
      lastNumber_ = request.number;
      const int nth = ++sentTo_[request.path];
      file_.write(QString("%1\t%2\t%3\t%4\n").arg(steps, request.path).arg(nth).arg(step).toUtf8());
    }
    file_.flush();
  }

 private:
  QFile file_;
  QByteArray steps_;
  long long lastNumber_ = 0;
  QHash<QString, int> sentTo_;
};

// A script's run: its server, its data, and one app process after another.
class Run {
 public:
  Run(ApplicationOptions options, const QString& scriptPath, bool verbose, const Sweep& sweep)
      : options_(std::move(options)),
        verbose_(verbose),
        tolerant_(sweep.IsTolerant()),
        script_(scriptPath),
        server_(ConnectServer()),
        survey_(sweep.surveyFile) {
    options_.overrides["server"] = server_.Url();
    const QString serverTime = server_.Control("stepped", {{"on", "1"}});
    if (options_.clock.isEmpty()) options_.clock = serverTime;
    if (tolerant_) SpoilRequest(sweep.fault);
  }

  ~Run() {
    app_.reset();
    if (mounted_) UnmountSmallDisk(scratch_.filePath("disk"));
    // A server that goes on running gets its own time back.
    if (sharesServer_) Guarded([this] { server_.Control("stepped", {{"on", "0"}}); });
  }

  void Play() {
    Line last;
    try {
      while (const auto line = NextLine()) {
        last = *line;
        if (verbose_) fprintf(stderr, "%s: %s\n", qUtf8Printable(last.place), qUtf8Printable(last.text));
        try {
          PlayStep(last);
        } catch (const Error& error) {
          PrintFailure(last, error.what());
          throw RunFailed();
        }
        survey_.Note(server_, last);
      }
      if (tolerant_) PlayStep(last = {"korvel-drive", "recover"});
      CloseApp(last);
    } catch (const Stopped&) {
      app_.reset();
    }
  }

 private:
  void SpoilRequest(const QString& fault) {
    const Words words(fault);
    if (words.Count() != 3 || words.Number(1) < 1) throw Error("--fault takes \"PATH N HOW\"");
    server_.Control("fail", {{"path", words.Text(0)}, {"nth", words.Raw(1)}, {"how", words.Text(2)}});
  }

  StandIn ConnectServer() {
    if (!scratch_.isValid()) throw Error("cannot make a temporary folder");
    // What the libraries of the server and of the app keep for the session lies in the run's folder too.
    qputenv("XDG_RUNTIME_DIR", scratch_.path().toUtf8());
    if (options_.dataDir.isEmpty()) options_.dataDir = scratch_.filePath("data");
    return sharesServer_ ? StandIn(options_.overrides["server"]) : StandIn::Start(options_.dataDir + "/standin");
  }

  std::optional<Line> NextLine() {
    auto line = script_.Next();
    if (line) line->text.replace("$server", server_.Url()).replace("$run", scratch_.path());
    return line;
  }

  void PlayStep(const Line& line) {
    const Words words(line.text);
    const bool hurries = words.Raw(0) == "nowait";
    const auto [kind, arguments] = Recognize(words.From(hurries ? 1 : 0));
    const QString name = words.Raw(hurries ? 1 : 0);
    if (hurries && !kind.run) throw BadStep("nowait does not go with " + name);

    if (name == "include") return script_.Include(arguments.Text(0), arguments.From(1));
    if (name == "home") return script_.Include("home", arguments);
    if (name == "restart") return CloseApp(line);
    if (name == "damage") return Damage(arguments.Text(0));
    if (name == "small-disk") return MountDisk(arguments.Number(0), arguments.Number(1, 0));
    if (name == "disk" && !app_) return FillOrFreeDisk(words.Raw(1), arguments);
    if (name == "config") {
      if (app_) throw BadStep("config goes at the top of a script or right after restart");
      options_.overrides[arguments.Text(0)] = arguments.Rest(1);
      return;
    }
    if (name == "open" && !(app_ && app_->IsLaunched())) return script_.Include("open-from-home", arguments);
    if (!app_)
      app_.emplace(options_, server_, scratch_.path(), verbose_, tolerant_, std::exchange(asPlainUser_, false));
    app_->Run(line);
  }

  // Between app processes, which the damaged file then greets.
  void Damage(const QString& how) {
    if (app_) throw BadStep("damage goes where no app runs: after the settings were written, and a restart");
    try {
      asPlainUser_ = DamageSettings(options_.dataDir, scratch_.path(), how).asPlainUser;
    } catch (const Error& error) {
      throw BadStep(error.what());
    }
  }

  // The data folder on a file system of its own, which `disk fill` can fill.
  void MountDisk(double kilobytes, double inodes) {
    if (app_ || mounted_) throw BadStep("small-disk goes at the top of a script");
    const QString disk = scratch_.filePath("disk");
    const QString failure = MountSmallDisk(disk, static_cast<int>(kilobytes), static_cast<int>(inodes));
    if (!failure.isEmpty()) {
      throw BadStep("no small disk can be mounted here, so a full disk cannot be tried: " + failure);
    }
    mounted_ = true;
    options_.dataDir = disk + "/data";
  }

  // Between app processes, so that the next one opens its files on a full disk.
  void FillOrFreeDisk(const QString& how, const Words& arguments) {
    if (!mounted_) throw BadStep("a disk step needs small-disk at the top of the script");
    const QString disk = scratch_.filePath("disk");
    if (how == "free") return FreeDisk(disk);
    if (arguments.Raw(0) == "inodes") return TakeInodes(disk);
    FillDisk(disk, static_cast<qint64>(arguments.Number(0, 0) * 1024));
  }

  void CloseApp(const Line& line) {
    if (!app_) return;
    app_->Finish(line);
    options_.clock = app_->DeviceClock();
    app_.reset();
  }

  ApplicationOptions options_;
  bool verbose_;
  bool tolerant_;
  bool asPlainUser_ = false;
  bool mounted_ = false;
  bool sharesServer_ = options_.overrides.contains("server");
  QTemporaryDir scratch_;
  Script script_;
  StandIn server_;
  Survey survey_;
  std::optional<AppProcess> app_;
};

// Prints its figures, and fails unless every kill left the account and the reminders.
void Kill(const QString& count) {
  QTemporaryDir folder;
  if (!folder.isValid()) throw Error("cannot make a temporary folder");
  const KillFigures figures = RunKills(folder.path(), count.toInt());
  printf("kills %d, account and reminders kept after %lld, %d different states left\n", figures.kills,
         figures.kills - figures.failures.size(), figures.distinctStates);
  if (!figures.failures.isEmpty()) throw Error(figures.failures.join("\n"));
}

void Drive(const QStringList& arguments) {
  QCommandLineParser parser;
  ApplicationOptions::AddTo(parser);
  parser.addOptions({QCommandLineOption("verbose"), QCommandLineOption("help"),
                     QCommandLineOption("survey", "", "FILE"), QCommandLineOption("fault", "", "PATH N HOW"),
                     QCommandLineOption("kills", "", "N")});
  if (!parser.parse(arguments)) throw Error(parser.errorText());
  if (parser.positionalArguments().size() > 1) throw Error(kUsage);
  if (parser.isSet("help")) {
    printf("%s\nSteps:\n  %s\n  nowait STEP\n", kUsage, qUtf8Printable(StepUsages().join("\n  ")));
    return;
  }
  if (parser.isSet("kills")) return Kill(parser.value("kills"));
  ApplicationOptions options = ApplicationOptions::From(parser);
  options.useDesktop = false;
  const Sweep sweep{parser.value("survey"), parser.value("fault")};
  Run(options, parser.positionalArguments().value(0), parser.isSet("verbose"), sweep).Play();
}

}  // namespace
}  // namespace korvel::drive

// This process makes no application object and starts no thread, since it forks the app.
int main(int argc, char** argv) {
  try {
    korvel::drive::Drive(QStringList(argv, argv + argc));
    return 0;
  } catch (const korvel::drive::RunFailed&) {
  } catch (const std::exception& error) {
    fprintf(stderr, "korvel-drive: %s\n", error.what());
  }
  return 1;
}
