#pragma once

#include "window_design.h"

// The calculation window as designed.
extern const toolkit::WindowDesign form2Design;
