#include <QCommandLineParser>
#include <QTemporaryDir>

#include "drive/app_process.h"
#include "drive/session.h"

namespace korvel::drive {
namespace {

constexpr auto kUsage =
    "usage: korvel-drive [--server URL] [--data-dir DIR] [--size WxH] [--config FILE] [--clock TIME] [--verbose] "
    "[SCRIPT]";

// These outlast an app process, so `Run` plays them itself.
const Steps kOwnSteps{{"include NAME [ARGUMENT ...]"}, {"home"}, {"restart"}, {"config KEY VALUE ..."}};

// A script's run: its server, its data, and one app process after another.
class Run {
 public:
  Run(ApplicationOptions options, const QString& scriptPath, bool verbose)
      : options_(std::move(options)), verbose_(verbose), script_(scriptPath), server_(ConnectServer()) {
    options_.overrides["server"] = server_.Url();
    const QString serverTime = server_.Control("stepped", {{"on", "1"}});
    if (options_.clock.isEmpty()) options_.clock = serverTime;
  }

  ~Run() {
    app_.reset();
    // A server that goes on running gets its own time back.
    if (sharesServer_) Guarded([this] { server_.Control("stepped", {{"on", "0"}}); });
  }

  void Play() {
    Line last;
    while (const auto line = NextLine()) {
      last = *line;
      if (verbose_) fprintf(stderr, "%s: %s\n", qUtf8Printable(last.place), qUtf8Printable(last.text));
      try {
        PlayStep(last);
      } catch (const Error& error) {
        PrintFailure(last, error.what());
        throw RunFailed();
      }
    }
    CloseApp(last);
  }

 private:
  StandIn ConnectServer() {
    if (!scratch_.isValid()) throw Error("cannot make a temporary folder");
    if (options_.dataDir.isEmpty()) options_.dataDir = scratch_.filePath("data");
    return sharesServer_ ? StandIn(options_.overrides["server"]) : StandIn::Start(options_.dataDir + "/standin");
  }

  std::optional<Line> NextLine() {
    auto line = script_.Next();
    if (line) line->text.replace("$server", server_.Url());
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
    if (name == "config") {
      if (app_) throw BadStep("config goes at the top of a script or right after restart");
      options_.overrides[arguments.Text(0)] = arguments.Rest(1);
      return;
    }
    if (name == "open" && !(app_ && app_->IsLaunched())) return script_.Include("open-from-home", arguments);
    if (!app_) app_.emplace(options_, server_, scratch_.path(), verbose_);
    app_->Run(line);
  }

  void CloseApp(const Line& line) {
    if (!app_) return;
    app_->Finish(line);
    options_.clock = app_->DeviceClock();
    app_.reset();
  }

  ApplicationOptions options_;
  bool verbose_;
  bool sharesServer_ = options_.overrides.contains("server");
  QTemporaryDir scratch_;
  Script script_;
  StandIn server_;
  std::optional<AppProcess> app_;
};

void Drive(const QStringList& arguments) {
  QCommandLineParser parser;
  ApplicationOptions::AddTo(parser);
  parser.addOptions({QCommandLineOption("verbose"), QCommandLineOption("help")});
  if (!parser.parse(arguments)) throw Error(parser.errorText());
  if (parser.positionalArguments().size() > 1) throw Error(kUsage);
  if (parser.isSet("help")) {
    printf("%s\nSteps:\n  %s\n  nowait STEP\n", kUsage, qUtf8Printable(StepUsages().join("\n  ")));
    return;
  }
  ApplicationOptions options = ApplicationOptions::From(parser);
  options.useDesktop = false;
  Run(options, parser.positionalArguments().value(0), parser.isSet("verbose")).Play();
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
