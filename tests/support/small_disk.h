#pragma once

#include <QString>

namespace korvel {

// Runs `test`, which is disabled so that only this runs it, again in a child process of this program, whose
// `SmallDisk()` is a fresh file system of `kilobytes` (see `drive::MountSmallDisk`). The test fails with the child's
// output if the child fails, and is skipped with the reason where no such file system can be mounted.
void RunOnSmallDisk(const char* test, int kilobytes);
// In that child: the folder that the small file system is mounted on.
QString SmallDisk();
// For `main`, before any thread starts: mounts what the parent asked for, or ends the process with the reason.
void MountSmallDiskIfAsked();

}  // namespace korvel
