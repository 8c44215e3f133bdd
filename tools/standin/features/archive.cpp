// The archive.
#include "standin/world.h"

namespace korvel::standin {
namespace {

const Feature kArchive([] {
  Api("/archives/top", [](Call& call) -> Json {
    Json picked;
    for (const std::string kind : {"ms", "chara", "other", "sd"}) {
      picked[kind] = Generate(call.Int("count_" + kind), [](int id) { return id; });
    }
    return {{"archive", picked}};
  });
  Api("/archives/articles2", [](Call&) -> Json { return {{"articles", Json::array()}}; });
});

}  // namespace
}  // namespace korvel::standin
