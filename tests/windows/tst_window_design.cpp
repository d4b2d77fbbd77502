/*
 * Compares both windows, once open, with their design. Checked are each control's class, place,
 * size, text, font and colours; the windows' titles, backgrounds, maximised state and absence of a
 * layout; pictures shown at their own size; fixed-size labels that keep their size and show a cut
 * text as a tip; and tab and focus order. Design places are given in twips and divided by 15 to
 * get the pixel values compared with the widgets. One start window and one calculation window are
 * opened in initTestCase and shared by all tests. The tests that change a label's text or font,
 * the window state or focus put it back for the ones that follow.
 */
#include "window_test.h"

#include "fixed_size_label.h"
#include "form1.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>

// Both windows as they open: every control at its designed place, with
// its text, font and colours; focus and tab order; the fixed layout.
class WindowDesign : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void control_stands_as_designed_data();
    void control_stands_as_designed();
    void window_opens_as_designed_data();
    void window_opens_as_designed();
    void restored_window_keeps_the_controls_in_place_data();
    void restored_window_keeps_the_controls_in_place();
    void pictures_show_unscaled();
    void label5_keeps_its_size_and_cuts_off_a_long_text();
    void text_that_fits_a_fixed_label_is_drawn_whole_data();
    void text_that_fits_a_fixed_label_is_drawn_whole();
    void fixed_label_tip_follows_its_font();
    void tab_moves_through_the_fields_by_tab_index();
    void start_window_button_is_its_only_focusable_control();

  private:
    QWidget *window(const QString &name) const;

    std::unique_ptr<ModalDialogWatch> dialogs_;
    std::unique_ptr<Form1> form1_;
};

namespace {

// Colours by the names the designs use.
QColor colour(const QString &name)
{
    // Maps a design colour name either to a fixed RGB value or to a role of the application
    // palette. An unknown name returns an invalid QColor, which no real palette colour equals, so
    // a mistyped name fails the comparison.
    const QPalette system = QApplication::palette();
    if (name == QLatin1String("blue"))
        return QColor(0, 0, 255);
    if (name == QLatin1String("light grey"))
        return QColor(192, 192, 192);
    if (name == QLatin1String("button face"))
        return system.color(QPalette::Button);
    if (name == QLatin1String("button text"))
        return system.color(QPalette::ButtonText);
    // "window" means the Base role that text fields are filled with, not QPalette::Window.
    if (name == QLatin1String("window"))
        return system.color(QPalette::Base);
    if (name == QLatin1String("window text"))
        return system.color(QPalette::Text);
    return {};
}

// Gives the palette role the widget draws its text with: ButtonText for push buttons, Text for
// line edits, and WindowText for labels and for radio buttons, which fall through to the last
// case.
QPalette::ColorRole textRole(const QWidget *control)
{
    if (qobject_cast<const QPushButton *>(control))
        return QPalette::ButtonText;
    if (qobject_cast<const QLineEdit *>(control))
        return QPalette::Text;
    return QPalette::WindowText;
}

QString controlText(const QWidget *control)
{
    // Push buttons and radio buttons both derive from QAbstractButton, so one branch reads both.
    // Picture labels return their empty text.
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return {};
}

} // namespace

QWidget *WindowDesign::window(const QString &name) const
{
    // Any name other than Form1 gives the calculation window.
    return name == QLatin1String("Form1") ? form1_->window() : form1_->form2()->window();
}

void WindowDesign::initTestCase()
{
    prepareWindowTests();
    dialogs_ = std::make_unique<ModalDialogWatch>();
    form1_ = std::make_unique<Form1>();
    form1_->show();
    // The calculation window is opened once here and kept for every test.
    QVERIFY(openForm2(*form1_));
}

void WindowDesign::cleanupTestCase()
{
    form1_.reset();
}

void WindowDesign::cleanup()
{
    const QList<SeenDialog> unexpected = dialogs_->take();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).text));
}

void WindowDesign::control_stands_as_designed_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("textColour");
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("sizesItself");

    const QString sans = QStringLiteral("Liberation Sans");
    const QString verdana = QStringLiteral("DejaVu Sans");
    // addRow returns a reference to the row. std::ref lets the lambda hand that reference back, so
    // the caller can keep streaming the remaining columns. The tag is "window name", which the
    // test later splits at the blank.
    const auto row = [](const char *window, const char *name) {
        return std::ref(QTest::addRow("%s %s", window, name) << QString::fromLatin1(window));
    };
    // Tops of Option1 to Option8 in order. Each option is 735 by 360 twips at left 720, i.e. 49 by
    // 24 pixels at x 48.
    const QStringList optionTops{"1560", "2520", "3360", "4320", "5280", "6120", "7200", "8160"};
    for (int k = 1; k <= 8; ++k) {
        const QByteArray name = "Option" + QByteArray::number(k);
        row("Form2", name.constData())
            << "QRadioButton" << QRect(720, optionTops[k - 1].toInt(), 735, 360)
            << QString::number(k) << sans << 13.5 << "blue"
            << "light grey" << false;
    }
    row("Form2", "Text4") << "QLineEdit" << QRect(1440, 9240, 615, 480) << "  n" << sans << 13.5
                          << "window text"
                          << "window" << false;
    row("Form2", "Text3") << "QLineEdit" << QRect(2280, 9240, 855, 495) << "" << sans << 13.5
                          << "window text"
                          << "window" << false;
    row("Form2", "Text2") << "QLineEdit" << QRect(8520, 9240, 855, 495) << "" << sans << 13.5
                          << "window text"
                          << "window" << false;
    row("Form2", "Text1") << "QLineEdit" << QRect(8520, 9840, 855, 495) << "" << sans << 13.5
                          << "window text"
                          << "window" << false;
    row("Form2", "Command1") << "QPushButton" << QRect(12720, 8400, 2055, 495) << "Calcolo" << sans
                             << 13.5 << "button text"
                             << "button face" << false;
    // Pictures have no text, font or colour to check. The empty family, colour and background skip
    // those checks, and the 0.0 points is never read.
    row("Form2", "Image1") << "QLabel" << QRect(1800, 840, 9450, 8205) << ""
                           << "" << 0.0 << ""
                           << "" << false;
    row("Form2", "Image2") << "QLabel" << QRect(10440, 8760, 1965, 2085) << ""
                           << "" << 0.0 << ""
                           << "" << false;
    // Rows ending in true size themselves to one line of their text, so only their position is
    // taken from the design rect.
    row("Form2", "Label10") << "QLabel" << QRect(240, 840, 1200, 300) << "Selezione" << sans << 12.0
                            << "button text"
                            << "button face" << true;
    row("Form2", "Label2") << "QLabel" << QRect(12600, 9120, 2340, 360) << "Integrale definito"
                           << sans << 13.5 << "blue"
                           << "button face" << true;
    row("Form2", "Label5") << "QLabel" << QRect(12600, 9600, 2175, 420) << "" << sans << 13.5
                           << "blue"
                           << "button face" << false;
    row("Form2", "Label4") << "QLabel" << QRect(3960, 9960, 4335, 300)
                           << "z1 : estremo inferiore d'integrazione" << sans << 12.0
                           << "button text"
                           << "light grey" << true;
    row("Form2", "Label3") << "QLabel" << QRect(3960, 9360, 4470, 300)
                           << "z2 : estremo superiore d'integrazione" << sans << 12.0
                           << "button text"
                           << "light grey" << true;
    row("Form2", "Label1") << "QLabel" << QRect(120, 240, 10395, 360)
                           << "GLI INTEGRALI INDEFINITI E DEFINITI DELLLE FUNZIONI  IPERBOLICHE"
                           << sans << 13.5 << "blue"
                           << "light grey" << true;

    row("Form1", "Command1") << "QPushButton" << QRect(11880, 2760, 3255, 735)
                             << "Selezione e calcoli" << sans << 13.5 << "button text"
                             << "button face" << false;
    row("Form1", "Image1") << "QLabel" << QRect(720, 2640, 9450, 8205) << ""
                           << "" << 0.0 << ""
                           << "" << false;
    row("Form1", "Label4") << "QLabel" << QRect(12960, 1200, 855, 495) << "1.0.0.0" << sans << 13.5
                           << "blue"
                           << "button face" << false;
    // 72 points in the second family; with sizesItself its size follows that text rather than the
    // 13455 by 1740 design rect.
    row("Form1", "Label1") << "QLabel" << QRect(0, 0, 13455, 1740) << "QUADRAVOLTEX " << verdana
                           << 72.0 << "blue"
                           << "button face" << true;
    row("Form1", "Label3") << "QLabel" << QRect(13080, 8040, 1020, 240) << "Integrali iperbolici"
                           << sans << 9.75 << "button text"
                           << "button face" << true;
    row("Form1", "Label2") << "QLabel" << QRect(240, 1920, 12180, 435)
                           << "Per il calcolo rapido degli integrali delle  funzioni iperboliche"
                           << verdana << 18.0 << "button text"
                           << "button face" << true;
}

void WindowDesign::control_stands_as_designed()
{
    QFETCH(QString, windowName);
    QFETCH(QString, className);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(QString, textColour);
    QFETCH(QString, background);
    QFETCH(bool, sizesItself);
    // The control's name is the tag's part after the blank: "Form2 Option3" gives "Option3".
    const QString name = QString::fromLatin1(QTest::currentDataTag()).section(u' ', 1);

    QWidget *found = control<QWidget>(window(windowName), qPrintable(name));
    QVERIFY(found);
    QVERIFY(found->inherits(qPrintable(className)));
    QVERIFY(found->isVisible());
    QVERIFY(found->isEnabled());

    // Integer division by 15: Text4 at 1440, 9240 twips must stand at 96, 616 pixels.
    const QPoint place(twips.left() / 15, twips.top() / 15);
    QCOMPARE(found->pos(), place);
    if (sizesItself) {
        // One line of its text, whatever the design's starting size.
        const QFontMetrics metrics(found->font());
        QCOMPARE(found->size(), metrics.size(Qt::TextSingleLine, text));
    } else {
        // Text4's 615 by 480 twips give 41 by 32 pixels.
        QCOMPARE(found->size(), QSize(twips.width() / 15, twips.height() / 15));
    }
    QCOMPARE(controlText(found), text);

    // Only controls with a font in the design get this block. Each of them must be bold at weight
    // 700, with no italic, underline or strike-out.
    if (!family.isEmpty()) {
        const QFontInfo font(found->font());
        QCOMPARE(font.family(), family);
        // Compares the requested point size, while the family is the one actually resolved by
        // QFontInfo.
        QCOMPARE(found->font().pointSizeF(), points);
        QCOMPARE(font.weight(), 700);
        QVERIFY(font.bold());
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    }
    if (!textColour.isEmpty())
        QCOMPARE(found->palette().color(textRole(found)), colour(textColour));
    if (!background.isEmpty())
        QCOMPARE(found->palette().color(found->backgroundRole()), colour(background));
    auto *label = qobject_cast<QLabel *>(found);
    // A label with a design background must fill it itself, show plain text and align to the left.
    if (label && !background.isEmpty()) {
        QVERIFY(label->autoFillBackground()); // opaque
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->alignment().testFlag(Qt::AlignLeft));
    }
}

void WindowDesign::window_opens_as_designed_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("background");
    QTest::newRow("Form1") << "Form1"
                           << "Form1"
                           << "button face";
    QTest::newRow("Form2") << "Form2"
                           << "combo1."
                           << "light grey";
}

void WindowDesign::window_opens_as_designed()
{
    QFETCH(QString, windowName);
    QFETCH(QString, title);
    QFETCH(QString, background);
    QWidget *designed = window(windowName);
    QCOMPARE(designed->objectName(), windowName);
    QCOMPARE(designed->windowTitle(), title);
    QVERIFY(designed->isMaximized());
    QVERIFY(designed->autoFillBackground());
    QCOMPARE(designed->palette().color(QPalette::Window), colour(background));
    QCOMPARE(designed->focusWidget(), control<QPushButton>(designed, "Command1"));
    // No layout, so controls keep the absolute places checked above.
    QVERIFY(!designed->layout());
}

void WindowDesign::restored_window_keeps_the_controls_in_place_data()
{
    // Runs over the same two windows as the opening test.
    window_opens_as_designed_data();
}

void WindowDesign::restored_window_keeps_the_controls_in_place()
{
    QFETCH(QString, windowName);
    QWidget *designed = window(windowName);
    QHash<QWidget *, QRect> places;
    // Direct children only; nested widgets keep geometry relative to their parents, which these
    // records already fix.
    for (QWidget *child : designed->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        places.insert(child, child->geometry());

    designed->showNormal();
    // The restored size is 4680 by 3195 twips, i.e. 312 by 213 pixels. QTRY waits for the resize
    // to take effect.
    QTRY_COMPARE(designed->size(), QSize(4680 / 15, 3195 / 15));
    // Every control keeps its geometry whether the window is restored or maximised again, so
    // nothing follows the window's edges.
    for (auto it = places.cbegin(); it != places.cend(); ++it)
        QCOMPARE(it.key()->geometry(), it.value());

    // Ends maximised, the state every later test expects.
    designed->showMaximized();
    QTRY_VERIFY(standsMaximised(designed));
    for (auto it = places.cbegin(); it != places.cend(); ++it)
        QCOMPARE(it.key()->geometry(), it.value());
}

void WindowDesign::pictures_show_unscaled()
{
    const struct {
        const char *window;
        const char *name;
        QSize size;
    } pictures[] = {{"Form1", "Image1", {630, 547}},
                    {"Form2", "Image1", {630, 547}},
                    {"Form2", "Image2", {131, 139}}};
    for (const auto &picture : pictures) {
        auto *label = control<QLabel>(window(QString::fromLatin1(picture.window)), picture.name);
        QVERIFY(label);
        // The pixmap's own size equals the label's size and scaling is off, so each picture is
        // shown pixel for pixel.
        QCOMPARE(label->pixmap().size(), picture.size);
        QCOMPARE(label->size(), picture.size);
        QVERIFY(!label->hasScaledContents());
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        // Pictures take no focus, which the focus-order tests depend on.
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

void WindowDesign::label5_keeps_its_size_and_cuts_off_a_long_text()
{
    auto *label5 = control<QLabel>(window(QStringLiteral("Form2")), "Label5");
    const QRect designed = label5->geometry();
    QCOMPARE(label5->frameShape(), QFrame::Box);
    QCOMPARE(label5->frameShadow(), QFrame::Plain);
    QCOMPARE(label5->lineWidth(), 1);

    // The guard blanks Label5 on every exit, including a failed QCOMPARE that returns early.
    const auto blank = qScopeGuard([label5] { label5->setText(QString()); });
    label5->setText(QStringLiteral("-18014398509.48197"));
    // Lets any pending resize or layout run before the geometry is read again.
    QCoreApplication::processEvents();
    QCOMPARE(label5->geometry(), designed);
    // A long result neither grows the label nor wraps onto a second line.
    QVERIFY(!label5->wordWrap());
}

void WindowDesign::text_that_fits_a_fixed_label_is_drawn_whole_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The three blank results and the widest worked values.
    for (const char *caption :
         {"", "      ", "       ", "-0.54296", "-0.33853", "2.78722", "3.06275", "0.00012"})
        QTest::addRow("Label5 \"%s\"", caption) << "Form2"
                                                << "Label5" << QString::fromLatin1(caption);
    // Form1's Label4 with its designed text must also fit.
    QTest::newRow("Form1 Label4 as designed") << "Form1"
                                              << "Label4"
                                              << "1.0.0.0";
}

void WindowDesign::text_that_fits_a_fixed_label_is_drawn_whole()
{
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    auto *label = control<toolkit::FixedSizeLabel>(window(windowName), qPrintable(name));
    QVERIFY(label);
    // Takes the designed text by value at creation, so it is restored even when a check fails.
    const auto restore =
        qScopeGuard([label, designed = label->text()] { label->setText(designed); });
    label->setText(caption);

    QCOMPARE(label->text(), caption);
    // A text that fits brings no tip.
    QCOMPARE(tipShownFor(label), QString());
    // The label's rendering must equal plainLabelImage's picture of the same text.
    QCOMPARE(label->grab().toImage(), plainLabelImage(label, caption));
}

void WindowDesign::fixed_label_tip_follows_its_font()
{
    auto *label5 = control<toolkit::FixedSizeLabel>(window(QStringLiteral("Form2")), "Label5");
    const QFont designed = label5->font();
    const auto restore = qScopeGuard([label5, designed] {
        label5->setFont(designed);
        label5->setText(QString());
    });
    // Scales the designed point size. Factor 4 on Label5's 13.5 points gives 54.
    const auto scaled = [&](double factor) {
        QFont font = designed;
        font.setPointSizeF(designed.pointSizeF() * factor);
        return font;
    };

    // A worked value fits the label; at four times the size it is cut.
    const QString worked = QStringLiteral("2.78722");
    label5->setText(worked);
    QCOMPARE(tipShownFor(label5), QString());
    label5->setFont(scaled(4));
    // Once the text no longer fits, the tip carries the whole text.
    QCOMPARE(tipShownFor(label5), worked);

    // A result over twice the label's width is cut; at a quarter it fits.
    const QString wide = QStringLiteral("-27700355667809051852457669698781184");
    label5->setFont(designed);
    label5->setText(wide);
    QCOMPARE(tipShownFor(label5), wide);
    // A quarter gives 3.375 points, where the wide result fits and the tip disappears.
    label5->setFont(scaled(0.25));
    QCOMPARE(tipShownFor(label5), QString());
}

void WindowDesign::tab_moves_through_the_fields_by_tab_index()
{
    QWidget *form2 = window(QStringLiteral("Form2"));
    QCOMPARE(form2->focusWidget()->objectName(), QStringLiteral("Command1"));
    // Starting from Command1, each Tab must land on the next name here; after Text4 it reaches
    // Option8.
    const QStringList order{"Text1", "Text2", "Text3", "Text4", "Option8"};
    for (const QString &next : order) {
        QTest::keyClick(form2->focusWidget(), Qt::Key_Tab);
        QCOMPARE(form2->focusWidget()->objectName(), next);
    }
    // Restores the designed focus on Command1 for the tests that follow.
    control<QPushButton>(form2, "Command1")->setFocus();
}

void WindowDesign::start_window_button_is_its_only_focusable_control()
{
    QWidget *form1 = window(QStringLiteral("Form1"));
    QWidgetList focusable;
    // Searches all descendants, not only direct children, so a nested focusable widget would also
    // be found.
    for (QWidget *child : form1->findChildren<QWidget *>()) {
        if (child->focusPolicy() != Qt::NoFocus)
            focusable.append(child);
    }
    QCOMPARE(focusable, QWidgetList{control<QPushButton>(form1, "Command1")});
}

QTEST_MAIN(WindowDesign)
#include "tst_window_design.moc"
