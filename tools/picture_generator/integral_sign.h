#pragma once

#include <QImage>

// The left-hand side of the result's equation, 131 x 139: a heavy integral sign
// with the bounds z2 and z1, then f(z) dz and an equals sign.
QImage drawIntegralSign();
