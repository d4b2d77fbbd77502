#pragma once

#include "window_design.h"

// The start window as designed.
extern const toolkit::WindowDesign form1Design;
