#pragma once

#include <QString>

namespace korvel::drive {

// How the next app process must run for a damage to hold.
struct DamageNeeds {
  // The app must not open files as root may, whatever their modes.
  bool asPlainUser = false;
};

// Damages the settings file of `dataDir` in the way that `how` names, starting each time from the file as it stood at
// the first damage, whose copy is kept in `scratchDir`. Throws an `Error` that lists the ways for an unknown one.
DamageNeeds DamageSettings(const QString& dataDir, const QString& scratchDir, const QString& how);

// Takes from this process the rights to read and write any file regardless of its owner and mode.
void DropFileOverride();

}  // namespace korvel::drive
