/*
 * Carries out the steps that steer or check what surrounds the interface: the server, the device,
 * the disk, the settings file, the log, memory and time. `mark` opens a new span in the records of
 * server, device and log, and later checks speak of that span. Checks that something happened wait
 * for it, as with `sent`, `logged` and `device saw`, whereas `unsent` and `device unseen` look
 * once, so a script must let time pass before them. The table at the end ties each written form to
 * its function.
 */
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include "drive/harness/request_pattern.h"
#include "drive/harness/small_disk.h"
#include "drive/samples.h"
#include "drive/session.h"
#include "drive/target.h"
#include "platform/device/device.h"
#include "platform/device/system_services.h"

// The server, the device, time, and what the driver prints.
namespace korvel::drive {
namespace {

// Templates animate small things by themselves, unknown to the frame clock.
constexpr double kLookSettlesMs = 250;
// Asking the server costs more than a frame.
constexpr double kBetweenAsksMs = 200;

// `whole` serves the `requests` step; failure messages use the short form, in which requests for
// pictures are left out so that the telling ones stand out.
QString Listing(const std::vector<LoggedRequest>& requests, bool whole) {
  QString text;
  for (const LoggedRequest& request : requests) {
    if (whole || !request.path.startsWith("/cdn/pictures/")) text += Describe(request, whole) + '\n';
  }
  return text;
}

void Sent(Session& session, const Words& words) {
  const RequestPattern pattern(words);
  // Counts only the time given to the frames, not that spent asking. The check comes before the
  // limit, so there is at least one ask and a last one at the limit: a patience of 1000 ms would
  // give six, at 0, 200 and so on to 1000.
  for (double waited = 0;; waited += kBetweenAsksMs) {
    const auto requests = session.server.Requests();
    const QString mismatch = pattern.Mismatch(requests);
    if (mismatch.isEmpty()) return;
    if (waited >= Frames::kPatienceMs) throw Error(mismatch + ". The server got:\n" + Listing(requests, false));
    // The app has to go on running between two asks, or the awaited request could never be sent.
    session.frames.Advance(kBetweenAsksMs);
  }
}

void Unsent(Session& session, const Words& words) {
  const auto requests = session.server.Requests();
  // No mismatch means that a fitting request was found, which is the failure here.
  if (!RequestPattern(words).Mismatch(requests).isEmpty()) return;
  throw Error("it was sent. The server got:\n" + Listing(requests, false));
}

void Requests(Session& session, const Words&) {
  fputs(qUtf8Printable(Listing(session.server.Requests(), true)), stdout);
}

// All three records are cleared together; if one kept its old entries, a later check could be met
// by something from before the mark.
void Mark(Session& session, const Words&) {
  session.server.Control("mark");
  Device::Instance().ClearRecord();
  session.log.Forget();
}

// Lines that hold each TEXT were logged since the start or the last `mark`, in the order of the texts.
void LoggedInOrder(Session& session, const Words& words) {
  QStringList texts;
  // Texts stand at even places and `then` at odd ones: `"a" then "b"` has three words and gives
  // the texts a and b.
  for (int at = 0; at < words.Count(); at += 2) {
    if (at > 0 && words.Raw(at - 1) != "then") throw BadStep("texts with blanks are quoted, and parted by `then`");
    texts << words.Text(at);
  }
  session.WaitFor([&] {
    const QString unlogged = session.log.Unlogged(texts);
    if (unlogged.isEmpty()) return QString();
    return texts.size() == 1 ? "it was not logged" : "\"" + unlogged + "\" was not logged after the text before it";
  });
}

void ServerFail(Session& session, const Words& words) {
  const QString times = words.Count() > 2 ? words.Text(2) : "1";
  session.server.Control("fail", {{"path", words.Text(0)}, {"how", words.Text(1)}, {"times", times}});
}

void ServerSet(Session& session, const Words& words) {
  session.server.Control("set", {{"key", words.Text(0)}, {"value", words.Rest(1)}});
}

// A file in the place of a folder fails every write below it, as a full disk does, even for root.
void DataBlock(Session&, const Words& words) {
  const QString path = QDir(Device::Instance().DataDirectory()).filePath(words.Text(0));
  // True if the removal failed. A folder goes with all its contents, a file by itself, and where
  // nothing exists there is nothing to fail.
  if (QFileInfo(path).isDir() ? !QDir(path).removeRecursively() : QFile::exists(path) && !QFile::remove(path)) {
    throw Error("cannot take away " + path);
  }
  QFile file(path);
  // Opening for writing creates the empty file, which is all that is needed; it is closed when the
  // function ends.
  if (!file.open(QIODevice::WriteOnly)) throw Error("cannot put a file at " + path);
}

// The app's peak resident size since its start or the last check, which then starts the next span.
void MemoryBelow(Session&, const Words& words) {
  QFile status("/proc/self/status");
  const QString text = status.open(QIODevice::ReadOnly) ? QString::fromLatin1(status.readAll()) : QString();
  // `VmHWM` is the kernel's high-water mark of resident memory, given in kB: 204800 kB come out as
  // 200 MB below.
  const QRegularExpression peakLine(R"(VmHWM:\s+(\d+) kB)");
  const auto match = peakLine.match(text);
  if (!match.hasMatch()) throw Error("the peak resident size is unknown");
  QFile clear("/proc/self/clear_refs");
  // Writing 5 to this file makes Linux reset the high-water mark. It is done before the
  // comparison, so a check that fails also starts a new span.
  if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) throw Error("the peak resident size cannot be reset");
  const double peakMb = match.captured(1).toDouble() / 1024;
  // A peak equal to the limit fails too. The message rounds, so a peak of 200.3 against a limit of
  // 200 reads "200 MB".
  if (peakMb >= words.Number(0)) throw Error(QString("the peak was %1 MB").arg(qRound(peakMb)));
}

// On a small disk (`small-disk`), a file that takes all but KB of its room, or files that take every inode.
void DiskFill(Session&, const Words& words) {
  const QString folder = Device::Instance().DataDirectory();
  if (words.Raw(0) == "inodes") return TakeInodes(folder);
  // KB become bytes, so 64 leaves 65536 of them free; the second argument stands in for a number
  // that is not written.
  FillDisk(folder, static_cast<qint64>(words.Number(0, 0) * 1024));
}

void DiskFree(Session&, const Words&) { FreeDisk(Device::Instance().DataDirectory()); }

// Every request to PATH since the start or the last `mark`, two at least, carried one value of each FIELD.
void Same(Session& session, const Words& words) {
  const QString path = words.Text(0);
  std::vector<LoggedRequest> requests = session.server.Requests();
  std::erase_if(requests,
                [&](const LoggedRequest& request) { return request.endpoint != path && request.path != path; });
  // A single request agrees with itself, so without this the check would pass with nothing
  // compared.
  if (requests.size() < 2) throw Error(QString("%1 requests to %2, not two or more").arg(requests.size()).arg(path));
  for (int at = 1; at < words.Count(); ++at) {
    const QString field = words.Text(at);
    // Which of the values each request carried, by number: a secret is not printed.
    QStringList values;
    QStringList order;
    for (const LoggedRequest& request : requests) {
      const auto found = std::ranges::find(request.fields, field, &std::pair<QString, QString>::first);
      // A missing field counts as a value of its own, so a field that only some of the requests
      // carry fails the check.
      const QString value = found == request.fields.end() ? "(none)" : found->second;
      if (!values.contains(value)) values << value;
      // Values are numbered from 1 by first appearance: A, B, A is reported as "1, 2, 1", which
      // shows where the change came.
      order << (value == "(none)" ? value : QString::number(values.indexOf(value) + 1));
    }
    if (values.size() > 1) {
      throw Error(QString("the requests to %1 carried these values of %2: %3").arg(path, field, order.join(", ")));
    }
  }
}

// What the app's settings file holds under KEY, read from the disk: a value's text, or `unset`.
void Stored(Session&, const Words& words) {
  QFile file(QDir(Device::Instance().DataDirectory()).filePath("settings.json"));
  // A file that is absent or cannot be parsed gives an empty object, in which any key reads as
  // `unset`. There is no waiting, so the app must have written its settings before.
  const QJsonObject values =
      file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
  const QJsonValue value = values.value(words.Text(0));
  const QString shown = value.isUndefined() ? "unset" : value.toVariant().toString();
  if (shown != words.Rest(1)) throw Error(words.Text(0) + " is " + shown);
}

void DeviceSet(Session&, const Words& words) {
  try {
    Device::Instance().Set(words.Text(0), words.Rest(1));
  } catch (const Error& error) {
    // What `Set` refuses is a mistake in the script and not a failed check, hence the other type
    // of error.
    throw BadStep(error.what());
  }
}

QString DeviceRecord() { return "the device saw:\n" + Device::Instance().Record().join('\n'); }

void DeviceSaw(Session& session, const Words& words) {
  session.WaitFor([&] { return Device::Instance().Saw(words.Rest(0)) ? "" : DeviceRecord(); });
}

void DeviceUnseen(Session&, const Words& words) {
  if (Device::Instance().Saw(words.Rest(0))) throw Error(DeviceRecord());
}

void Advance(Session& session, const Words& words) {
  if (words.Number(0) < 0) throw BadStep("time only moves forwards");
  session.frames.Advance(words.Number(0));
  session.Review();
}

void List(Session&, const Words&) {
  for (const auto& [name, sample] : Samples::All()) puts(qUtf8Printable(name));
}

void Open(Session& session, const Words& words) {
  const QString name = words.Text(0);
  if (!Samples::All().contains(name)) throw BadStep("there is no such sample; `list` prints them");
  // The name up to the first slash is the view's class: `SomeView/empty` waits for `SomeView`. A
  // class that is not known throws here, before the sample is opened.
  const Target view(name.section('/', 0, 0));
  const Sample& sample = Samples::All().at(name);
  // Must come before the opening, which may already write the expected lines to the log.
  if (!sample.expects.isEmpty()) session.log.Expect(sample.expects);
  sample.open();
  session.WaitFor([&] { return view.FindOnScreen().empty() ? view.Written() + " did not appear" : ""; });
}

void Shot(Session& session, const Words& words) {
  // Right after `nowait` neither pause is made, so the picture shows the very moment, with
  // animations under way.
  if (!session.IsHurried()) {
    session.frames.Advance(kLookSettlesMs);
    if (!Target("WebView").FindOnScreen().empty()) session.frames.Idle(static_cast<int>(kLookSettlesMs));
  }
  session.SaveScreenshot(words.Rest(0));
}

// The functions count words from behind the fixed ones: in `server set KEY VALUE`, KEY is word 0.
// The function of `launch` is empty, so the step does nothing of its own here.
const Steps kSteps{
    {"sent PATH [FIELD=VALUE ...]", StepKind::Looks, Sent},
    {"unsent PATH [FIELD=VALUE ...]", StepKind::Looks, Unsent},
    {"requests", StepKind::Looks, Requests},
    {"mark", StepKind::Prepares, Mark},
    {"server fail PATH HOW [TIMES]", StepKind::Prepares, ServerFail},
    {"server heal", StepKind::Prepares, [](Session& session, const Words&) { session.server.Control("heal"); }},
    {"server set KEY VALUE ...", StepKind::Prepares, ServerSet},
    {"memory below MB", StepKind::Looks, MemoryBelow},
    {"device set KEY VALUE ...", StepKind::Stirs, DeviceSet},
    {"device saw WHAT ...", StepKind::Looks, DeviceSaw},
    {"data block PATH", StepKind::Looks, DataBlock},
    {"disk fill [KB|inodes]", StepKind::Prepares, DiskFill},
    {"disk free", StepKind::Prepares, DiskFree},
    {"same PATH FIELD ...", StepKind::Looks, Same},
    {"stored KEY VALUE ...", StepKind::Looks, Stored},
    {"device unseen WHAT ...", StepKind::Looks, DeviceUnseen},
    {"logged TEXT [then TEXT ...]", StepKind::Looks, LoggedInOrder},
    {"expect TEXT ...", StepKind::Prepares,
     [](Session& session, const Words& words) { session.log.Expect(words.Rest(0)); }},
    {"advance MS", StepKind::Stirs, Advance},
    {"launch", StepKind::Acts, [](Session&, const Words&) {}},
    {"pause", StepKind::Acts, [](Session&, const Words&) { AppLife::Pause(); }},
    {"resume", StepKind::Acts, [](Session&, const Words&) { AppLife::Resume(); }},
    {"list", StepKind::Prepares, List},
    {"open NAME", StepKind::Acts, Open},
    {"tree", StepKind::Looks, [](Session&, const Words&) { fputs(qUtf8Printable(DescribeTree()), stdout); }},
    {"shot FILE ...", StepKind::Looks, Shot},
};

}  // namespace
}  // namespace korvel::drive
