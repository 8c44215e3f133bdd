#include "platform/device/namespace_ids.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel::platform {
namespace {

// The map of the system's own namespace, in which every id stands for itself.
constexpr quint64 kEveryId = 4294967295;

std::optional<quint32> ReadId(const QString& path) {
  QFile file(path);
  bool read = false;
  const quint32 id = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toUInt(&read) : 0;
  return read ? std::optional(id) : std::nullopt;
}

// The accounts that a line of /etc/subuid lets map its ids, as the tools that map them match the user that it names:
// the account of that name and, where the name is a number, the account of that id, which may be another one.
std::vector<uid_t> MappersOf(const QByteArray& user) {
  std::vector<uid_t> mappers;
  if (const passwd* account = ::getpwnam(user.constData())) mappers.push_back(account->pw_uid);
  bool number = false;
  const uid_t id = user.toUInt(&number);
  if (number) mappers.push_back(id);
  return mappers;
}

// A line of /etc/subuid: a run of ids that its accounts may map into namespaces of their own.
struct Subordinates {
  std::vector<uid_t> mappers;
  quint64 start;
  quint64 count;
  // Whether nobody but `account` may map them.
  bool OnlyOf(uid_t account) const {
    return !mappers.empty() && std::ranges::all_of(mappers, [account](uid_t mapper) { return mapper == account; });
  }
  bool Overlaps(const Subordinates& other) const {
    return start < other.start + other.count && other.start < start + count;
  }
};

std::vector<Subordinates> ReadSubordinates() {
  QFile file("/etc/subuid");
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<Subordinates> lines;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> fields = line.trimmed().split(':');
    if (fields.size() != 3) continue;
    bool start = false;
    bool count = false;
    const Subordinates read{MappersOf(fields[0]), fields[1].toULongLong(&start), fields[2].toULongLong(&count)};
    if (start && count) lines.push_back(read);
  }
  return lines;
}

// Whether `group` is the own group of the account `self`, as systems make one for each user: its primary group, named
// after it, that no other account that `another` takes for another has as its group in any way, neither as a member
// listed in any entry of its id nor as its own primary group. A listed member whom no account has is another.
template <typename Another>
bool IsOwnGroupOf(uid_t self, gid_t group, const Another& another) {
  std::string name;
  {
    const passwd* user = ::getpwuid(self);
    const ::group* entry = ::getgrgid(group);
    if (user == nullptr || entry == nullptr || user->pw_gid != group) return false;
    if (std::strcmp(user->pw_name, entry->gr_name) != 0) return false;
    name = user->pw_name;
  }
  std::vector<std::string> members;
  ::setgrent();
  for (const ::group* entry = ::getgrent(); entry != nullptr; entry = ::getgrent()) {
    if (entry->gr_gid != group) continue;
    for (char** member = entry->gr_mem; *member != nullptr; ++member) {
      if (name != *member) members.emplace_back(*member);
    }
  }
  ::endgrent();
  for (const std::string& member : members) {
    const passwd* account = ::getpwnam(member.c_str());
    if (account == nullptr || another(account->pw_uid)) return false;
  }
  bool alone = true;
  ::setpwent();
  for (const passwd* account = ::getpwent(); alone && account != nullptr; account = ::getpwent()) {
    alone = account->pw_gid != group || !another(account->pw_uid);
  }
  ::endpwent();
  return alone;
}

// Whether "/" shows as `user`'s.
bool OwnsTheTop(uid_t user) {
  struct stat top{};
  return ::stat("/", &top) == 0 && top.st_uid == user;
}

}  // namespace

NamespaceIds::Map::Map(const char* kind) : overflow_(ReadId(QString("/proc/sys/kernel/overflow%1").arg(kind))) {
  QFile map(QString("/proc/self/%1_map").arg(kind));
  if (!map.open(QIODevice::ReadOnly)) return;
  for (const QByteArray& line : map.readAll().split('\n')) {
    const QList<QByteArray> range = line.simplified().split(' ');
    if (range.size() == 3) ranges_.push_back({range[0].toULongLong(), range[1].toULongLong(), range[2].toULongLong()});
  }
  const bool everyIdItself =
      ranges_.size() == 1 && ranges_[0].inside == 0 && ranges_[0].outside == 0 && ranges_[0].count == kEveryId;
  inNamespace_ = !everyIdItself;
}

std::optional<quint32> NamespaceIds::Map::Outside(quint32 id) const {
  if (!inNamespace_) return id;
  for (const auto& [inside, outside, count] : ranges_) {
    if (inside <= id && id < inside + count) return quint32(outside + (id - inside));
  }
  return std::nullopt;
}

NamespaceIds::NamespaceIds() : users_("uid"), groups_("gid"), own_(OwnIds(users_)) {}

// This user's ids outside the namespace: the account whose id, or one of whose subordinate ids, the namespace maps
// this process's user to, with the subordinate ids that nobody else may map. Where it shows the user as the overflow
// id, which may stand for one that it does not map, as `unshare --map-auto` shows them, it is the account whose id or
// subordinate ids hold every id that the namespace maps, as only that account may map them.
std::vector<NamespaceIds::Span> NamespaceIds::OwnIds(const Map& users) {
  const uid_t self = ::geteuid();
  if (!users.InNamespace()) return {{self, 1}};
  const std::vector<Subordinates> lines = ReadSubordinates();
  const auto ownerOf = [&lines](quint64 id) -> std::optional<uid_t> {
    const auto line =
        std::ranges::find_if(lines, [id](const Subordinates& l) { return Span{l.start, l.count}.Holds(id); });
    return line == lines.end() || line->mappers.size() != 1 ? std::nullopt : std::optional(line->mappers.front());
  };
  // A run that another account may map too, in part or whole, by a line of its own or by one that names both, is not
  // this account's alone.
  const auto idsOf = [&lines](uid_t account) {
    std::vector<Span> ids{{account, 1}};
    for (const Subordinates& line : lines) {
      const auto anothers = [&](const Subordinates& other) { return !other.OnlyOf(account) && other.Overlaps(line); };
      if (line.OnlyOf(account) && std::ranges::none_of(lines, anothers)) ids.push_back({line.start, line.count});
    }
    return ids;
  };
  if (!users.MayBeUnmapped(self)) {
    const std::optional<quint32> outside = users.Outside(self);
    if (!outside) return {};
    return idsOf(ownerOf(*outside).value_or(*outside));
  }
  // The user may also be the id that the namespace maps to the overflow id.
  std::vector<std::optional<uid_t>> accounts{users.Outside(self)};
  for (const Map::Range& range : users.Ranges()) accounts.push_back(ownerOf(range.outside));
  for (const std::optional<uid_t> account : accounts) {
    if (!account) continue;
    std::vector<Span> ids = idsOf(*account);
    const auto holds = [&ids](const Map::Range& range) {
      return std::ranges::any_of(ids, [&range](const Span& span) { return span.Holds(range.outside, range.count); });
    };
    if (std::ranges::all_of(users.Ranges(), holds)) return ids;
  }
  return {};
}

bool NamespaceIds::IsOwn(quint32 outside) const {
  return std::ranges::any_of(own_, [outside](const Span& span) { return span.Holds(outside); });
}

bool NamespaceIds::MayBeUnmapped(uid_t owner) const { return users_.MayBeUnmapped(owner); }

bool NamespaceIds::IsUsersOrSystems(uid_t owner) const {
  if (owner == 0 || !users_.InNamespace()) return owner == 0 || owner == ::geteuid();
  const std::optional<quint32> outside = users_.Outside(owner);
  if (!outside) return users_.MayBeUnmapped(owner);
  return *outside == 0 || IsOwn(*outside);
}

bool NamespaceIds::IsUsersOrRoots(uid_t owner) const {
  return (owner == ::geteuid() || owner == 0) && !users_.MayBeUnmapped(owner);
}

bool NamespaceIds::IsPrivateGroup(gid_t group) const {
  const uid_t self = ::geteuid();
  // Such a group or user may stand for any group or user outside.
  if (users_.MayBeUnmapped(self) || groups_.MayBeUnmapped(group)) return false;
  const auto anotherHere = [this, self](uid_t account) {
    if (account == self) return false;
    if (!users_.InNamespace()) return true;
    const std::optional<quint32> outside = users_.Outside(account);
    return outside && !IsOwn(*outside);
  };
  if (!IsOwnGroupOf(self, group, anotherHere)) return false;
  if (!users_.InNamespace() && !groups_.InNamespace()) return true;
  const std::optional<quint32> selfOutside = users_.Outside(self);
  const std::optional<quint32> outside = groups_.Outside(group);
  if (!selfOutside || !outside) return false;
  // Accounts that do not know the user by their id outside are the namespace's own, as a container's are, and cannot
  // tell who has the group outside: there it is the user's only where its id outside is their own, as systems number
  // the group that they make for each user, and not one that users share, as `users`, which a container shows as its
  // root's group where the user runs it in that group.
  if (::getpwuid(*selfOutside) == nullptr) return *outside == *selfOutside;
  // The accounts name the ids outside only where that is the namespace that "/" belongs to: a root outside whom "/"
  // does not show as theirs is the user of a namespace that this one was made in, as `unshare -r` inside `unshare -r`
  // shows them, whose own group the accounts cannot tell.
  if (*selfOutside == 0 && !OwnsTheTop(self)) return false;
  return IsOwnGroupOf(*selfOutside, *outside, [selfOutside](uid_t account) { return account != *selfOutside; });
}

}  // namespace korvel::platform
