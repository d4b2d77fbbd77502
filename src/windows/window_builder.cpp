/*
 * Turns a WindowDesign into Qt widgets. buildWindow makes the DesignedWindow, sizes and colours
 * it, then runs createControl and applyDesign on each control design in turn. It collects the
 * focusable controls by tab index and chains their tab order. Colours naming a system role resolve
 * against the palette the window had before its own background was set. DesignedWindow owns a
 * context object for handlers, deletes it on the first accepted close, and then emits closed.
 */
#include "window_builder.h"

#include "entry_field.h"
#include "fixed_size_label.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <map>
#include <utility>

// The pictures are compiled into this static library: make sure the linker
// keeps them.
static void initPictures()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this helper sits at global
    // scope.
    Q_INIT_RESOURCE(assets);
}

namespace toolkit {

namespace {

QRect pixelRect(const ControlDesign &control)
{
    // Twips divide by 15 and truncate: Text3's 855 × 495 becomes 57 × 33 pixels.
    return {twipsToPixels(control.left), twipsToPixels(control.top), twipsToPixels(control.width),
            twipsToPixels(control.height)};
}

QColor colourOf(const Colour &colour, const QPalette &systemColours)
{
    // A system role wins over the rgb value; rgb is read only when the role is NoRole.
    if (colour.systemRole != QPalette::NoRole)
        return systemColours.color(colour.systemRole);
    return QColor::fromRgb(colour.rgb);
}

QFont fontOf(const FontDesign &design)
{
    QFont font(QString::fromLatin1(design.face));
    font.setPointSizeF(design.pointSize);
    font.setWeight(QFont::Weight(design.weight));
    return font;
}

// The palette role a kind of control writes its text with; every control
// paints its face with its background role.
QPalette::ColorRole textRoleOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton:
        return QPalette::ButtonText;
    case ControlKind::EntryField:
        return QPalette::Text;
    case ControlKind::OptionButton:
    case ControlKind::Label:
    case ControlKind::Picture:
        break;
    }
    return QPalette::WindowText;
}

bool takesFocus(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::OptionButton ||
           kind == ControlKind::EntryField;
}

QWidget *createControl(const ControlDesign &design, QWidget *window)
{
    const QString text = QString::fromUtf8(design.text);
    switch (design.kind) {
    case ControlKind::PushButton: {
        auto *button = new QPushButton(text, window);
        // Neither default nor auto-default, so the button never becomes the window's default
        // button.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case ControlKind::OptionButton:
        // Option buttons directly on one window form one group.
        return new QRadioButton(text, window);
    case ControlKind::EntryField: {
        auto *field = new EntryField(window);
        field->setText(text);
        return field;
    }
    case ControlKind::Label: {
        // A label that does not size itself may be too narrow for its text.
        QLabel *label =
            design.autoSize ? new QLabel(text, window) : new FixedSizeLabel(text, window);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (design.border)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        return label;
    }
    case ControlKind::Picture: {
        auto *picture = new QLabel(window);
        // The design text is the picture's resource path; the pixmap is drawn from the top-left
        // corner of the designed rectangle.
        picture->setPixmap(QPixmap(text));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    }
    return nullptr;
}

void applyDesign(QWidget *control, const ControlDesign &design, const QPalette &systemColours)
{
    control->setObjectName(QString::fromLatin1(design.name));
    if (design.font)
        control->setFont(fontOf(*design.font));
    // Starting from the control's own palette keeps every role the design leaves alone, including
    // those inherited from the window.
    QPalette palette = control->palette();
    if (design.foreground)
        palette.setColor(textRoleOf(design.kind), colourOf(*design.foreground, systemColours));
    if (design.background)
        palette.setColor(control->backgroundRole(), colourOf(*design.background, systemColours));
    control->setPalette(palette);
    // Push buttons and entry fields keep the style's own face. Every other kind fills its
    // background from the palette, so labels and option buttons show their designed colour.
    control->setAutoFillBackground(design.kind != ControlKind::PushButton &&
                                   design.kind != ControlKind::EntryField);

    QRect place = pixelRect(design);
    // A self-sizing control keeps its designed top-left corner but takes its size hint.
    if (design.autoSize)
        place.setSize(control->sizeHint());
    control->setGeometry(place);
}

} // namespace

void DesignedWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // A rejected close changes nothing. A null context means the close was already handled, so
    // closed is emitted at most once.
    if (!event->isAccepted() || !handlers_)
        return;
    // Deleting the context disconnects every handler at once.
    delete std::exchange(handlers_, nullptr);
    // Emitted after the disconnection, so no control handler can run while receivers of closed
    // react.
    emit closed();
}

DesignedWindow *buildWindow(const WindowDesign &design)
{
    // The function-local static runs initPictures once, on the first build, thread-safely.
    static const bool picturesReady = (initPictures(), true);
    Q_UNUSED(picturesReady);

    auto *window = new DesignedWindow;
    window->setObjectName(QString::fromLatin1(design.name));
    window->setWindowTitle(QString::fromUtf8(design.title));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(twipsToPixels(design.clientWidth), twipsToPixels(design.clientHeight));

    // Captured before the window's palette changes, so system roles give the application's
    // colours, not the design background.
    const QPalette systemColours = window->palette();
    QPalette palette = systemColours;
    palette.setColor(QPalette::Window, colourOf(design.background, systemColours));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    if (design.font)
        window->setFont(fontOf(*design.font));

    // The ordered map sorts by tab index. emplace keeps the first control of a repeated index, so
    // a later one stays focusable but outside the chain.
    std::map<int, QWidget *> focusOrder;
    for (const ControlDesign &controlDesign : design.controls) {
        QWidget *control = createControl(controlDesign, window);
        applyDesign(control, controlDesign, systemColours);
        if (takesFocus(controlDesign.kind))
            focusOrder.emplace(controlDesign.tabIndex, control);
        else
            control->setFocusPolicy(Qt::NoFocus);
    }

    QWidget *previous = nullptr;
    for (const auto &[tabIndex, control] : focusOrder) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    if (!focusOrder.empty())
        focusOrder.begin()->second->setFocus();
    return window;
}

} // namespace toolkit
