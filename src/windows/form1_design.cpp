/*
 * Describes the start window as data: one record per control with its place, size, text, font,
 * colours, border, self-sizing and tab index, then the window record the builder reads. The title
 * label, at 0, 0 and 13455 wide by 1740 high, covers the version label's place at 12960, 1200,
 * which is why Form1 raises the version label.
 */
#include "form1_design.h"

#include <array>

namespace {

using namespace toolkit;
using enum ControlKind;

// Both faces used here are remapped to installed fonts by installFontSubstitutes.
constexpr FontDesign sans135{"MS Sans Serif", 13.5};
constexpr FontDesign sans975{"MS Sans Serif", 9.75};
constexpr FontDesign verdana72{"Verdana", 72.0};
constexpr FontDesign verdana18{"Verdana", 18.0};
constexpr std::optional<FontDesign> windowFont = std::nullopt;
constexpr std::optional<Colour> none = std::nullopt;

// clang-format off
// name, kind, left, top, width, height, text, font, text colour, background,
// border, sizes itself, tab index
constexpr std::array controls{
    ControlDesign{"Command1", PushButton, 11880, 2760, 3255, 735, "Selezione e calcoli", sans135, buttonText, none, false, false, 2},
    ControlDesign{"Image1", Picture, 720, 2640, 9450, 8205, ":/pictures/formula_table.bmp", windowFont, none, none, false, false, -1},
    ControlDesign{"Label4", Label, 12960, 1200, 855, 495, "1.0.0.0", sans135, blue, buttonFace, false, false, 4},
    ControlDesign{"Label1", Label, 0, 0, 13455, 1740, "QUADRAVOLTEX ", verdana72, blue, buttonFace, false, true, 3},
    ControlDesign{"Label3", Label, 13080, 8040, 1020, 240, "Integrali iperbolici", sans975, buttonText, buttonFace, false, true, 1},
    ControlDesign{"Label2", Label, 240, 1920, 12180, 435, "Per il calcolo rapido degli integrali delle  funzioni iperboliche", verdana18, buttonText, buttonFace, false, true, 0},
};
// clang-format on

} // namespace

const WindowDesign form1Design{"Form1", "Form1", 4680, 3195, buttonFace, windowFont, controls};
