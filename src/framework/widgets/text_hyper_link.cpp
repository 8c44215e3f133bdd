#include "framework/widgets/text_hyper_link.h"

#include <QRegularExpression>

#include "framework/device/log_utility.h"
#include "framework/shared/open_outside.h"
#include "platform/device/opener.h"
#include "platform/text/text_table.h"

namespace korvel::framework {
namespace {

const QString kLinkStart = "<link=\"";

QString LinkMarkup(const QString& url, const QString& text) {
  return "<#007bff><u>" + kLinkStart + url + "\">" + text + "</link></u></color>";
}

QString ReplaceMatches(const QString& text, const QRegularExpression& pattern,
                       const std::function<QString(const QRegularExpressionMatch&)>& replacement) {
  QString result;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
    result += text.mid(done, match.capturedStart() - done) + replacement(match);
    done = match.capturedEnd();
  }
  return result + text.mid(done);
}

// The text after the first `open`, up to the next `close`; empty when either is missing.
QString Between(const QString& text, const QString& open, const QString& close) {
  const qsizetype start = text.indexOf(open);
  if (start < 0) return {};
  const qsizetype end = text.indexOf(close, start + open.size());
  return end < 0 ? QString() : text.sliced(start + open.size(), end - start - open.size());
}

// What the first "href=" of an anchor names in the quotes right after it.
QString Target(const QString& anchor) {
  const QString attribute = "href=";
  const qsizetype at = anchor.indexOf(attribute);
  if (at < 0 || !anchor.sliced(at + attribute.size()).startsWith('"')) return {};
  return Between(anchor.sliced(at + attribute.size()), "\"", "\"");
}

// Targets come from the server, so only web and mail addresses may leave the app.
std::optional<QString> OpenableAddress(const QString& target) {
  const QString url = target.startsWith("www.", Qt::CaseInsensitive) ? "https://" + target : target;
  if (IsWebUrl(url) || QUrl(url).scheme() == "mailto") return url;
  return std::nullopt;
}

Task<> AskAndOpen(QString url) {
  if (!co_await AskToOpen(GetText("DialogOpenExternalBrowser"))) co_return;
  LogUtility::Print(typeid(TextHyperLink), "OnOpenInBrowser", "loading to browser URL '" + url + "'");
  Opener::Open(url);
}

}  // namespace

// An anchor runs from the first "<a", whatever follows it, to the first "</a>", and the rest after it is read the same
// way on its own. So an "<a" that begins another tag, or none, begins an anchor; a "</a>" before the first "<a" leaves
// the text as it is; and a link inside a link ends at the inner "</a>", with the outer one's target and first text.
QString TextHyperLink::ParseHTMLLinks(const QString& input) {
  constexpr qsizetype kShortestAnchored = 10;
  static const QString kClose = "</a>";
  if (input.size() < kShortestAnchored) return input;
  const qsizetype start = input.indexOf("<a");
  const qsizetype close = input.indexOf(kClose);
  if (start < 0 || close < start) return input;
  const qsizetype end = close + kClose.size();
  const QString anchor = input.sliced(start, end - start);

  QString output = input;
  if (const QString rest = input.sliced(end); !rest.trimmed().isEmpty())
    output = input.left(end) + ParseHTMLLinks(rest);
  const QString target = Target(anchor);
  const QString text = Between(anchor, ">", "<");
  if (target.trimmed().isEmpty() || text.trimmed().isEmpty()) return output;
  return output.replace(anchor, LinkMarkup(target, text));
}

void TextHyperLink::ParseURLLinks() {
  // A whole link is matched first, so that nothing inside it is linked again.
  static const QRegularExpression linkOrUrl(
      R"(<link=.*?</link>|((?:https?://|www\.)[a-z0-9./:-]+\.[a-z0-9?;~&#=_./-]{2,}))",
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QString text = label->Text();
  label->SetText(ReplaceMatches(text, linkOrUrl, [&text](const QRegularExpressionMatch& match) {
    const QString url = match.captured(1);
    return url.isEmpty() || IsURLInsideTags(url, text) ? match.captured() : ShortLink(url);
  }));
}

bool TextHyperLink::IsURLInsideTags(const QString& url, const QString& container) {
  const qsizetype start = container.indexOf(url);
  return start >= 0 && container.left(start).endsWith(kLinkStart) && container.mid(start + url.size(), 2) == "\">";
}

QString TextHyperLink::ShortLink(const QString& link) {
  return LinkMarkup(link, link.size() < 29 ? link : link.left(9) + "..." + link.right(16));
}

void TextHyperLink::OnPointerClick(const PointerEvent& event) {
  if (const auto url = OpenableAddress(label->LinkAt(event.In(label)))) AskAndOpen(*url);
  PointerArea::OnPointerClick(event);
}

void TextHyperLink::OnCreated() {
  if (!label) label = qobject_cast<Label*>(parentItem());
  label->SetMarkup(true);
  ConvertChangedText();
  connect(label.Get(), &Label::textChanged, this, &TextHyperLink::ConvertChangedText);
}

void TextHyperLink::ConvertChangedText() {
  if (!parseHTMLLinks || label->Text() == cachedText_) return;
  cachedText_ = ParseHTMLLinks(label->Text());
  if (cachedText_ != label->Text()) label->SetText(cachedText_);
}

}  // namespace korvel::framework
