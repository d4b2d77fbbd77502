#include "fonts.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(QUADRAVOLTEX_VERSION));
    toolkit::installFontSubstitutes();

    Form1 form1;
    form1.show();
    return app.exec();
}
