#include "fonts.h"
#include "form1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(QUADRAVOLTEX_VERSION));
    // The windows set no icon of their own: they take the program's.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/quadravoltex.ico")));
    toolkit::installFontSubstitutes();

    Form1 form1;
    form1.show();
    return app.exec();
}
