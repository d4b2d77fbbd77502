/*
 * Checks that the two bitmap pictures appear in the windows exactly as read from their files: each
 * picture's label stands at its place with the picture's size, unscaled and unframed, and the
 * grabbed window pixels there equal the file's pixels. The pictures are read once in initTestCase
 * and shared by every row. Before each test, init opens a fresh Form1 and waits for it to stand
 * maximised; after each test, cleanup deletes Form1, waits until no top-level window is left and
 * fails on any dialog the watch saw. Further tests split the grabbed table into ink bands to line
 * up each option button with its row, place the equals sign's black bars against Label5, and look
 * the program icon up among the resources.
 */
#include "bmp_file.h"
#include "picture_layout.h"
#include "window_test.h"

#include "form1.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <memory>

// The pictures as the windows show them: at their places, one picture pixel
// to one pixel, and lined up with the option buttons and the result label.
class PicturesInWindows : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pictures_show_unscaled_at_their_places_data();
    void pictures_show_unscaled_at_their_places();
    void option_button_middle_crosses_its_row_and_no_other_data();
    void option_button_middle_crosses_its_row_and_no_other();
    void equals_sign_lies_within_the_height_of_label5();
    void program_icon_is_among_the_resources();

  private:
    // Opens Form2 from the current Form1. When reopened is set, it closes that window, waits until
    // Form1 holds no Form2 window, and opens it again, so that rows can check a second opening;
    // returns null if an opening fails or the close never completes.
    QWidget *calculationWindow(bool reopened);

    // Pixels of the two picture files, read once in initTestCase and compared against the screen
    // by every row.
    QImage table_;
    QImage sign_;
    // Deleted in cleanup, which must happen before its windows can be counted as gone.
    std::unique_ptr<Form1> form1_;
    // Made anew in init, so each test sees only the dialogs raised during that test.
    std::unique_ptr<ModalDialogWatch> dialogs_;
};

namespace {

// A null QImage stands for a file that readBmp24 could not read; initTestCase fails on it.
QImage readPicture(const char *name)
{
    const auto file = readBmp24(pictureFile(name));
    return file ? file->pixels : QImage();
}

// What the window shows, as the screen would.
QImage screenOf(QWidget *window)
{
    // The grab is converted to one fixed format before the pixel comparisons and ink scans below.
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture's rows of ink, split where a white row lies between them.
QList<QPair<int, int>> inkBands(const QImage &picture)
{
    QList<QPair<int, int>> bands;
    // Rows are scanned one at a time. A row with no ink is skipped. An inked row right below the
    // last band's end stretches that band, and any other inked row opens a new band. Example: ink
    // on rows 2, 3 and 6 gives the bands (2,3) and (6,6). An all-white picture gives an empty
    // list.
    for (int y = 0; y < picture.height(); ++y) {
        if (inkBounds(picture, QRect(0, y, picture.width(), 1)).isNull())
            continue;
        if (!bands.isEmpty() && bands.last().second == y - 1)
            bands.last().second = y;
        else
            bands.append({y, y});
    }
    return bands;
}

} // namespace

void PicturesInWindows::initTestCase()
{
    prepareWindowTests();
    table_ = readPicture("formula_table.bmp");
    sign_ = readPicture("integral_sign.bmp");
    // Both pictures must load, or every later comparison would be made against a null image.
    QVERIFY(!table_.isNull() && !sign_.isNull());
}

void PicturesInWindows::init()
{
    dialogs_ = std::make_unique<ModalDialogWatch>();
    form1_ = std::make_unique<Form1>();
    form1_->show();
    // Rows start only once the window stands maximised, so places are measured in its final
    // layout.
    QVERIFY(QTest::qWaitFor([&] { return standsMaximised(form1_->window()); }));
}

void PicturesInWindows::cleanup()
{
    form1_.reset();
    // The next init must start with no window left over from this test.
    QVERIFY(QTest::qWaitFor([] { return QApplication::topLevelWidgets().isEmpty(); }));
    const QList<SeenDialog> unexpected = dialogs_->take();
    // value(0) gives an empty text when the list is empty, so the message never reads past the
    // list.
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).text));
}

QWidget *PicturesInWindows::calculationWindow(bool reopened)
{
    QWidget *form2 = openForm2(*form1_);
    if (form2 && reopened) {
        form2->close();
        // Form1 reports no Form2 window once the close has gone through; only then can it open a
        // new one.
        if (!QTest::qWaitFor([&] { return !form1_->form2()->window(); }))
            return nullptr;
        form2 = openForm2(*form1_);
    }
    return form2;
}

void PicturesInWindows::pictures_show_unscaled_at_their_places_data()
{
    QTest::addColumn<bool>("onForm2");
    QTest::addColumn<bool>("reopened");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // Twips are turned into pixels at 15 to the pixel. Example: Form1's Image1 at 720, 2640 twips
    // stands at 48, 176.
    QTest::addColumn<QPoint>("place"); // left and top in pixels, 15 twips each
    QTest::newRow("Form1 Image1") << false << false << "Image1"
                                  << "formula_table.bmp" << QPoint(720 / 15, 2640 / 15);
    QTest::newRow("Form2 Image1") << true << false << "Image1"
                                  << "formula_table.bmp" << QPoint(1800 / 15, 840 / 15);
    QTest::newRow("Form2 Image2") << true << false << "Image2"
                                  << "integral_sign.bmp" << QPoint(10440 / 15, 8760 / 15);
    QTest::newRow("Form2 Image1, opened again")
        << true << true << "Image1"
        << "formula_table.bmp" << QPoint(1800 / 15, 840 / 15);
    QTest::newRow("Form2 Image2, opened again")
        << true << true << "Image2"
        << "integral_sign.bmp" << QPoint(10440 / 15, 8760 / 15);
}

void PicturesInWindows::pictures_show_unscaled_at_their_places()
{
    QFETCH(bool, onForm2);
    QFETCH(bool, reopened);
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QPoint, place);
    QWidget *window = onForm2 ? calculationWindow(reopened) : form1_->window();
    QVERIFY(window);
    // The file column picks one of the shared pictures; any name other than the table's gives the
    // sign.
    const QImage picture = file == QLatin1String("formula_table.bmp") ? table_ : sign_;

    auto *image = control<QLabel>(window, qPrintable(name));
    QVERIFY(image);
    // The label must be exactly the picture's size, with no margin around it and no cropping.
    QCOMPARE(image->geometry(), QRect(place, picture.size()));
    QVERIFY(!image->hasScaledContents());
    QCOMPARE(image->frameWidth(), 0);

    // Pixel for pixel, the window's grey showing through nowhere.
    const QImage shown = screenOf(window).copy(QRect(place, picture.size()));
    // Exact equality: a single pixel that differs, or the window's grey showing through, fails the
    // row.
    QCOMPARE(shown, picture);
}

void PicturesInWindows::option_button_middle_crosses_its_row_and_no_other_data()
{
    QTest::addColumn<int>("row");
    // Each row number is also the index of its band, because band 0 holds the headings.
    for (int row = 1; row <= 8; ++row)
        QTest::newRow(qPrintable(QStringLiteral("Option%1").arg(row))) << row;
}

void PicturesInWindows::option_button_middle_crosses_its_row_and_no_other()
{
    QFETCH(int, row);
    QWidget *form2 = calculationWindow(false);
    QVERIFY(form2);
    auto *image = control<QLabel>(form2, "Image1");
    auto *option = control<QRadioButton>(form2, qPrintable(QStringLiteral("Option%1").arg(row)));
    QVERIFY(image && option);

    // The table's rows as the window shows them: the headings, then rows 1 to 8.
    const QRect tableOnScreen = image->geometry();
    const QImage shown = screenOf(form2).copy(tableOnScreen);
    const QList<QPair<int, int>> bands = inkBands(shown);
    // Nine bands are needed before the indices below can be used.
    QCOMPARE(bands.size(), 9);

    // The button's vertical middle in table coordinates. Example: button top 200, height 17, table
    // top 150 gives 200 + 8 - 150 = 58.
    const int middle = option->geometry().top() + option->height() / 2 - tableOnScreen.top();
    for (int band = 0; band < bands.size(); ++band) {
        const bool crosses = middle >= bands[band].first && middle <= bands[band].second;
        // The middle must fall inside its own row's band and inside no other band.
        QVERIFY2(crosses == (band == row), qPrintable(QStringLiteral("crosses band %1").arg(band)));
    }
    QVERIFY(!inkBounds(shown, QRect(0, middle, shown.width(), 1)).isNull());
    // The whole button stands level with its row, to the table's left.
    QVERIFY(option->geometry().top() - tableOnScreen.top() >= bands[row].first);
    // The button's top and bottom both lie within the band's first and last rows.
    QVERIFY(option->geometry().bottom() - tableOnScreen.top() <= bands[row].second);
    QVERIFY(option->geometry().right() < tableOnScreen.left());
}

void PicturesInWindows::equals_sign_lies_within_the_height_of_label5()
{
    QWidget *form2 = calculationWindow(false);
    QVERIFY(form2);
    auto *image2 = control<QLabel>(form2, "Image2");
    auto *label5 = control<QLabel>(form2, "Label5");
    QVERIFY(image2 && label5);

    // The bars: the black ink of the picture's right end, as the window shows it.
    const QRect equals = withSlack(partNamed(integralSignTexts(), "equals sign").ink);
    const QRect onScreen = equals.translated(image2->pos());
    const QRect bars =
        inkBounds(screenOf(form2), onScreen, [](QRgb pixel) { return (pixel & 0xffffff) == 0; });
    QVERIFY(!bars.isNull());
    // The two bars and the gap between them span exactly six pixel rows.
    QCOMPARE(bars.height(), 6);
    QVERIFY(bars.top() >= label5->geometry().top());
    QVERIFY(bars.bottom() <= label5->geometry().bottom());
    // Left of the label, 18 pixels apart.
    QVERIFY(bars.right() < label5->geometry().left());
    // label left - bars right - 1 counts the pixels between them. Example: bars ending at 100 and
    // the label starting at 119 leave 18.
    QVERIFY(std::abs(label5->geometry().left() - bars.right() - 1 - 18) <= slack);
}

void PicturesInWindows::program_icon_is_among_the_resources()
{
    const QIcon icon(QStringLiteral(":/pictures/quadravoltex.ico"));
    const QList<QSize> sizes = icon.availableSizes();
    // Both sizes must be offered by the icon loaded from the resource.
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(16, 16)));
}

QTEST_MAIN(PicturesInWindows)
#include "tst_pictures_in_windows.moc"
