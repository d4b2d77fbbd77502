#pragma once

#include "window_design.h"

class QWidget;

namespace toolkit {

// Builds a top-level window and its controls from a design: fixed places
// and sizes at twips / 15 logical pixels, no layout, texts, fonts,
// colours, borders and tab order as designed, the focus on the focusable
// control with the lowest tab index. Every window and control carries its
// design name as objectName. The window is not shown, no handler is
// connected yet, and closing it deletes it with its controls.
QWidget *buildWindow(const WindowDesign &design);

} // namespace toolkit
