#pragma once

#include "integration.h"

class QWidget;

namespace toolkit {

// Where a fault that an event handler did not handle ends: the user is told
// in a modal message box over the handler's window, and once it is closed
// the program goes on with its windows as they were. A window closed while
// its report is open takes the report along.
void passUnhandledFault(QWidget *window, integration::Fault fault);

} // namespace toolkit
