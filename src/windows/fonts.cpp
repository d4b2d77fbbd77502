/*
 * Registers two face substitutions with Qt, so fonts asking for the designed faces resolve to
 * installed ones.
 */
#include "fonts.h"

#include <QFont>

namespace toolkit {

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

} // namespace toolkit
