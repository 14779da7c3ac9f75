/*
 * Joins number parts with the separator of the current country settings, not a fixed one.
 */
#include "framework/model/testmodel/DecimalText.h"

#include "framework/model/CQvCountrySettings.h"

std::string Number(const char* whole, const char* decimals)
{
    std::string number(whole);
    // Null decimals leave out the separator as well.
    if (decimals)
        number += std::string(1, CQvCountrySettings::Instance().GetDecimalSeparator()) + decimals;
    return number;
}
