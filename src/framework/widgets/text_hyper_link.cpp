#include "framework/widgets/text_hyper_link.h"

#include <QHash>
#include <QRegularExpression>
#include <list>
#include <optional>
#include <vector>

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

const QString kOpen = "<a";
const QString kClose = "</a>";

// An anchor, from its "<a" to the end of its "</a>", and the text between it and the one before.
struct Anchored {
  QStringView before;
  QStringView anchor;
};

// The anchors one after another, each from the first "<a" after the one before to the first "</a>" after that, and
// the rest: where no "<a" comes before the next "</a>", or fewer than ten characters are left, reading ends.
std::pair<std::vector<Anchored>, QStringView> Anchors(QStringView text) {
  constexpr qsizetype kShortestAnchored = 10;
  std::vector<Anchored> anchors;
  while (text.size() >= kShortestAnchored) {
    const qsizetype start = text.indexOf(kOpen);
    const qsizetype close = start < 0 ? -1 : text.indexOf(kClose);
    if (start < 0 || close < start) break;
    const qsizetype end = close + kClose.size();
    anchors.push_back({text.first(start), text.sliced(start, end - start)});
    text = text.sliced(end);
  }
  return {std::move(anchors), text};
}

// The text from its last "<a", or a null text when it has none.
QString LastOpening(QStringView text) {
  const qsizetype at = text.lastIndexOf(kOpen);
  return at < 0 ? QString() : text.sliced(at).toString();
}

// Puts the converted text together from its end: the rest that was not read, then each anchor with the text before
// it. A converted anchor also takes the place of every copy of itself in what follows it, as that is by then. Each
// copy ends at a "</a>" that still stands (of an anchor left as it was, or in the rest), and reaches no further back
// than the one before, so the text is kept in pieces that each end at one, and a copy is looked for only in the
// pieces that end with the same last "<a" as the anchor.
class Converted {
 public:
  explicit Converted(QStringView rest) {
    for (qsizetype close; (close = rest.indexOf(kClose)) >= 0; rest = rest.sliced(close + kClose.size())) {
      Stand(pieces_.end(), rest.first(close + kClose.size()).toString());
    }
    end_ = rest.toString();
  }

  void Add(QStringView before, QStringView anchor, const std::optional<QString>& link) {
    if (!link) {
      // The text before the first piece becomes part of it, and the anchor ends a new one.
      Prepend(JoinedFront(), pieces_.begin());
      Stand(pieces_.begin(), before.toString().append(anchor));
      return;
    }
    ReplaceCopies(anchor, *link);
    front_ << *link;
    if (!before.isEmpty()) front_ << before.toString();
  }

  QString Text() {
    QString text = JoinedFront();
    for (const Piece& piece : pieces_) text += piece.text;
    return text + end_;
  }

 private:
  struct Piece {
    QString text;
    QString last;  // its last "<a" on, as its bucket's key
    std::size_t slot = 0;
  };
  using Place = std::list<Piece>::iterator;

  void Stand(Place at, QString text) {
    const Place piece = pieces_.insert(at, Piece{std::move(text), {}});
    File(piece);
  }

  void File(Place piece) {
    piece->last = LastOpening(piece->text);
    if (piece->last.isNull()) return;
    std::vector<Place>& bucket = byLast_[piece->last];
    piece->slot = bucket.size();
    bucket.push_back(piece);
  }

  void Unfile(Place piece) {
    if (piece->last.isNull()) return;
    std::vector<Place>& bucket = byLast_[piece->last];
    bucket[piece->slot] = bucket.back();
    bucket[piece->slot]->slot = piece->slot;
    bucket.pop_back();
  }

  // Puts `text` before the piece at `at`, or before the end after the last one.
  void Prepend(const QString& text, Place at) {
    if (text.isEmpty()) return;
    if (at == pieces_.end()) {
      end_.prepend(text);
      return;
    }
    at->text.prepend(text);
    // Its last "<a" is still its own, unless it had none.
    if (at->last.isNull()) File(at);
  }

  QString JoinedFront() {
    QString text;
    for (auto part = front_.crbegin(); part != front_.crend(); ++part) text += *part;
    front_.clear();
    return text;
  }

  // Whether the first piece, with the text before it, ends with `anchor`.
  bool FirstEndsWith(QStringView anchor) const {
    const QString& own = pieces_.front().text;
    if (own.size() >= anchor.size()) return own.endsWith(anchor);
    if (!anchor.endsWith(own)) return false;
    qsizetype left = anchor.size() - own.size();
    for (const QString& part : front_) {
      const qsizetype taken = std::min(left, part.size());
      if (anchor.sliced(left - taken, taken) != QStringView(part).last(taken)) return false;
      if ((left -= taken) == 0) return true;
    }
    return false;
  }

  void ReplaceCopies(QStringView anchor, const QString& link) {
    if (pieces_.empty()) return;
    std::vector<Place> copies;
    if (FirstEndsWith(anchor)) copies.push_back(pieces_.begin());
    if (const auto bucket = byLast_.constFind(LastOpening(anchor)); bucket != byLast_.cend()) {
      for (const Place piece : *bucket) {
        if (piece != pieces_.begin() && piece->text.endsWith(anchor)) copies.push_back(piece);
      }
    }
    for (const Place piece : copies) {
      if (piece == pieces_.begin()) piece->text.prepend(JoinedFront());
      piece->text.chop(anchor.size());
      const QString merged = piece->text + link;
      Unfile(piece);
      Prepend(merged, pieces_.erase(piece));
    }
  }

  std::list<Piece> pieces_;
  QHash<QString, std::vector<Place>> byLast_;
  // The text before the first piece, from its end.
  QStringList front_;
  QString end_;
};

}  // namespace

// An anchor runs from the first "<a", whatever follows it, to the first "</a>", and the rest after it is read the same
// way. So an "<a" that begins another tag, or none, begins an anchor; a "</a>" before the first "<a" leaves the text as
// it is; and a link inside a link ends at the inner "</a>", with the outer one's target and first text. A converted
// anchor also converts each copy of itself in what follows, as that reads once the rest is converted.
QString TextHyperLink::ParseHTMLLinks(const QString& input) {
  const auto [anchors, rest] = Anchors(input);
  Converted converted(rest);
  for (auto each = anchors.crbegin(); each != anchors.crend(); ++each) {
    const QString anchor = each->anchor.toString();
    const QString target = Target(anchor);
    const QString text = Between(anchor, ">", "<");
    const bool linked = !target.trimmed().isEmpty() && !text.trimmed().isEmpty();
    converted.Add(each->before, each->anchor, linked ? std::optional(LinkMarkup(target, text)) : std::nullopt);
  }
  return converted.Text();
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
