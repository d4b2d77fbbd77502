#pragma once

#include <QByteArray>
#include <QImage>

// An uncompressed 24-bit Windows bitmap of the picture: no colour table, rows
// from the bottom up, each row filled up with zero bytes to a multiple of 4.
QByteArray encodeBmp24(const QImage &picture);
