#pragma once

namespace toolkit {

// Maps the faces the window designs ask for to fonts that the set-up
// installs: Liberation Sans (fonts-liberation2) for "MS Sans Serif" and
// DejaVu Sans (fonts-dejavu-core) for "Verdana".
void installFontSubstitutes();

} // namespace toolkit
