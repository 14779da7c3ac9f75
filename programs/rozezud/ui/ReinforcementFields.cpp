/*
 * Fills the bar diameter list and turns its selected text back into a number.
 */
#include "programs/rozezud/ui/ReinforcementFields.h"

#include "platform/dialog/CComboBox.h"

#include <cstdlib>

void FillDiameters(CComboBox& combo)
{
    combo.ResetContent();
    for (const char* diameter : {"6", "8", "10", "12", "14", "16", "20", "25", "32", "40"})
        combo.AddString(diameter);
}

int SelectedDiameter(const CComboBox& combo)
{
    const int index = combo.GetCurSel();
    // GetCurSel is negative without a selection, so no text is fetched.
    if (index < 0)
        return 0;
    CString text;
    combo.GetLBText(index, text);
    return std::atoi(text.c_str());
}
