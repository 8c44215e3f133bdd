#pragma once

#include <QByteArray>
#include <QString>

#include "platform/async/event.h"

namespace korvel::platform {

// The phone's storage took no file: it is full, or the folder cannot be written. The file that was there is whole.
class StorageRefused : public HandledError {
 public:
  using HandledError::HandledError;
};

enum class FileAccess { Usual, OwnerOnly };

// The one way to replace a file that the app keeps: `bytes` reach the disk whole, or the old file stays as it was and
// `StorageRefused` says why. A kill in the middle leaves one or the other. Any thread may call it.
void WriteWhole(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Usual);

// Whether the storage keeps what the app writes, place by place (a place is a folder), so that a full disk is told to
// the user once, however many files it then refuses. For the main thread.
class Storage {
 public:
  // What became of a write below `folder`.
  static void Note(const QString& folder, bool kept);
  // The times that the storage began to refuse, when no place was refusing before; 0 while it never has.
  static int Refusals();
  static bool IsRefusing();
  // Raised each time that `Refusals` grows.
  static Event<>& OnRefusing();
};

// `WriteWhole`, noted for `Storage`: for the main thread.
void KeepFile(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Usual);

}  // namespace korvel::platform
