// Draws the program's pictures and writes them into the folder given on the
// command line (the project's assets folder):
//   picture_generator <assets folder>
#include "bmp_file.h"
#include "formula_table.h"
#include "integral_sign.h"
#include "type_line.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdlib>

namespace {

bool write(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        QTextStream(stderr) << "Cannot write " << file.fileName() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts only, no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: picture_generator <assets folder>\n";
        return EXIT_FAILURE;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    const Faces faces = Faces::load();
    const bool written =
        write(assets, QStringLiteral("formula_table.bmp"), encodeBmp24(drawFormulaTable(faces))) &&
        write(assets, QStringLiteral("integral_sign.bmp"), encodeBmp24(drawIntegralSign()));
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
