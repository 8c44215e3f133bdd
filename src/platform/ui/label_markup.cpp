#include "platform/ui/label_markup.h"

#include <QColor>
#include <QRegularExpression>
#include <QUrl>
#include <optional>

namespace korvel::platform {
namespace {

// Markup writes alpha last, Qt first.
QColor ParseColor(const QString& text) {
  const bool hasAlpha = text.startsWith('#') && text.size() == 9;
  return QColor::fromString(hasAlpha ? "#" + text.right(2) + text.mid(1, 6) : text);
}

class Translator {
 public:
  Translator(int fontSize, const std::function<QString(int)>& spriteHtml, qsizetype maxLength)
      : fontSize_(fontSize), maxLength_(maxLength), spriteHtml_(spriteHtml) {}

  void AddText(QString text) {
    if (isCut_) return;
    if (const qsizetype room = maxLength_ - result_.plain.size(); maxLength_ >= 0 && text.size() > room) {
      text = text.left(room > 0 && text[room].isLowSurrogate() ? room - 1 : room) + "…";
      isCut_ = true;
    }
    result_.plain += text;
    // HTML would fold runs of blanks, and drop them at the start of a line.
    static const QRegularExpression foldedBlank("(?<![^ \n]) ");
    QString html = text.toHtmlEscaped().replace(foldedBlank, "&nbsp;").remove('\r');
    // It would drop a full-width indent too.
    result_.html += html.replace("\n\u3000", "\n&nbsp;&nbsp;&nbsp;&nbsp;").replace('\n', "<br>");
  }

  // False for what is no tag of ours.
  bool Open(const QString& name, const QString& value) {
    if (name == "b" || name == "u") return Push(name, name, {});
    if (name == "link") return Push(name, "a", " href=\"" + QUrl::toPercentEncoding(value) + '"');
    if (name == "color") return OpenColor(value);
    if (name.startsWith('#')) return OpenColor(name);
    if (name == "size") return OpenSize(value);
    if (name == "sprite") return AddSprite(value);
    if (name == "br") AddText("\n");
    return name == "br";
  }

  // Tags may overlap, which HTML's may not: those opened since are closed and opened again.
  bool Close(const QString& name) {
    const auto match = std::ranges::find(open_.rbegin(), open_.rend(), name, &Tag::name);
    if (match == open_.rend()) return QStringList{"b", "u", "link", "color", "size"}.contains(name);
    for (auto tag = open_.rbegin(); tag <= match; ++tag) result_.html += tag->end;
    for (auto tag = open_.erase(std::prev(match.base())); tag != open_.end(); ++tag) result_.html += tag->start;
    return true;
  }

  TranslatedMarkup Finish() {
    while (!open_.empty()) Close(QString(open_.back().name));
    return result_;
  }

 private:
  struct Tag {
    QString name, start, end;
  };

  bool Push(const QString& name, const QString& element, const QString& attributes) {
    open_.push_back({name, '<' + element + attributes + '>', "</" + element + '>'});
    result_.html += open_.back().start;
    return true;
  }

  bool OpenColor(const QString& value) {
    const QColor color = ParseColor(value);
    return color.isValid() && Push("color", "font", " color=\"" + color.name(QColor::HexArgb) + '"');
  }

  bool OpenSize(QString value) {
    const bool isPercent = value.endsWith('%');
    const bool isRelative = value.startsWith('+') || value.startsWith('-');
    bool isNumber = false;
    const double number = value.remove('%').toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number)) return false;
    const double size = isPercent ? fontSize_ * number / 100 : isRelative ? fontSize_ + number : number;
    result_.needsRichText = true;
    return Push("size", "span", QString(" style=\"font-size:%1px\"").arg(qRound(std::clamp(size, 1.0, 400.0))));
  }

  bool AddSprite(const QString& value) {
    bool isNumber = false;
    const int index = value.toInt(&isNumber);
    result_.hasSprites |= isNumber;
    if (isNumber && spriteHtml_ && !isCut_) result_.html += spriteHtml_(index);
    return isNumber;
  }

  int fontSize_;
  qsizetype maxLength_;
  bool isCut_ = false;
  const std::function<QString(int)>& spriteHtml_;
  std::vector<Tag> open_;
  TranslatedMarkup result_;
};

}  // namespace

TranslatedMarkup TranslateMarkup(const QString& markup, int fontSize, const std::function<QString(int)>& spriteHtml,
                                 qsizetype maxLength) {
  static const QRegularExpression tag(R"re(<(/?)([#\w]+)(?:=(?:"([^"<>]*)"|([^"<>]*)))?>)re");
  Translator translator(fontSize, spriteHtml, maxLength);
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
    translator.AddText(markup.mid(done, match.capturedStart() - done));
    const QString name = match.captured(2).toLower();
    const bool known =
        match.capturedLength(1) ? translator.Close(name) : translator.Open(name, match.captured(3) + match.captured(4));
    if (!known) translator.AddText(match.captured());
    done = match.capturedEnd();
  }
  translator.AddText(markup.mid(done));
  return translator.Finish();
}

}  // namespace korvel::platform
