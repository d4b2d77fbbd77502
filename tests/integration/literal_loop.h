#pragma once

#include "integration.h"

// The calculation written out statement for statement, the plain way: four
// exponentials a pass where the formula names four, the exception flags
// tested after every statement, no blocks. Slow, and the reference that the
// library's calculation must match bit for bit.
integration::Outcome literalSum(integration::Integrand integrand, double z1, double z2, double n,
                                integration::SumFields &fields);
