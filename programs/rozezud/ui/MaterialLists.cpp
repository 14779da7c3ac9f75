/*
 * Supplies the material names for one of two design standards, puts such a list into a combo box
 * and reads the number back out of a chosen name.
 */
#include "programs/rozezud/ui/MaterialLists.h"

#include "platform/dialog/CComboBox.h"

#include <cstdlib>

const std::vector<CString>& ConcreteClassNames(bool ns3473)
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<CString> ns = {"C15", "C20", "C25", "C30", "C35", "C40",  "C45",
                                            "C50", "C55", "C60", "C65", "C70", "C75",  "C80",
                                            "C85", "C90", "C95", "C100", "C105"};
    static const std::vector<CString> bbk = {"K16", "K20", "K25", "K30", "K35", "K40",
                                             "K45", "K50", "K55", "K60", "K70", "K80"};
    return ns3473 ? ns : bbk;
}

const std::vector<CString>& SteelGradeNames(bool ns3473)
{
    static const std::vector<CString> ns = {"B500C", "K400TE"};
    static const std::vector<CString> bbk = {"K500", "Ks60S"};
    return ns3473 ? ns : bbk;
}

void FillCombo(CComboBox& combo, const std::vector<CString>& names)
{
    combo.ResetContent();
    for (const CString& name : names)
        combo.AddString(name);
}

int NumberAfterLetters(const CString& name, int letters)
{
    // A name no longer than its letters gives 0; atoi stops at a trailing letter, so "K400TE" with
    // one letter gives 400.
    return name.GetLength() > letters ? std::atoi(name.c_str() + letters) : 0;
}
