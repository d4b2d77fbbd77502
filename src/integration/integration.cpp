#include "integration.h"

namespace integration {

Outcome integrate(Integrand, const FieldTexts &, SumFields &)
{
    return {};
}

} // namespace integration
