// Missions and their rewards.
#include "standin/world.h"

namespace korvel::standin {
namespace {

const Feature kMissions([] {
  // Has every answer tell of a reward that waits.
  Switch("mission_reward", false);
  Amend("*", [](Call& call, Json&) { call.envelope["is_mission_reward"] = Setting("mission_reward"); });
});

}  // namespace
}  // namespace korvel::standin
