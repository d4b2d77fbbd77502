#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// One image of an icon: its pixels as indices into a colour table of 2 or 16
// colours (stored with 1 or 4 bits a pixel), and its transparency mask, in
// which 1 marks a pixel that is not drawn.
struct IconImage {
    QImage pixels; // Format_Indexed8
    QImage mask;   // Format_Mono
};

// A Windows icon file holding the images in the given order.
QByteArray encodeIco(const QList<IconImage> &images);
