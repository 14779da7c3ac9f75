// The concrete classes and reinforcement grades the material pages offer,
// by design standard.
#pragma once

#include "platform/base/CString.h"

#include <vector>

class CComboBox;

// NS 3473: "C15" to "C105"; BBK 94: "K16" to "K80".
const std::vector<CString>& ConcreteClassNames(bool ns3473);
// NS 3473: "B500C", "K400TE"; BBK 94: "K500", "Ks60S".
const std::vector<CString>& SteelGradeNames(bool ns3473);
// Empties the combo box and fills it with the names.
void FillCombo(CComboBox& combo, const std::vector<CString>& names);
// The number of a class or grade after its letters ("C35" 35, "Ks60S" 60).
int NumberAfterLetters(const CString& name, int letters);
