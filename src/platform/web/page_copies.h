#pragma once

#include <QString>

namespace korvel::platform {

// The script of every frame that keeps the phone's clipboard for the user and the top document's own origin: it
// decides what a copy or a cut of that origin writes, tells it in a console line that begins with `secret`, and
// refuses the copies and cuts of every other origin.
QString CopyScript(const QString& secret);

}  // namespace korvel::platform
