#pragma once

#include "type_line.h"

#include <QImage>

// The table of the eight functions and their indefinite integrals, 630 x 547,
// as a Grayscale8 picture of the greys 0, 64, 128, 192 and 255.
QImage drawFormulaTable(const Faces &faces);
