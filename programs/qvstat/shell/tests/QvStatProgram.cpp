/*
 * Fills the active document's run with a known beam and has the combinations dialog work on it,
 * for tests that need a realistic model. TypeAcceptanceBeam starts with TypeMaterialAndSection,
 * and GenerateCombinations expects the two load cases it adds. A failed ASSERT returns only from
 * the helper it stands in.
 */
#include "QvStatProgram.h"

#include "framework/ui/CSpreadControl.h"
#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/ui/CKombGenererDial.h"

void QvStatProgram::TypeMaterialAndSection()
{
    ASSERT_GE(Run()->GetMaterials()->GetCount(), 1);
    ASSERT_TRUE(Run()->GetMaterials()->GetAt(0)->SetFloat(20000.0f, kTyped, nullptr, GM_E));
    CTGeomKBRec* section = AddSection();
    ASSERT_TRUE(section->SetString("T1", kTyped, nullptr, TG_NAME));
    ASSERT_TRUE(section->SetFloat(45000.0f, kTyped, nullptr, TG_AREA));
    ASSERT_TRUE(section->SetFloat(3.375e8f, kTyped, nullptr, TG_INERTIA));
    section->SetInt(1, kTyped, nullptr, TG_STANDARD);
    EXPECT_NE(section->GetInt(TG_STANDARD), 0);
}

void QvStatProgram::TypeAcceptanceBeam()
{
    TypeMaterialAndSection();
    AddSpan(6000.0f);
    AddSpan(6000.0f);
    // The nodes are not added here: two spans in a row must have given three, and the loop below
    // indexes exactly those.
    ASSERT_EQ(Run()->GetNodes()->GetCount(), 3);
    for (int node = 0; node < 3; ++node)
        Run()->GetNodes()->GetAt(node)->SetInt(ST_FREE, kTyped, nullptr, KO_TYPE);
    AddLoadCase("G", 10.0f);
    AddLoadCase("P", 5.0f);
    Process();
}

void QvStatProgram::GenerateCombinations()
{
    CKombGenererDial dialog(ActiveDocument());
    // Set up before DoModal, which returns only once the IDOK sent inside has closed the dialog.
    WhenModalLoopRuns([&] {
        CSpreadControl* grid = dialog.GetGrid();
        ASSERT_NE(grid, nullptr);
        // Cells are addressed column first: column 2 holds the kinds of load cases 1 and 2, column
        // 3 the dominant mark.
        grid->SetCellText(2, 1, "Egenvekt");
        grid->SetCellText(2, 2, "B: Kontorer");
        grid->SetCellText(3, 2, "Ja");
        for (const int box : {IDC_BJ_MAKE_ULS, IDC_BJ_MAKE_SLS})
            ClickTestWindow(dialog.GetDlgItem(box)->m_hWnd);
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    Process();
}

CLastKBRec* QvStatProgram::AddEmptyLoadCase(LPCTSTR name)
{
    auto* loadCase = AddedTo<CLastKBRec>(Run()->GetLoadCases());
    loadCase->SetString(name, kTyped, nullptr, LCF_NAME);
    Process();
    return loadCase;
}
