#include "framework/widgets/text_hyper_link.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <utility>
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

// The link markup of an anchor, when its target and its text are not blank.
std::optional<QString> Linked(QStringView anchor) {
  const QString text = anchor.toString();
  const QString target = Target(text);
  const QString shown = Between(text, ">", "<");
  if (target.trimmed().isEmpty() || shown.trimmed().isEmpty()) return std::nullopt;
  return LinkMarkup(target, shown);
}

// Puts the converted text together from its end: the rest that was not read, then each anchor with the text before
// it. A converted anchor also takes the place of every copy of itself in what follows it, as that is by then. Each
// copy ends at a "</a>" that still stands (of an anchor left as it was, or in the rest) and reaches no further back
// than the one before, so the text is kept in pieces that each end at one. The converted anchors are known before, as
// a tree of their parts from each "<a" to the next, read from their ends; each piece follows that tree back from its
// end as far as its text matches, and so stands at the end of each anchor whose copy it ends with.
class Converted {
 public:
  Converted(QStringView rest, const std::vector<QStringView>& linked) {
    for (const QStringView anchor : linked) Learn(anchor);
    std::vector<QStringView> pieces;
    for (qsizetype close; (close = rest.indexOf(kClose)) >= 0; rest = rest.sliced(close + kClose.size())) {
      pieces.push_back(rest.first(close + kClose.size()));
    }
    StandFirst(rest.toString(), false);
    for (auto piece = pieces.crbegin(); piece != pieces.crend(); ++piece) StandFirst(piece->toString(), true);
  }

  void Add(QStringView before, QStringView anchor, const std::optional<QString>& link) {
    if (!link) {
      StandFirst(before.toString().append(anchor), true);
      return;
    }
    ReplaceCopies(anchor, *link);
    const QString text = before.toString().append(*link);
    Prepend(text, first_, text.lastIndexOf(kOpen));
  }

  QString Text() const {
    QString text;
    for (int piece = first_; piece >= 0; piece = pieces_[piece].next) text += pieces_[piece].text;
    return text;
  }

 private:
  struct Piece {
    QString text;
    int previous = -1;
    int next = -1;
    int node = 0;        // in the anchors' tree, as far back as the piece's end matches
    qsizetype from = 0;  // where that match begins
    bool stuck = false;  // when it can match no further back
    bool gone = false;   // joined to the next, as a copy that was replaced
    // The "<a"s that the match has come to, as far from the end, nearest first.
    std::vector<qsizetype> opens;
  };
  struct Node {
    bool anchor = false;
    std::vector<int> ends;  // the pieces that end with a copy of the anchor that ends here
  };

  void Learn(QStringView anchor) {
    int node = 0;
    for (qsizetype from = anchor.size(), at; from > 0; from = at) {
      if ((at = anchor.first(from).lastIndexOf(kOpen)) < 0) return;
      longest_ = std::max(longest_, from - at);
      auto edge = edges_.find({node, anchor.sliced(at, from - at)});
      if (edge == edges_.end()) {
        edge = edges_.insert({node, anchor.sliced(at, from - at)}, int(nodes_.size()));
        nodes_.emplace_back();
      }
      node = *edge;
    }
    nodes_[node].anchor = true;
    ofAnchor_.insert(anchor, node);
  }

  void StandFirst(QString text, bool matched) {
    if (first_ >= 0) pieces_[first_].previous = int(pieces_.size());
    const qsizetype size = text.size();
    const qsizetype last = text.lastIndexOf(kOpen);
    pieces_.push_back(Piece{std::move(text), -1, first_, 0, size, !matched, false, {}});
    first_ = int(pieces_.size()) - 1;
    Match(first_, last);
  }

  // Follows the tree further back from where the piece's match begins, from the "<a" at `at`, the last before it. A
  // part longer than any in the tree matches none, so no "<a" is looked for further back than that.
  void Match(int id, qsizetype at) {
    Piece& piece = pieces_[id];
    while (!piece.stuck && at >= 0) {
      const QStringView text = piece.text;
      piece.opens.push_back(text.size() - at);
      const auto edge = edges_.constFind({piece.node, text.sliced(at, piece.from - at)});
      if (edge == edges_.cend()) {
        piece.stuck = true;
        return;
      }
      piece.node = *edge;
      piece.from = at;
      if (nodes_[piece.node].anchor) nodes_[piece.node].ends.push_back(id);
      const qsizetype start = std::max<qsizetype>(0, at - longest_);
      at = text.sliced(start, piece.from - start).lastIndexOf(kOpen);
      if (at >= 0) {
        at += start;
      } else if (start > 0) {
        piece.stuck = true;
      }
    }
  }

  // Puts `text`, whose last "<a" is at `opening`, before the piece, copying the shorter of the two, so that a piece
  // that grows by many joins is not copied at each; its match may then go further back. The text ends with a link's
  // ">", so no "<a" begins where the two meet.
  void Prepend(QString text, int id, qsizetype opening) {
    if (text.isEmpty()) return;
    Piece& piece = pieces_[id];
    const qsizetype added = text.size();
    if (added > piece.text.size()) {
      piece.text = std::move(text.append(piece.text));
    } else {
      piece.text.prepend(text);
    }
    piece.from += added;
    Match(id, opening);
  }

  // A copy found as the pieces grow by this replacing is the next same anchor's to replace, as it is in one pass.
  void ReplaceCopies(QStringView anchor, const QString& link) {
    for (const int id : std::exchange(nodes_[ofAnchor_.value(anchor)].ends, {})) {
      Piece& piece = pieces_[id];
      if (piece.gone) continue;
      // The last "<a" before the copy is the next that the match came to, if any.
      const auto before = std::ranges::upper_bound(piece.opens, anchor.size());
      piece.text.chop(anchor.size());
      qsizetype opening = before == piece.opens.end() ? -1 : piece.text.size() + anchor.size() - *before;
      if (const qsizetype inLink = link.lastIndexOf(kOpen); inLink >= 0) opening = piece.text.size() + inLink;
      piece.text += link;
      if (piece.previous >= 0) pieces_[piece.previous].next = piece.next;
      pieces_[piece.next].previous = piece.previous;
      if (first_ == id) first_ = piece.next;
      piece.gone = piece.stuck = true;
      Prepend(std::exchange(piece.text, {}), piece.next, opening);
    }
  }

  std::vector<Piece> pieces_;
  int first_ = -1;
  std::vector<Node> nodes_{1};
  QHash<std::pair<int, QStringView>, int> edges_;
  QHash<QStringView, int> ofAnchor_;
  qsizetype longest_ = 0;  // of the tree's parts
};

}  // namespace

// An anchor runs from the first "<a", whatever follows it, to the first "</a>", and the rest after it is read the same
// way. So an "<a" that begins another tag, or none, begins an anchor; a "</a>" before the first "<a" leaves the text as
// it is; and a link inside a link ends at the inner "</a>", with the outer one's target and first text. A converted
// anchor also converts each copy of itself in what follows, as that reads once the rest is converted.
QString TextHyperLink::ParseHTMLLinks(const QString& input) {
  const auto [anchors, rest] = Anchors(input);
  std::vector<std::optional<QString>> links;
  std::vector<QStringView> linked;
  for (const Anchored& each : anchors) {
    links.push_back(Linked(each.anchor));
    if (links.back()) linked.push_back(each.anchor);
  }
  Converted converted(rest, linked);
  for (std::size_t each = anchors.size(); each-- > 0;)
    converted.Add(anchors[each].before, anchors[each].anchor, links[each]);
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
