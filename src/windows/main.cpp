#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget form1;
    form1.setObjectName(QStringLiteral("Form1"));
    form1.setWindowTitle(QStringLiteral("Form1"));
    form1.showMaximized();
    return app.exec();
}
