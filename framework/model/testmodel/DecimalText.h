// A number as the views write it: the whole part, then the country's
// decimal separator and the decimals given.
#pragma once

#include <string>

std::string Number(const char* whole, const char* decimals = nullptr);
