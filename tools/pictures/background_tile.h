#pragma once

#include <QImage>

namespace pictures {

// "fon_nnn.jpg": a light paper tile with a faint guilloche of crossing waves; it
// repeats without seams in both directions.
QImage backgroundTile();

}  // namespace pictures
