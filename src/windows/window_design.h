#pragma once

#include <QPalette>
#include <QRgb>

#include <optional>
#include <span>

// The two windows are described as data, in twips, and built by one builder
// (window_builder.h). Places are measured from the top-left corner of the
// window's client area.
namespace toolkit {

// A colour as a window design states it: red, green and blue, or a system
// colour taken from the application palette.
struct Colour {
    QPalette::ColorRole systemRole = QPalette::NoRole;
    QRgb rgb = 0;

    static constexpr Colour fromRgb(int red, int green, int blue)
    {
        return {QPalette::NoRole, qRgb(red, green, blue)};
    }
    static constexpr Colour system(QPalette::ColorRole role) { return {role, 0}; }
};

inline constexpr Colour blue = Colour::fromRgb(0, 0, 255);
inline constexpr Colour lightGrey = Colour::fromRgb(192, 192, 192);
inline constexpr Colour buttonFace = Colour::system(QPalette::Button);
inline constexpr Colour buttonText = Colour::system(QPalette::ButtonText);
inline constexpr Colour windowBackground = Colour::system(QPalette::Base);
inline constexpr Colour windowText = Colour::system(QPalette::Text);

struct FontDesign {
    const char *face;
    double pointSize;
    int weight = 700;
};

enum class ControlKind { PushButton, OptionButton, EntryField, Label, Picture };

struct ControlDesign {
    const char *name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    const char *text;                 // caption, designed text, or the picture's resource path
    std::optional<FontDesign> font;   // none: the window's font
    std::optional<Colour> foreground; // none: the toolkit's default
    std::optional<Colour> background;
    bool border = false;   // labels: a single-line border
    bool autoSize = false; // labels: take the size of the text on one line
    int tabIndex = -1;     // -1: no place in the numbering (pictures)
};

struct WindowDesign {
    const char *name;
    const char *title;
    int clientWidth; // when restored from maximised
    int clientHeight;
    Colour background;
    std::optional<FontDesign> font;          // of the controls that have none of their own
    std::span<const ControlDesign> controls; // in design order, later ones on top
};

inline constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / twipsPerPixel;
}

} // namespace toolkit
