/*
 * Reads step scripts line by line and splits steps into words. Open files form a stack: an include
 * pushes one, reading takes from the top, and a file at its end is popped, so the including script
 * goes on after its include line. Badly written input ends in BadStep.
 */
#include "drive/harness/script.h"

#include <QDir>
#include <QRegularExpression>

namespace korvel::drive {
namespace {

constexpr size_t kDeepestInclude = 16;

}  // namespace

Words::Words(const QString& line) {
  // Quoted and bare parts that touch form one word, so `a="b c"` is not split. The last
  // alternative catches a quote without a partner, which the check below refuses.
  static const QRegularExpression kWord(R"((?:"(?:\\.|[^"\\])*"|[^ \t"])+|")");
  for (const QRegularExpressionMatch& word : kWord.globalMatch(line)) words_ << word.captured();
  if (words_.contains("\"")) throw BadStep("a quote is not closed");
}

double Words::Number(int index) const {
  bool isNumber = false;
  const double number = Raw(index).toDouble(&isNumber);
  if (!isNumber || !(std::abs(number) < 1e12)) throw BadStep(Raw(index) + " is not a number");
  return number;
}

Words Words::From(int index) const {
  Words rest = *this;
  rest.words_ = words_.mid(index);
  return rest;
}

QString Words::Unquote(const QString& word) {
  QString text;
  for (qsizetype at = 0; at < word.size(); ++at) {
    if (word[at] == '\\' && word.mid(at + 1, 1) == "u" && word.size() >= at + 6) {
      bool isCode = false;
      text += QChar(word.mid(at + 2, 4).toUShort(&isCode, 16));
      if (!isCode) throw BadStep(word.mid(at, 6) + " is no character: \\u takes four hexadecimal digits");
      at += 5;
    } else if (word[at] == '\\' && at + 1 < word.size()) {
      ++at;
      text += word[at] == 'n' ? '\n' : word[at];
    } else if (word[at] != '"') {
      text += word[at];
    }
  }
  return text;
}

Script::Script(const QString& path) { Open(path.isEmpty() ? "/dev/stdin" : path, Words("")); }

void Script::Open(const QString& path, const Words& arguments) {
  std::ifstream stream(path.toStdString());
  // A directory can be opened as a stream, so it needs its own check.
  if (!stream || QFileInfo(path).isDir()) throw BadStep("cannot read " + path);
  // The first script counts too, so includes can nest 15 deep.
  if (sources_.size() == kDeepestInclude) throw BadStep(path + " includes itself");
  sources_.push_back({path, std::move(stream), arguments});
}

void Script::Include(const QString& name, const Words& arguments) {
  // Needs an open source, which holds while the step that Next just gave is being run.
  const QString beside = QFileInfo(sources_.back().path).dir().filePath(name + ".steps");
  Open(QFile::exists(beside) ? beside : KORVEL_STEPS_DIR "/" + name + ".steps", arguments);
}

std::optional<Line> Script::Next() {
  while (!sources_.empty()) {
    Source& source = sources_.back();
    std::string read;
    if (!std::getline(source.stream, read)) {
      sources_.pop_back();
      continue;
    }
    ++source.lineNumber;
    QString text = QString::fromStdString(read).trimmed();
    if (text.isEmpty() || text.startsWith('#')) continue;
    // Arguments go in raw, before the step is split, so a quoted "a b" stays one word. A
    // placeholder without an argument stays as written.
    for (int index = 0; index < source.arguments.Count(); ++index) {
      text.replace(QString("$%1").arg(index + 1), source.arguments.Raw(index));
    }
    return Line{QFileInfo(source.path).fileName() + ':' + QString::number(source.lineNumber), text};
  }
  return std::nullopt;
}

}  // namespace korvel::drive
