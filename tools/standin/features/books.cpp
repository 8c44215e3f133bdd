// The books, and the items that open them.
#include "standin/world.h"

namespace korvel::standin {
namespace {

const Feature kItems([] {
  Api("/items/getList", [](Call&) -> Json {
    const Json ticket = {{"master_item_id", 101},
                         {"name", "デイリーチケット"},
                         {"description", "対象の話を1話読めるチケットです。"},
                         {"num", 2},
                         {"limit", 4}};
    return {{"items", Json::array({ticket})}};
  });
});

}  // namespace
}  // namespace korvel::standin
