// "Utskrift", the print contents of a geotechnics document: the tree of
// its sections by model, the short, full and empty printouts, and OK
// storing the checks as one undo step.
#include "SoilViewProgram.h"

#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsoil/ui/CGeotekUtsDlg.h"
#include "programs/qvsoil/ui/CQvSoilDoc.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

class PrintContents : public SoilProgram {
protected:
    void Open(UINT modelCommand)
    {
        ASSERT_TRUE(Start());
        Command(modelCommand);
        ASSERT_NE(ActiveDocument(), nullptr);
    }
    CGeotekUtsRec* Contents() const { return ActiveDocument()->GetRunRecord()->GetPrintContents(); }
    // The dialog opened by its command; the work runs on it, then the button
    // closes it.
    void WithDialog(const std::function<void(CGeotekUtsDlg&)>& work, int button = IDOK)
    {
        bool ran = false;
        WhenModalLoopRuns([&] {
            auto* dialog = OpenDialog<CGeotekUtsDlg>();
            ASSERT_NE(dialog, nullptr);
            ran = true;
            work(*dialog);
            dialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0);
        });
        Command(ID_QV_PRINT_CONTENTS);
        EXPECT_TRUE(ran);
    }
    std::set<int> Fields(bool on) const
    {
        std::set<int> fields;
        for (int field = 0; field < GU_FIELD_COUNT; ++field) {
            if (Contents()->Wants(field) == on)
                fields.insert(field);
        }
        return fields;
    }
};

} // namespace

TEST_F(PrintContents, TheSmallPrintoutLeavesOutTheFullOnlySectionsAndOkIsOneUndoStep)
{
    Open(ID_QVSOIL_MODEL_FOOTING);
    CQvUndoList* undo = ActiveDocument()->GetUndoList();
    const int steps = undo->GetUndoCount();
    WithDialog([](CGeotekUtsDlg& dialog) {
        // Every field of the footing has its item.
        EXPECT_EQ(dialog.GetItems().size(), static_cast<std::size_t>(GU_FIELD_COUNT));
        dialog.SendMessage(WM_COMMAND, IDC_PRINT_SMALL, 0);
    });
    EXPECT_EQ(Fields(false), (std::set<int>{GU_DERIVED_MATERIAL, GU_GEOMETRY_TEXT, GU_CALCULATED_LOADS, GU_MINIMUM,
                                            GU_CAPACITY_TABLE, GU_PUNCHING_TABLES}));
    EXPECT_EQ(undo->GetUndoCount(), steps + 1);
    undo->Undo();
    EXPECT_TRUE(Fields(false).empty());
}

TEST_F(PrintContents, NoPrintoutAndCancelAndFull)
{
    Open(ID_QVSOIL_MODEL_WALL);
    // The wall has no column or punching items.
    WithDialog([](CGeotekUtsDlg& dialog) {
        EXPECT_EQ(dialog.ItemOf(GU_COLUMN), nullptr);
        EXPECT_EQ(dialog.ItemOf(GU_PUNCHING_FIGURE), nullptr);
        dialog.SendMessage(WM_COMMAND, IDC_PRINT_NONE, 0);
    }, IDCANCEL);
    EXPECT_TRUE(Fields(false).empty());
    WithDialog([](CGeotekUtsDlg& dialog) { dialog.SendMessage(WM_COMMAND, IDC_PRINT_NONE, 0); });
    // The items of the wall cleared; its column and punching fields kept.
    EXPECT_EQ(Fields(true), (std::set<int>{GU_COLUMN, GU_PUNCHING_TABLES, GU_PUNCHING_FIGURE}));
    WithDialog([](CGeotekUtsDlg& dialog) { dialog.SendMessage(WM_COMMAND, IDC_PRINT_FULL, 0); });
    EXPECT_TRUE(Fields(false).empty());
}
