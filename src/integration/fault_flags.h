#pragma once

#include "integration.h"

#include <cfenv>

namespace integration {

// The fault that the floating-point exception flags report, if any; underflow
// and inexact results are none. The value under test is made to exist in
// memory before the flags are read, so the compiler cannot move any
// operation that leads to it past the test, and the memory clobber keeps
// later loads of fields after it.
inline Fault raisedFault(double &settled)
{
    asm volatile("" : "+m"(settled) : : "memory");
    const int raised = std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    if (raised & FE_OVERFLOW)
        return Fault::Overflow;
    if (raised & FE_DIVBYZERO)
        return Fault::DivisionByZero;
    if (raised & FE_INVALID)
        return Fault::InvalidOperation;
    return Fault::None;
}

} // namespace integration
