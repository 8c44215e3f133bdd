/*
 * Parses the words of a request pattern into a sequence of wanted requests and compares it with a
 * request log. Each wanted request is first counted over the whole log, then looked for after the
 * match of the one before it. The text returned names the first one that does not hold. A separate
 * function prints a logged request as one line.
 */
#include "drive/harness/request_pattern.h"

#include <QRegularExpression>

namespace korvel::drive {
namespace {

bool Fits(const QString& pattern, const QString& text) {
  // Escaping makes all characters literal, then the escaped stars become wildcards that also cross
  // line breaks. The match is anchored, so "/a*" fits "/a/b" but not "/x/a".
  const QString expression = QRegularExpression::escape(pattern).replace("\\*", "(?s:.*)");
  return QRegularExpression(QRegularExpression::anchoredPattern(expression)).match(text).hasMatch();
}

bool IsMethod(const QString& word) { return QStringList{"GET", "POST", "PUT", "DELETE"}.contains(word); }

bool Holds(const QString& condition, const LoggedRequest& request) {
  if (IsMethod(condition)) return request.method == condition;
  // "!a=1" holds if no field `a` has the value 1, so also if there is no `a`.
  if (condition.startsWith('!')) return !Holds(condition.mid(1), request);
  const bool isHeader = condition.startsWith('@');
  const QString name = condition.section('=', 0, 0);
  // Only the first "=" parts name from value: "q=a=b" wants "a=b" in `q`. A bare name, as in "!q",
  // stands for any value.
  const QString value = condition.contains('=') ? condition.section('=', 1) : "*";
  return std::ranges::any_of(isHeader ? request.headers : request.fields, [&](const auto& field) {
    return field.first == (isHeader ? name.mid(1).toLower() : name) && Fits(value, field.second);
  });
}

}  // namespace

RequestPattern::RequestPattern(const Words& words) {
  for (int index = 0; index < words.Count(); ++index) {
    const QString word = words.Text(index);
    if (index == 0 || word == "then") {
      // A missing path after "then" reads as empty and is refused below.
      const QString path = index == 0 ? word : words.Text(++index);
      if (!path.startsWith('/') && !path.startsWith('*')) throw BadStep('"' + path + "\" is not a path");
      sequence_.push_back({path});
    } else if (word == "times") {
      sequence_.back().times = static_cast<int>(words.Number(++index));
    } else if (word.contains('=') || word.startsWith('!') || IsMethod(word)) {
      sequence_.back().conditions << word;
    } else {
      throw BadStep(word + " is none of a method, FIELD=VALUE, !FIELD, times and then");
    }
  }
}

bool RequestPattern::Wanted::Matches(const LoggedRequest& request) const {
  return (Fits(path, request.endpoint) || Fits(path, request.path)) &&
         std::ranges::all_of(conditions, [&](const QString& condition) { return Holds(condition, request); });
}

QString RequestPattern::Mismatch(const std::vector<LoggedRequest>& requests) const {
  auto next = requests.begin();
  for (const Wanted& wanted : sequence_) {
    const auto matches = [&](const LoggedRequest& request) { return wanted.Matches(request); };
    const QString name = (QStringList(wanted.path) + wanted.conditions).join(' ');
    const auto count = std::ranges::count_if(requests, matches);
    // Without `times` one or more will do. "times 0" demands that none was sent, and then there is
    // no position to look for.
    if (wanted.times ? count != *wanted.times : count == 0) return name + QString(" was sent %1 times").arg(count);
    if (count == 0) continue;
    // For "/a then /b" and a log of /b, /a, both counts are 1, but the search for /b starts after
    // /a and reaches the end.
    next = std::find_if(next, requests.end(), matches);
    if (next == requests.end()) return name + " was sent, but earlier";
    ++next;
  }
  return {};
}

QString Describe(const LoggedRequest& request, bool whole) {
  QString line = request.method + ' ' + request.path;
  for (const auto& [name, value] : request.fields) {
    // Masked even when `whole` is set.
    const bool isSecret = name == "guid" || name == "access_token";
    if (whole || !name.startsWith("kpi_")) line += ' ' + name + '=' + (isSecret ? "…" : value);
  }
  return line.replace('\n', "\\n");
}

}  // namespace korvel::drive
