#pragma once

#include <QtGlobal>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace korvel::platform {

// Who may stand behind the owner and the group of a file as this process's user namespace shows them, read from its
// maps, the accounts that the system lists and the subordinate ids that it gives users (/etc/subuid). Outside a user
// namespace every id stands for itself. Inside one, the kernel shows each id that the namespace does not map as the
// overflow id, which may then also be one that it maps; nobody inside can act as an unmapped id.
class NamespaceIds {
 public:
  NamespaceIds();

  // Whether nobody but this user and the system can act as `owner`: root, as the namespace shows them (inside a
  // container, the container's), root outside it, an owner that only this user can act as (one that the namespace maps
  // to this user or to those of their subordinate ids that no other account may map), or one that it does not map,
  // whose files nobody inside can change (a user outside who owns them still can, and looks there as the system does).
  bool IsUsersOrSystems(uid_t owner) const;
  // Whether `owner` is surely this user or root as the namespace shows them: the overflow id of a namespace may stand
  // for anyone outside it.
  bool IsUsersOrRoots(uid_t owner) const;
  // Whether the kernel's `owner` may stand for one that the namespace does not map.
  bool MayBeUnmapped(uid_t owner) const;
  // Whether nobody but this user can write through `group`: the user's own group, named after them, that no other
  // account has as its group, neither as a listed member nor as its primary group. The accounts are read by the ids
  // that the namespace shows, as a container's own accounts name them, where an account that the namespace does not
  // map, or that only this user can act as, cannot write; and, where they name the user by the id that the namespace
  // maps them to, by the ids outside too, as the system's own accounts do, where every other account can write; where
  // they do not, as a container's own do not, the group's id outside must be the user's own id outside, as systems
  // number the group that they make for each user. Where the user is a root outside whom "/" does not show as theirs,
  // the namespace was made inside another one, whose ids the accounts do not name, and no group is the user's alone.
  bool IsPrivateGroup(gid_t group) const;

 private:
  // The ids of one kind, "uid" or "gid", as the namespace maps them: each range of ids inside and the ids outside that
  // they stand for.
  class Map {
   public:
    explicit Map(const char* kind);
    struct Range {
      quint64 inside;
      quint64 outside;
      quint64 count;
    };
    const std::vector<Range>& Ranges() const { return ranges_; }
    // Whether ids are shown under other ids or not at all, as in a user namespace other than the system's.
    bool InNamespace() const { return inNamespace_; }
    // The id that `id`, as the kernel shows it here, stands for outside: nullopt where the namespace maps none of its
    // ids to it.
    std::optional<quint32> Outside(quint32 id) const;
    bool MayBeUnmapped(quint32 id) const { return inNamespace_ && overflow_ == id; }

   private:
    std::vector<Range> ranges_;
    bool inNamespace_ = false;
    std::optional<quint32> overflow_;
  };

  // A run of ids outside, from `start` on.
  struct Span {
    quint64 start;
    quint64 count;
    bool Holds(quint64 id, quint64 many = 1) const { return start <= id && id + many <= start + count; }
  };
  static std::vector<Span> OwnIds(const Map& users);
  bool IsOwn(quint32 outside) const;

  Map users_;
  Map groups_;
  // The ids outside that are this user's: their own and the subordinate ids that nobody else may map.
  std::vector<Span> own_;
};

}  // namespace korvel::platform
