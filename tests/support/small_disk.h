#pragma once

#include <QString>

namespace korvel {

// Runs the current test again in a child process of this program, where `OnSmallDisk()` holds and `SmallDisk()` is a
// fresh file system of `kilobytes` (see `drive::MountSmallDisk`). The test fails with the child's output if the child
// fails, or where no such file system can be mounted, naming the reason.
void RunOnSmallDisk(int kilobytes);
// Whether this is that child.
bool OnSmallDisk();
// In that child: the folder that the small file system is mounted on.
QString SmallDisk();
// For `main`, before any thread starts: mounts what the parent asked for, or ends the process with the reason.
void MountSmallDiskIfAsked();

}  // namespace korvel
