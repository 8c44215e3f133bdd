/*
 * Answers questions about the run's shared state: who is logged in, whose site an address is, and
 * what colour the title screen has. User and account can each be read in a form that throws when
 * there is no record and in one that falls back to an empty record. Site names must be stored
 * before addresses are looked up.
 */
#include "app/main_scene_model.h"

#include <QUrl>

#include "platform/device/configuration.h"
#include "platform/ui/design/theme.h"

namespace korvel::app {
namespace {

// Separated by commas.
const ConfigKey<QString> kSnsList("app.sns-domains", "chirp.example,faces.example,snapgram.example");

template <class T>
T& LoggedIn(const std::shared_ptr<T>& record) {
  if (!record) throw HandledError("nobody is logged in");
  return *record;
}

// The fallback is one constant object for each record type, so a reference to it stays valid for
// the run.
template <class T>
const T& Shown(const std::shared_ptr<T>& record) {
  static const T kNobody;
  return record ? *record : kNobody;
}

}  // namespace

UserModel& MainSceneModel::LoggedInUser() const { return LoggedIn(User); }
AccountsLoginResultData& MainSceneModel::LoggedInAccount() const { return LoggedIn(Account); }
const UserModel& MainSceneModel::ShownUser() const { return Shown(User); }
const AccountsLoginResultData& MainSceneModel::ShownAccount() const { return Shown(Account); }

void MainSceneModel::SetHomesArticles(std::shared_ptr<HomesArticlesRequestData> articles) {
  homesArticles_ = std::move(articles);
  // A null feed skips this, so the last note address outlives the feed that brought it.
  if (homesArticles_) TessilsNoteUrl = homesArticles_->result.tessils_url;
}

void MainSceneModel::SetGroupSitesData(const std::vector<GroupSites>& sites) {
  for (const GroupSites& site : sites) groupSites.Add(site.domain, site.name);
}

bool MainSceneModel::IsGroupSite(const QString& url) const { return FindGroupSite(url) != nullptr; }

QString MainSceneModel::GroupSiteName(const QString& url) const {
  // An address without a host, such as a relative one, is nobody's.
  const QString host = QUrl(url).host();
  const QString* name = host.isEmpty() ? nullptr : groupSites.Find(host);
  return name ? *name : url;
}

const QString* MainSceneModel::FindGroupSite(const QString& url) const {
  const QString host = QUrl(url).host();
  if (host.isEmpty()) return nullptr;
  for (const auto& [listed, name] : groupSites) {
    const QString domain = listed.toLower();
    // The added dot keeps the match to whole labels: with "news.example" listed, "m.news.example"
    // matches and "badnews.example" does not.
    if (!domain.isEmpty() && (host == domain || host.endsWith("." + domain))) return &name;
  }
  return nullptr;
}

bool MainSceneModel::IsSnsSite(const QString& url) {
  return std::ranges::any_of(kSnsList.Get().split(',', Qt::SkipEmptyParts),
                             [&](const QString& domain) { return url.contains(domain.trimmed()); });
}

// The third entry of the title set, "#11223380" for example, is reordered to "#80112233" before Qt
// reads it. A set without a third entry gives an empty text, which is no valid colour, so the
// theme's ground is used.
QColor MainSceneModel::GetBackGroundColor() const {
  QString text = titleImageDateSet_.value(2);
  // An HTML colour has its alpha last, Qt's has it first.
  if (text.startsWith('#') && text.size() == 9) text = '#' + text.last(2) + text.sliced(1, 6);
  const QColor color = QColor::fromString(text);
  return color.isValid() ? color : Theme::ground;
}

}  // namespace korvel::app
