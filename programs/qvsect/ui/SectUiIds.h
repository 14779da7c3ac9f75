// The resource ids of the section program's windows: the calculation
// dialogs and the print-contents dialog with their controls, the pictures
// of the print-contents tree, the result forms and the commands that show
// results.
#pragma once

#include "platform/base/WinTypes.h"

// The calculation dialogs: slab and walls, beams, columns.
constexpr UINT IDD_QS_CALC_SLAB = 124;
constexpr UINT IDD_QS_CALC_BEAM = 125;
constexpr UINT IDD_QS_CALC_COLUMN = 126;
// The print contents.
constexpr UINT IDD_QS_PRINT_CONTENTS = 128;

// The steps of the calculation dialogs and the marks of their valid
// results.
constexpr int IDC_QS_MINIMUM = 2032;
constexpr int IDC_QS_CAPACITY = 2034;
constexpr int IDC_QS_TORSION = 2035;
constexpr int IDC_QS_CRACK = 2036;
constexpr int IDC_QS_NM = 2037;
constexpr int IDC_QS_STIFFNESS = 2038;
constexpr int IDC_QS_MARK_MINIMUM = 2039;
constexpr int IDC_QS_MARK_CAPACITY = 2041;
constexpr int IDC_QS_MARK_TORSION = 2042;
constexpr int IDC_QS_MARK_CRACK = 2043;
constexpr int IDC_QS_MARK_NM = 2044;
constexpr int IDC_QS_MARK_STIFFNESS = 2045;
// "Beregne" and "Kontrollere".
constexpr int IDC_QS_DESIGN = 2060;
constexpr int IDC_QS_CHECK = 2061;
// Why "Kontrollere" cannot be chosen (empty and hidden when it can).
constexpr int IDC_QS_CHECK_REASON = 2062;

// The print contents: the tree and the buttons of the report sizes.
constexpr int IDC_QS_PRINT_TREE = 2064;
constexpr int IDC_QS_PRINT_FULL = 3;
constexpr int IDC_QS_PRINT_SMALL = 4;
constexpr int IDC_QS_PRINT_NONE = 5;
// The pictures of the tree's items (of the project tree too) and of their
// check states.
constexpr UINT IDB_QS_PRINT_ITEMS = 176;
constexpr UINT IDB_QS_PRINT_STATES = 190;

// The result forms whose results a calculation shows again.
constexpr UINT IDD_QS_TORSION_RESULTS = 119;
constexpr UINT IDD_QS_CRACK_RESULTS = 120;
constexpr UINT IDD_QS_COLUMN_CRACK_RESULTS = 121;
constexpr UINT IDD_QS_NM_RESULTS = 122;
constexpr UINT IDD_QS_STIFFNESS_RESULTS = 123;

// The commands of the results.
constexpr UINT ID_QS_CAPACITY_RESULTS = 32784;  // "Snittkrefter for &armering/kapasitetskontroll"
constexpr UINT ID_QS_TORSION_RESULTS = 32785;   // "Snittkrefter for &torsjon"
constexpr UINT ID_QS_CRACK_RESULTS = 32786;     // "Snittkrefter for &risskontroll"
constexpr UINT ID_QS_NM_RESULTS = 32789;        // "N/M-diagram (alfa&numerisk)"
constexpr UINT ID_QS_STIFFNESS_RESULTS = 32791; // "&Søylestivheter"

// The context menu of the project tree.
constexpr UINT IDR_QS_TREE_MENU = 178;
