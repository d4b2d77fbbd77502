// Draws the program's pictures and icon and writes them into the folder given on the
// command line (the project's assets folder):
//   picture_generator <assets folder>
#include "bmp_file.h"
#include "formula_table.h"
#include "ico_file.h"
#include "integral_sign.h"
#include "program_icon.h"
#include "type_line.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdlib>

namespace {

// Writes the bytes to the named file in the folder, reporting to standard error and returning
// false if the file cannot be opened or not every byte is written.
bool write(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        QTextStream(stderr) << "Cannot write " << file.fileName() << '\n';
        return false;
    }
    return true;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts only, no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication takes argc by reference and removes the Qt options it recognises, so the
    // argument count is checked only after it is built.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: picture_generator <assets folder>\n";
        return EXIT_FAILURE;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    // Faces::load ends the program if a face is missing, so nothing is ever written with a
    // fallback face.
    const Faces faces = Faces::load();
    // The 16-colour images are drawn once and serve both the ICO file and the PNG files.
    const IconImage icon32 = drawProgramIcon(32, IconColours::Sixteen);
    const IconImage icon16 = drawProgramIcon(16, IconColours::Sixteen);
    // The && chain stops at the first failed write, leaving the later files unwritten, and any
    // failure makes the exit status EXIT_FAILURE. The ICO holds the two-colour 32-pixel image,
    // then the 16-colour 32 and 16.
    const bool written =
        write(assets, QStringLiteral("formula_table.bmp"), encodeBmp24(drawFormulaTable(faces))) &&
        write(assets, QStringLiteral("integral_sign.bmp"), encodeBmp24(drawIntegralSign())) &&
        write(assets, QStringLiteral("quadravoltex.ico"),
              encodeIco({drawProgramIcon(32, IconColours::Two), icon32, icon16})) &&
        // Desktop icon themes take PNG, not ICO.
        write(assets, QStringLiteral("quadravoltex-32.png"), png(withAlpha(icon32))) &&
        write(assets, QStringLiteral("quadravoltex-16.png"), png(withAlpha(icon16)));
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
