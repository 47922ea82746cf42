#pragma once
// The city's pictures of the sprite atlas tool: the city map's and top bar's sprites on the HUD's
// sheet, the debriefing's stars, the level previews and the story portraits.

#include <vector>

#include "tools/common/GeneratedFiles.h"
#include "tools/guiatlas/AtlasDrawing.h"

namespace guiatlas {

void CitySprites(std::vector<HudSprite>& out);
void CityBarSprites(std::vector<HudSprite>& out);
std::vector<HudSprite> ResultStarImages();
// Each picture on a texture of its own size, written as `name`.png.
void AddImages(toolsupport::GeneratedFiles& files, const std::vector<HudSprite>& images);
std::vector<HudSprite> PreviewSprites();
std::vector<HudSprite> PortraitSprites();
// "images/fisher", a plain image of the portraits' size.
std::vector<HudSprite> FisherImages();

}  // namespace guiatlas
