#pragma once

#include "grey_picture.h"

#include <QList>
#include <QRawFont>
#include <QString>

// The serif faces the pictures are set in (TeX Gyre Termes and its math companion).
struct Faces {
    QRawFont upright;
    QRawFont italic;
    QRawFont bold;
    QRawFont math;

    // Stops the program when a face is missing: a fallback face would draw other pictures.
    static Faces load();
    static QString family();
};

QRawFont atSize(QRawFont font, qreal pixels);

// Ink and advance of a run of outlined text on the baseline y = 0.
Drawing textInk(const QRawFont &font, const QString &text, qreal *advance = nullptr);

// Boxes of ink set side by side on one baseline (y = 0) from x = 0, with glue
// between them: a glue is `natural` wide and grows by `weight` per unit of stretch.
class TypeLine {
  public:
    void text(const QRawFont &font, const QString &text, qreal raise = 0);
    void text(const QFont &solidFont, const QString &text);
    void box(const Drawing &ink, qreal advance);
    void space(qreal natural) { glue(natural, natural); }
    void glue(qreal natural, qreal weight);

    Drawing set(qreal stretch = 0) const;
    qreal weight() const;

  private:
    struct Item {
        Drawing ink;
        qreal advance = 0;
        qreal weight = 0;
    };
    QList<Item> items_;
};
