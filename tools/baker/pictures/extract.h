// Cuts one symbol out of its sheet.
#pragma once

#include <string>

#include "baker/pictures/sheet.h"

namespace tidehall::baker {

// An SVG document that holds the symbol and just what it uses, so that nothing else on the sheets changes its text.
std::string ExtractSymbol(const Sheet& sheet, pugi::xml_node symbol, int width, int height);

}  // namespace tidehall::baker
