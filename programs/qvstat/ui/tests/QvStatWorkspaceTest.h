// The statics program started in a test as its main starts it, with what
// its tests do with it: besides what every statics program's tests do, the
// beam of the acceptance typed in and its combinations generated. Of the
// program's application and main frame: the program's own (its shell's
// tests) or the small ones of its windows' tests.
#pragma once

#include "framework/ui/CSpreadControl.h"
#include "programs/qvstat/ui/CQvStatBjelkeTreeCView.h"
#include "programs/qvstat/ui/CQvStatDoc.h"
#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/ui/CKombGenererDial.h"
#include "statics/ui/testprogram/StaticsProgram.h"

template <class App, class MainFrameClass>
class QvStatWorkspaceTest : public StaticsProgram<App, MainFrameClass, CQvStatDoc, CQvStatBjelkeTreeCView> {
protected:
    using Base = StaticsProgram<App, MainFrameClass, CQvStatDoc, CQvStatBjelkeTreeCView>;
    QvStatWorkspaceTest() : Base("qvstat") {}

    // The engineer's beam of the acceptance: E = 20000 N/mm2, the standard
    // section "T1" (A = 45000 mm2, I = 3.375e8 mm4); then the two spans of
    // 6000 mm on free supports, and the load cases "G" (10 kN/m) and "P"
    // (5 kN/m) on both spans.
    void TypeMaterialAndSection()
    {
        ASSERT_GE(this->Run()->GetMaterials()->GetCount(), 1);
        ASSERT_TRUE(this->Run()->GetMaterials()->GetAt(0)->SetFloat(20000.0f, kTyped, nullptr, GM_E));
        CTGeomKBRec* section = this->AddSection();
        ASSERT_TRUE(section->SetString("T1", kTyped, nullptr, TG_NAME));
        ASSERT_TRUE(section->SetFloat(45000.0f, kTyped, nullptr, TG_AREA));
        ASSERT_TRUE(section->SetFloat(3.375e8f, kTyped, nullptr, TG_INERTIA));
        section->SetInt(1, kTyped, nullptr, TG_STANDARD);
        EXPECT_NE(section->GetInt(TG_STANDARD), 0);
    }
    void TypeAcceptanceBeam()
    {
        TypeMaterialAndSection();
        this->AddSpan(6000.0f);
        this->AddSpan(6000.0f);
        ASSERT_EQ(this->Run()->GetNodes()->GetCount(), 3);
        for (int node = 0; node < 3; ++node)
            this->Run()->GetNodes()->GetAt(node)->SetInt(ST_FREE, kTyped, nullptr, KO_TYPE);
        this->AddLoadCase("G", 10.0f);
        this->AddLoadCase("P", 5.0f);
        this->Process();
    }
    // "Generering kombinasjoner": the first load case own weight, the
    // second offices and dominant, both kinds of combination.
    void GenerateCombinations()
    {
        CKombGenererDial dialog(this->ActiveDocument());
        WhenModalLoopRuns([&] {
            CSpreadControl* grid = dialog.GetGrid();
            ASSERT_NE(grid, nullptr);
            grid->SetCellText(2, 1, "Egenvekt");
            grid->SetCellText(2, 2, "B: Kontorer");
            grid->SetCellText(3, 2, "Ja");
            for (const int box : {IDC_BJ_MAKE_ULS, IDC_BJ_MAKE_SLS})
                ClickTestWindow(dialog.GetDlgItem(box)->m_hWnd);
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        this->Process();
    }
    // An empty load case of the name.
    CLastKBRec* AddEmptyLoadCase(LPCTSTR name)
    {
        auto* loadCase = Base::template AddedTo<CLastKBRec>(this->Run()->GetLoadCases());
        loadCase->SetString(name, kTyped, nullptr, LCF_NAME);
        this->Process();
        return loadCase;
    }
};
