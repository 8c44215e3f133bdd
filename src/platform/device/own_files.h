#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

namespace korvel::platform {

// What the app may do to a file that is not its own: nothing. Its own places are the data folder with all that is in
// it (the settings, the phone's file, the content store, saved videos) and its own folder of compiled templates. The
// folder that the user or the system named for each, a root, is taken as it is, even as a link or on another mount;
// below a root no operation follows a link, so no entry that someone put there leads a write, a read or a removal to a
// file outside. Every file operation of the app in those places, with its decision:
struct OwnFileOperation {
  const char* name;
  const char* decision;
};
constexpr OwnFileOperation kOwnFileOperations[] = {
    {"make the data folder",
     "the folder that the user named, or the system's place for the app, as it is: a link or a mount works; a new one, "
     "and each missing folder on its way, is made for its owner alone"},
    {"take the data folder",
     "refused, in one line, when another user owns it or may write in it, or could turn a folder or link on its way "
     "from / (judged as the template cache's way is), or when this user may not read it, so that it cannot be locked "
     "(folder_lock.h), in a line that says what the user can do; the folder that was locked is the one used for the "
     "run, whatever is put at its path later"},
    {"read a kept file",
     "settings.json and device.json: a link, a folder or anything but a plain file is damage; it is not read, and the "
     "entry itself is set aside"},
    {"write a kept file",
     "settings.json, device.json, catalog.json, a content file, a saved video: a new entry is written, synced and "
     "renamed over the entry itself, then the folder is synced; a link there is replaced, its target is untouched"},
    {"copy a damaged file aside",
     "the bytes that were read, never through a link, are written as a new `.damaged` entry; an entry of that name, a "
     "link too, is never replaced"},
    {"move a damaged entry aside",
     "the entry itself is renamed to a name that no entry has, so that a link stays a link, untouched"},
    {"remove stale temporaries",
     "at the opening of a kept file and of the content store, and before a video is saved, the new entries that a "
     "kill left between writing and renaming go: `<name>.new-` and six letters, as the write names them, for each "
     "file that the app writes there, a damaged file's copy aside too; each is removed as an entry; an entry of any "
     "other name, as a copy that the user made, stays whatever its letters"},
    {"make an own folder",
     "content/, the video folder, the template caches: a link in its place is removed and a folder made; a file in its "
     "place refuses the write"},
    {"reach an own folder", "a link in its place is not followed: the folder counts as empty"},
    {"read a content file",
     "the catalogue and the cached files: a link is not read; the file counts as missing, is fetched again and "
     "replaces "
     "the link"},
    {"see whether a content file is kept", "only a plain file counts; a link does not"},
    {"list an own folder", "its entries as they are; a link is never followed"},
    {"remove an own entry",
     "unlisted content files, a saved video, earlier template caches: the entry itself goes; a folder is emptied "
     "without following a link in it"},
    {"keep the template cache of this build",
     "taken only when every folder of its path from / down is this user's or the system's and no other user may write "
     "in it, so that nobody else can turn the path once it is checked; a folder on the way to the chosen root, or the "
     "root itself, may be one that every user shares, as /tmp is, where nobody may remove or rename another's entry, "
     "and a link in it must then be this user's or the system's; a link on the way to the root is followed "
     "where it stands, its target checked the same way; otherwise the app's own cache place is taken the same way, "
     "or the cache is off, said in one log line; folders that are missing, on the way too, are made for the user "
     "alone before the engine gets the path, the build's folder is kept to the user alone, the engine is given its "
     "path through no link, and a link in it goes before the engine writes there"},
};

// The folder that the user or the system named for the app's own files. Each root is taken once, as the folder that
// `taken` is a handle of (the one that was checked and locked), or else as the folder that it is when it is first
// reached, and held open for the run: a link or a folder swapped in at its path later leads nothing elsewhere. A path
// below no root is taken as its own root, each time.
void AddOwnRoot(const QString& folder, int taken = -1);

enum class EntryKind { None, File, Folder, Link, Other };

enum class Reading { Read, Denied, Failed };

struct FileBytes {
  Reading reading = Reading::Failed;
  QByteArray bytes;
};

// A folder of the app's own, held open: reached from its root through real folders only, and used through its handle,
// so that an entry changed meanwhile cannot lead elsewhere either.
class OwnFolder {
 public:
  // nullopt when it is not there, or not a folder of the app's own; `Make` makes the missing folders and replaces a
  // link in the place of one, and says why it cannot.
  static std::optional<OwnFolder> Find(const QString& path);
  static std::optional<OwnFolder> Make(const QString& path, QString* why = nullptr);
  // As `Make`, where each folder from "/" down must be the user's alone: the root and the folders on the way to it as
  // `ReachUsersAlone` takes them (users_alone.h), and below the root `WhyNotUsersAlone` without `shared`. The missing
  // ones are made for the user alone, and the folder reached is kept to the user alone.
  static std::optional<OwnFolder> MakeUsersAlone(const QString& path, QString* why = nullptr);
  ~OwnFolder();
  OwnFolder(OwnFolder&& other) noexcept;
  OwnFolder& operator=(OwnFolder&&) = delete;

  // Where the folder is now, by a path through no link; empty when that cannot be told.
  QString Path() const;
  EntryKind Kind(const QString& name) const;
  QStringList Names() const;
  // Never through a link; anything but a plain file fails.
  FileBytes Read(const QString& name) const;
  // A new entry, synced and renamed over `name`, then the folder synced. An empty text when it was kept, or why not;
  // where it was not, the entry that stood there is as it was.
  QString Replace(const QString& name, const QByteArray& bytes, bool ownerOnly) const;
  // The entry itself; a real folder with all in it, following no link.
  bool Remove(const QString& name) const;
  // The entry itself, a link as a link, under a new name that no entry has.
  bool Rename(const QString& name, const QString& newName) const;
  // The entries that a kill left of a new entry (`Replace`) for a name that `isKept` accepts, by the exact form that
  // `Replace` gives them; an entry of any other name stays, whatever its letters.
  void RemoveTemporaries(const std::function<bool(const QString& name)>& isKept) const;

 private:
  explicit OwnFolder(int handle) : handle_(handle) {}
  enum class Reaching { Find, Make, MakeUsersAlone };
  static std::optional<OwnFolder> Reach(const QString& path, Reaching how, QString* why);

  int handle_;
};

// Through `OwnFolder`, for a file given by its path.
FileBytes ReadOwnFile(const QString& path);
bool IsOwnFile(const QString& path);
bool RemoveOwnEntry(const QString& path);
// In its folder, to the name of `aside`.
bool RenameOwnEntry(const QString& path, const QString& aside);
EntryKind OwnEntryKind(const QString& path);

}  // namespace korvel::platform
