// The section program used as an engineer uses it, through the program's
// keys: F9 calculates what was typed into a cell not yet left (the rest of
// the engineer's use is its windows' tests).
#include "SectProgram.h"

#include "framework/model/QvCommandIds.h"
#include "programs/qvsect/ui/tests/SectEndToEndTest.h"

using SectEndToEnd = SectEndToEndTest<SectProgram>;

TEST_F(SectEndToEnd, F9CalculatesWhatWasTypedIntoACellNotYetLeft)
{
    // The engineer types a new moment into the cell and presses F9 at once,
    // without leaving the cell: the calculation takes the moment typed, and
    // the cell keeps it.
    TypeBeam();
    Calculate({IDC_QS_MINIMUM, IDC_QS_CAPACITY});
    Command(ID_QS_CAPACITY_RESULTS);
    CSpreadControl* grid = Grid(IDC_QS_CAPACITY_GRID);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(CellText(IDC_QS_CAPACITY_GRID, 6, 1), "0,80");
    CRect cell;
    grid->GetCellRect(1, 1, cell);
    ClickTestMouse(grid->m_hWnd, POINT{cell.CenterPoint().x, cell.CenterPoint().y});
    Process();
    TypeTestText(grid->m_hWnd, "100");
    AnswerCalculationDialog({IDC_QS_MINIMUM, IDC_QS_CAPACITY});
    PressTestKey(grid->m_hWnd, VK_F9);
    Process();
    EXPECT_EQ(CellText(IDC_QS_CAPACITY_GRID, 1, 1), "100");
    // Half the moment of 200, the same reinforcement checked: half of 0,80.
    EXPECT_EQ(CellText(IDC_QS_CAPACITY_GRID, 6, 1), "0,40");
}
