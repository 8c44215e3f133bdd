#pragma once

namespace korvel::platform {

// Call once before the application object is made, and after `Scene::UseNoDisplay` where that is used. The engine's
// library is loaded, and the engine started, with the first web view.
void PrepareWebEngine();

}  // namespace korvel::platform
