#pragma once
// The casino's pictures: the chip prize's item sprite (on "images/items2_shop"), the slot machine's
// 3 x 3 symbol atlas and its blur strip (plain images under "City/Casino").

#include <vector>

#include "tools/guiatlas/AtlasDrawing.h"

namespace guiatlas {

void CasinoItemSprites(std::vector<HudSprite>& out);
std::vector<HudSprite> CasinoImages();

}  // namespace guiatlas
