// The section program used as an engineer uses it, for the tests of its
// windows and of its shell: the calculation through its dialog with the
// steps chosen, the material, and the beam of the hand derivations typed
// into the forms and grids. Of the program's test harness.
#pragma once

#include "framework/model/QvCommandIds.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectTypes.h"
#include "programs/qvsect/ui/CBMatDataB1View.h"
#include "programs/qvsect/ui/SectUiIds.h"
#include "programs/qvsect/ui/SectViewIds.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The dialog that has the focus.
inline CWnd* FocusedDialog()
{
    for (CWnd* window = CWnd::GetFocus(); window; window = window->GetParent()) {
        if (window->GetStyle() & WS_POPUP)
            return window;
    }
    return nullptr;
}

template <class Program>
class SectEndToEndTest : public Program {
protected:
    void SetUp() override { ASSERT_TRUE(this->Start()); }

    // The calculation through its dialog with the steps given, the given
    // reinforcement checked ("Kontrollere").
    void Calculate(std::initializer_list<int> steps)
    {
        AnswerCalculationDialog(steps);
        this->Command(ID_QV_CALCULATE);
    }

    // The calculation dialog, when it shows, answered with the steps given
    // and the given reinforcement checked.
    void AnswerCalculationDialog(std::initializer_list<int> steps)
    {
        const std::vector<int> chosen(steps);
        WhenModalLoopRuns([chosen] {
            CWnd* dialog = FocusedDialog();
            ASSERT_NE(dialog, nullptr);
            for (const int step : {IDC_QS_MINIMUM, IDC_QS_CAPACITY, IDC_QS_TORSION, IDC_QS_CRACK, IDC_QS_NM,
                                   IDC_QS_STIFFNESS}) {
                if (dialog->GetDlgItem(step))
                    dialog->CheckDlgButton(step, std::find(chosen.begin(), chosen.end(), step) != chosen.end());
            }
            dialog->CheckRadioButton(IDC_QS_DESIGN, IDC_QS_CHECK, IDC_QS_CHECK);
            dialog->SendMessage(WM_COMMAND, IDOK);
        });
    }

    // The material B30 with fsk 500 in the material's form.
    void TypeMaterial()
    {
        ASSERT_TRUE(this->SelectTreeItem("Materialdata"));
        auto* view = this->template Upper<CBUtvMatB1View>();
        ASSERT_NE(view, nullptr);
        int sixth = 0;
        view->GetMaterialLayout().GetIntCell(sixth, MC_SIXTH_EDITION, 0);
        if (!sixth) {
            ClickTestWindow(view->GetDlgItem(IDC_QS_SIXTH_EDITION)->m_hWnd);
            this->Process();
        }
        this->TypeInto(IDC_QS_B_CLASS, "30");
        this->TypeInto(IDC_QS_FSK, "500");
    }

    // The beam of the hand derivations, typed.
    void TypeBeam()
    {
        this->NewDocument(SK_RECT_BEAM);
        this->Maximise();
        TypeMaterial();
        ASSERT_TRUE(this->SelectTreeItem("Rektangulært bjelketverrsnitt"));
        this->TypeInto(1140, "300");
        this->TypeInto(1136, "600");
        ASSERT_TRUE(this->SelectTreeItem("Armering"));
        ASSERT_TRUE(this->SelectTreeItem("Armering"));
        for (const auto& [grid, diameter, bars] : {std::tuple{2002, "20", "4"}, std::tuple{2003, "12", "2"}}) {
            this->TypeIntoCell(grid, 1, 1, diameter);
            this->TypeIntoCell(grid, 2, 1, bars);
            this->TypeIntoCell(grid, 4, 1, "45");
        }
        this->TypeInto(IDC_QS_STIRRUP_DIAMETER, "10");
        this->TypeInto(IDC_QS_STIRRUP_COVER, "35");
        this->TypeInto(IDC_QS_STIRRUP_SPACING, "200");
        ASSERT_TRUE(this->SelectTreeItem("Kapasitetskontroll"));
        // Mf, Vf and Vred of two cases (the second beyond the capacity).
        for (const auto& [row, moment] : {std::pair{1L, "200"}, std::pair{2L, "300"}}) {
            this->TypeIntoCell(IDC_QS_CAPACITY_GRID, 1, row, moment);
            this->TypeIntoCell(IDC_QS_CAPACITY_GRID, 4, row, "150");
            this->TypeIntoCell(IDC_QS_CAPACITY_GRID, 5, row, "150");
        }
        ASSERT_TRUE(this->SelectTreeItem("Torsjonskontroll"));
        this->TypeIntoCell(IDC_QS_TORSION_GRID, 1, 1, "20");
    }

    std::vector<std::string> Row(int grid, long row, long first, long last) const
    {
        std::vector<std::string> texts;
        for (long column = first; column <= last; ++column)
            texts.push_back(this->CellText(grid, column, row).c_str());
        return texts;
    }
};
