#pragma once

#include <string>

namespace korvel::standin {

enum class Art {
  // Whole pictures. A caption is set along the bottom.
  Scene,  // one of the next five, by seed
  Landscape,
  Space,
  City,
  Mecha,
  Portrait,
  Poster,  // a key visual, for tall sizes
  Banner,  // the caption is its headline
  Comic,   // a page of panels; the caption is the chapter's heading
  Guide,   // a help picture: a phone under the caption
  Map,
  // On a transparent ground.
  Robot,
  Pilot,
  Logo,
  Badge,  // a short caption takes the emblem's place
  Label,  // a coloured chip with the caption
};

// A picture of the Korvel world. The same description always gives the same picture, and a seed means the same machine
// or person in every kind.
struct Picture {
  Art art = Art::Scene;
  int seed = 0;
  int width = 640;
  int height = 360;
  std::string caption;
  bool grey = false;
};

// Where the server offers the picture, with no need to register it: below the content server's root, and in full.
std::string PicturePath(const Picture& picture);
std::string PictureUrl(const Picture& picture);
// Its file, for `Content`, `File` and `Zip`: PNG for the transparent kinds, else JPEG.
std::string Draw(const Picture& picture);

}  // namespace korvel::standin
