#pragma once

#include "framework/screens/base_scene_view.h"

namespace korvel::framework {

// Makes the view of the template at `address` on a later frame: the last child of `parent`, as large as it, and laid
// out. Throws when the template is missing or faulty.
Task<Ref<BaseSceneView>> LoadView(QString address, Ref<Item> parent);

}  // namespace korvel::framework
