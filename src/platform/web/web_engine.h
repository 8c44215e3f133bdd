#pragma once

namespace korvel::platform {

// Call once before the application object is made, and after `Scene::UseNoDisplay` where that is used. The engine
// itself starts with the first web view.
void PrepareWebEngine();

}  // namespace korvel::platform
