#pragma once

#include "ico_file.h"

#include <QImage>

// The program icon: a blank window seen at a slant, its title bar of stripes
// stepping down to the right, light grey shading under the title bar and a
// dark shadow at the lower right.
enum class IconColours {
    Two,     // black and white: stripes black and white, shading dotted, shadow black
    Sixteen, // the standard 16-colour palette: cyan stripes, light and dark grey
};

// A size of 32 or 16 pixels.
IconImage drawProgramIcon(int size, IconColours colours);

// The same image with its mask as alpha, as desktop icon themes take it.
QImage withAlpha(const IconImage &icon);
