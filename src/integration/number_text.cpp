#include "integration.h"

namespace integration {

ReadNumber readNumber(std::string_view)
{
    return {};
}

std::string formatSum(double)
{
    return "0";
}

} // namespace integration
