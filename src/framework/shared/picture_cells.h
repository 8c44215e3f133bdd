#pragma once

#include <string_view>

// Which cells of the app show a picture, and what each shows without one. The stand-in (`StandIn`) is for a picture
// that is expected and missing or still coming; a cell that is empty on purpose has an empty look of its own
// (`EmptyCell`, a lock, a word) and never takes the stand-in, or it would look earned. Every view whose template puts
// the stand-in, itself or through a piece that carries it, names its cells in `kPictureCells`
// (picture_cells_table.h), and a cell that is empty on purpose takes a row there too.
namespace korvel::framework {

enum class WithoutPicture {
  StandIn,    // a picture is expected: the stand-in until it comes, or for good when it cannot be had
  EmptyLook,  // empty by design, or saying in words what its picture would: the cell's own look
};

struct PictureCell {
  std::string_view view;
  std::string_view cell;
  WithoutPicture shows;
};

}  // namespace korvel::framework
