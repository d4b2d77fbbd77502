/*
 * Describes the calculation window as data for the builder: a light-grey window of 4680 × 3195
 * twips (312 × 213 pixels when restored) in 12-point bold type, and twenty-one controls listed in
 * stacking order. Each control has its place, text, font, colours, border and tab index.
 * designedControl looks controls up by these names, so a name changed here must change wherever it
 * is looked up.
 */
#include "form2_design.h"

#include <array>

namespace {

using namespace toolkit;
using enum ControlKind;

// Both type faces are bold, because FontDesign's weight defaults to 700; most controls use the
// 13.5-point one.
constexpr FontDesign sans135{"MS Sans Serif", 13.5};
constexpr FontDesign sans12{"MS Sans Serif", 12.0};
// No font of its own: a control with this takes the window's 12-point font.
constexpr std::optional<FontDesign> windowFont = std::nullopt;
// Pictures leave both text and background colour to the toolkit's default.
constexpr std::optional<Colour> none = std::nullopt;

// clang-format off
// name, kind, left, top, width, height, text, font, text colour, background,
// border, sizes itself, tab index
constexpr std::array controls{
    ControlDesign{"Option1", OptionButton, 720, 1560, 735, 360, "1", sans135, blue, lightGrey, false, false, 17},
    ControlDesign{"Option2", OptionButton, 720, 2520, 735, 360, "2", sans135, blue, lightGrey, false, false, 16},
    ControlDesign{"Option3", OptionButton, 720, 3360, 735, 360, "3", sans135, blue, lightGrey, false, false, 15},
    ControlDesign{"Option4", OptionButton, 720, 4320, 735, 360, "4", sans135, blue, lightGrey, false, false, 14},
    ControlDesign{"Option5", OptionButton, 720, 5280, 735, 360, "5", sans135, blue, lightGrey, false, false, 13},
    ControlDesign{"Option6", OptionButton, 720, 6120, 735, 360, "6", sans135, blue, lightGrey, false, false, 12},
    ControlDesign{"Option7", OptionButton, 720, 7200, 735, 360, "7", sans135, blue, lightGrey, false, false, 11},
    ControlDesign{"Option8", OptionButton, 720, 8160, 735, 360, "8", sans135, blue, lightGrey, false, false, 10},
    ControlDesign{"Text4", EntryField, 1440, 9240, 615, 480, "  n", sans135, windowText, windowBackground, false, false, 9},
    ControlDesign{"Text3", EntryField, 2280, 9240, 855, 495, "", sans135, windowText, windowBackground, false, false, 8},
    ControlDesign{"Text2", EntryField, 8520, 9240, 855, 495, "", sans135, windowText, windowBackground, false, false, 5},
    ControlDesign{"Text1", EntryField, 8520, 9840, 855, 495, "", sans135, windowText, windowBackground, false, false, 2},
    ControlDesign{"Command1", PushButton, 12720, 8400, 2055, 495, "Calcolo", sans135, buttonText, buttonFace, false, false, 0},
    ControlDesign{"Image1", Picture, 1800, 840, 9450, 8205, ":/pictures/formula_table.bmp", windowFont, none, none, false, false, -1},
    ControlDesign{"Image2", Picture, 10440, 8760, 1965, 2085, ":/pictures/integral_sign.bmp", windowFont, none, none, false, false, -1},
    ControlDesign{"Label10", Label, 240, 840, 1200, 300, "Selezione", windowFont, buttonText, buttonFace, false, true, 18},
    ControlDesign{"Label2", Label, 12600, 9120, 2340, 360, "Integrale definito", sans135, blue, buttonFace, false, true, 7},
    ControlDesign{"Label5", Label, 12600, 9600, 2175, 420, "", sans135, blue, buttonFace, true, false, 6},
    ControlDesign{"Label4", Label, 3960, 9960, 4335, 300, "z1 : estremo inferiore d'integrazione", windowFont, buttonText, lightGrey, false, true, 4},
    ControlDesign{"Label3", Label, 3960, 9360, 4470, 300, "z2 : estremo superiore d'integrazione", windowFont, buttonText, lightGrey, false, true, 3},
    ControlDesign{"Label1", Label, 120, 240, 10395, 360, "GLI INTEGRALI INDEFINITI E DEFINITI DELLLE FUNZIONI  IPERBOLICHE", sans135, blue, lightGrey, false, true, 1},
};
// clang-format on

} // namespace

// Tab indices put Command1 first (0), which gives it the first focus. Then come Text1, Text2,
// Text3 and Text4, and after them the option buttons from Option8 back to Option1. Labels and
// pictures never take focus, so their indices go unused. Places convert at 15 twips per pixel, so
// Option1 at 720, 1560 lands at 48, 104.
const WindowDesign form2Design{"Form2", "combo1.", 4680, 3195, lightGrey, sans12, controls};
