#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/driver_run.h"
#include "support/fixtures.h"

namespace korvel::drive {
namespace {

struct Outcome {
  int status;
  QStringList errorLines;
  QString output;
  QByteArray screenshot;
};

Outcome Drive(const QString& script, const QStringList& options = {},
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
              const QString& folder = {}) {
  const DriverRun run = RunDriver(options, script, environment, folder);
  return {run.status, run.errors.split('\n'), run.output, run.screenshot};
}

TEST(DriveTest, BadInputGivesOneClearLine) {
  const std::tuple<QString, QStringList, const char*> cases[] = {
      {"# a comment\njump", {}, "stdin:2: jump: there is no such step"},
      {"drag CommonDialogView 10", {}, "usage: drag T DX DY"},
      {"advance soon", {}, "soon is not a number"},
      {"see \"unclosed", {}, "a quote is not closed"},
      {"gone NoSuchView", {}, "there is no view class NoSuchView"},
      {"server fail /accounts/login explode", {}, "explode is none of drop"},
      {"server set colour red", {}, "the server has no key colour"},
      {"include nothing", {}, "cannot read"},
      {"config colour red\nlaunch", {}, "colour"},
      {"launch", {"--size", "big"}, "size"},
  };
  for (const auto& [script, options, complaint] : cases) {
    const Outcome outcome = Drive(script, options);
    EXPECT_EQ(outcome.status, 1) << complaint;
    EXPECT_EQ(outcome.errorLines.size(), 1) << complaint;
    EXPECT_THAT(outcome.errorLines.front().toStdString(), testing::HasSubstr(complaint));
  }
}

TEST(DriveTest, AStepThatDoesNotHoldFailsTheRun) {
  const std::pair<QString, const char*> cases[] = {
      {"open CommonDialogView\nopen CommonErrorDialogView\ntap CommonDialogView.closeButton", "is covered"},
      {"open CommonDialogView\nsee CommonDialogView.title ほかの題", "it has"},
      {"sent /accounts/getAppVersion times 2", "was sent 1 times"},
      {"expect never logged\nlaunch", "expected, but never logged"},
      // Each text of the agreement shows its key.
      {"server set text_table empty\nlaunch\nsee StartOrvixAgreementView", "The text table is missing"},
  };
  for (const auto& [script, complaint] : cases) {
    const Outcome outcome = Drive(script);
    EXPECT_EQ(outcome.status, 1) << complaint;
    EXPECT_THAT(outcome.errorLines.front().toStdString(), testing::HasSubstr(complaint));
    if (outcome.errorLines.back().startsWith("Screenshot: ")) EXPECT_TRUE(outcome.screenshot.startsWith("\x89PNG"));
  }
}

// A sample that shows an error on purpose opens as plainly as any other, so that a walk through `list` needs no
// `expect` of its own.
TEST(DriveTest, ASampleOfAFailureOpensWithoutFailingTheRun) {
  const Outcome outcome = Drive("open MoviePlayerDialogView/unavailable\nsee YTVideoPlayerController.overlayError");
  EXPECT_EQ(outcome.status, 0) << outcome.errorLines.join('\n').toStdString();
}

// The survey numbers each path's requests; spoiling one of them stops the run where a step no longer holds, and the
// run passes if the app then recovers. Without the spoiled request the same script passes whole.
TEST(DriveTest, ASweepSpoilsOneRequestAndDemandsRecovery) {
  const QString script = "home\nrestart\nsee NewHomeView";
  const QTemporaryDir folder;
  const QString survey = folder.filePath("survey.tsv");
  ASSERT_EQ(Drive(script, {"--survey", survey}).status, 0);
  QFile listed(survey);
  ASSERT_TRUE(listed.open(QIODevice::ReadOnly));
  const QString lines = listed.readAll();
  EXPECT_THAT(lines.toStdString(), testing::HasSubstr("\t/api/homes/getArticles2\t2\tsee NewHomeView\n"));

  const Outcome spoiled = Drive(script, {"--fault", "/api/homes/getArticles2 2 garbage"});
  EXPECT_EQ(spoiled.status, 0) << spoiled.errorLines.join('\n').toStdString();
  EXPECT_THAT(spoiled.output.toStdString(), testing::HasSubstr("stdin:3: see NewHomeView: stopped: "));
  EXPECT_THAT(spoiled.output.toStdString(), testing::Not(testing::HasSubstr("home.steps")));
}

// What a run makes lies in a temporary folder of its own and goes with it, so that two users' runs on one machine meet
// nowhere; a screenshot lies where the script puts it, by a relative name where the user runs the driver, and in the
// run's own folder by `$run`. A failure's screenshot is kept for whoever reads of it, under a name that no other run
// holds.
TEST(DriveTest, ARunLeavesNothingBehind) {
  const QTemporaryDir temporary;
  const QTemporaryDir whereRun;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("TMPDIR", temporary.path());
  // As for a journey that CTest runs where the user has no session folder.
  environment.remove("XDG_RUNTIME_DIR");
  const auto left = [&] {
    return QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  };
  const auto isPicture = [](const QString& path) {
    QFile picture(path);
    return picture.open(QIODevice::ReadOnly) && picture.read(4) == "\x89PNG";
  };

  const Outcome shown =
      Drive("open HomeArticleWebDetailsDialogView\nshot seen.png\nshot within/seen.png\nshot $run/own.png\nshot " +
                whereRun.filePath("given.png"),
            {}, environment, whereRun.path());
  EXPECT_EQ(shown.status, 0) << shown.errorLines.join('\n').toStdString();
  EXPECT_EQ(left(), QStringList());
  const QStringList here = {"given.png", "seen.png", "within"};
  EXPECT_EQ(QDir(whereRun.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), here);
  for (const char* name : {"seen.png", "within/seen.png", "given.png"}) {
    EXPECT_TRUE(isPicture(whereRun.filePath(name))) << name;
  }

  const Outcome failed = Drive("open CommonDialogView\ngone CommonDialogView", {}, environment);
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.errorLines.back().toStdString(),
              testing::MatchesRegex("Screenshot: " + temporary.path().toStdString() + "/korvel-stdin-.*\\.png"));
  EXPECT_TRUE(failed.screenshot.startsWith("\x89PNG"));
  EXPECT_EQ(left(), QStringList());
}

TEST(DriveTest, KillsLeaveTheAccountAndTheReminders) {
  const Outcome outcome = Drive("", {"--kills", "20"});
  EXPECT_EQ(outcome.status, 0) << outcome.errorLines.join('\n').toStdString();
  EXPECT_THAT(outcome.output.toStdString(), testing::HasSubstr("kills 20, account and reminders kept after 20"));
}

}  // namespace
}  // namespace korvel::drive
