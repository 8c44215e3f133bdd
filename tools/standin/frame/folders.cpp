#include "standin/frame/frame.h"

namespace korvel::standin {

std::filesystem::path SourceFolder() { return KORVEL_SOURCE_DIR; }

std::filesystem::path PictureCacheFolder() { return KORVEL_PICTURE_CACHE; }

}  // namespace korvel::standin
