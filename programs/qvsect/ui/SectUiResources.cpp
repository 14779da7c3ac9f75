/*
 * Builds the calculation dialogs, the print-contents dialog and the project tree's context menu in
 * code and registers them under their resource ids. The three calculation dialogs come from one
 * routine that stacks a list of steps and derives the height from their number. RegisterSectUi
 * does all the registering on its first call. What it registers has static storage, since the
 * resources are used long after the call has ended.
 */
#include "programs/qvsect/ui/SectUiResources.h"

#include "framework/ui/StandardMenus.h"
#include "framework/ui/UiResources.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsect/ui/SectBitmaps.h"
#include "programs/qvsect/ui/SectUiIds.h"
#include "programs/qvsect/model/SectStrings.h"

#include <iterator>
#include <vector>

namespace {

using namespace DialogItems;

// Why "Kontrollere" cannot be chosen: three lines under the choice, which the
// dialog hides (and gives its room up) when it can.
constexpr short kReasonHeight = 30;
// The marks beside the steps are drawn by the dialog.
constexpr const char* kMarkClass = "QsBeregningMerke";

// One step of a calculation dialog: its mark, its check box and text.
struct Step {
    // The mark and the check box have separate control ids, so the dialog can address one without
    // the other.
    int mark;
    int check;
    const char* text;
};

// The items of a calculation dialog with its steps; the dialog's height.
std::vector<DialogItemTemplate> CalculationItems(const std::vector<Step>& steps, short& height)
{
    // Three steps stand at y 8, 22 and 36 and leave y at 50, so the group box starts at 54 and the
    // height becomes 54 + 46 + 30 + 6 = 136. Each further step adds 14: four steps give 150 and
    // five give 164.
    std::vector<DialogItemTemplate> items;
    short y = 8;
    for (const Step& step : steps) {
        // Only the first check box opens a control group. The test must come before the mark is
        // added, as the list is no longer empty after that.
        const DWORD group = items.empty() ? WS_GROUP : 0;
        items.push_back(Mark(kMarkClass, step.mark, 8, y));
        items.push_back(CheckBox(step.check, step.text, 22, y, 96, 10, kCheckStyle | group));
        y = static_cast<short>(y + 14);
    }
    const short box = static_cast<short>(y + 4);
    items.push_back(Group("Armering", 6, box, 112, 40));
    // The first radio button starts a new group, so that the two choices exclude each other and
    // stay apart from the check boxes above. The OK button opens the next group and thereby ends
    // this one.
    items.push_back(
        Radio(IDC_QS_DESIGN, "Beregne", 14, static_cast<short>(box + 12), 98, 10, kRadioStyle | WS_GROUP | WS_TABSTOP));
    items.push_back(Radio(IDC_QS_CHECK, "Kontrollere", 14, static_cast<short>(box + 25), 98, 10));
    items.push_back(Static(IDC_QS_CHECK_REASON, "", 6, static_cast<short>(box + 46), 172, kReasonHeight));
    items.push_back(PushButton(IDOK, "OK", 126, 8, 50, 14, kDefaultStyle | WS_GROUP));
    items.push_back(PushButton(IDCANCEL, "Avbryt", 126, 26, 50, 14));
    // The height always includes the room for the reason text; the dialog itself gives that room
    // up when the text is hidden.
    height = static_cast<short>(box + 46 + kReasonHeight + 6);
    return items;
}

// The steps are shared between the dialogs, so a caption or id is changed in one place. The access
// letters M, K, T, R, D and S are all different, and a new step needs a letter of its own.
const Step kMinimum{IDC_QS_MARK_MINIMUM, IDC_QS_MINIMUM, "&Minimumsarmering"};
const Step kCapacity{IDC_QS_MARK_CAPACITY, IDC_QS_CAPACITY, "&Kapasitetskontroll"};
const Step kTorsion{IDC_QS_MARK_TORSION, IDC_QS_TORSION, "&Torsjonskontroll"};
const Step kCrack{IDC_QS_MARK_CRACK, IDC_QS_CRACK, "&Risskontroll"};
const Step kNM{IDC_QS_MARK_NM, IDC_QS_NM, "N/M-&diagram"};
const Step kStiffness{IDC_QS_MARK_STIFFNESS, IDC_QS_STIFFNESS, "&Søylestivheter"};

// A calculation dialog kept for the life of the program (the resource holds
// it by pointer).
struct CalculationDialog {
    // Members are initialised in the order they are declared. height must stay declared before
    // items: it is set to 0 first and then receives the real height from CalculationItems.
    // Declared after items, it would be reset to 0 and the dialog would have no height.
    explicit CalculationDialog(const std::vector<Step>& steps) : items(CalculationItems(steps, height))
    {
        // Runs after the members are initialised, when both the items and the height are known.
        // The width of 184 leaves 8 units to the right of the buttons, which end at 126 + 50 =
        // 176.
        dialog = Dialog(184, height, "Beregning", items);
    }
    short height = 0;
    std::vector<DialogItemTemplate> items;
    DialogTemplate dialog{};
};

// The tree fills the left side and the buttons the right, with margins of 7: 205 + 64 + 7 gives
// the dialog width 276, and 7 + 190 + 7 its height 204. OK and the first report-size button each
// open a control group.
const DialogItemTemplate kPrintItems[] = {
    Tree(IDC_QS_PRINT_TREE, 7, 7, 190, 190, kTreeStyle | TVS_SHOWSELALWAYS | TVS_CHECKBOXES),
    PushButton(IDOK, "OK", 205, 7, 64, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 205, 25, 64, 14),
    PushButton(IDC_QS_PRINT_FULL, "&Full utskrift", 205, 55, 64, 14, kPushStyle | WS_GROUP),
    PushButton(IDC_QS_PRINT_SMALL, "&Liten utskrift", 205, 73, 64, 14),
    PushButton(IDC_QS_PRINT_NONE, "Inge&n utskrift", 205, 91, 64, 14),
};
const DialogTemplate kPrintDialog = Dialog(276, 204, "Utskrift", kPrintItems);

// The context menu of the project tree ("Tremenu").
MenuList TreeMenu()
{
    return JoinMenus({{{0, MF_POPUP, 0, "Tremenu"}}, StandardClipboardItems()});
}

} // namespace

void RegisterSectUi()
{
    // The initialiser of a local static runs once, so later calls of this function register
    // nothing again.
    static const bool registered = [] {
        RegisterFrameworkUiResources();
        RegisterSectBitmaps();
        // The class must exist before a calculation dialog is opened, because Windows cannot
        // create a control of an unregistered class.
        AfxRegisterClass(kMarkClass, 0, nullptr);
        // The order in each list is the order on screen. Torsion is offered for beams only, and
        // the N-M diagram and stiffnesses for columns only.
        static const CalculationDialog slab({kMinimum, kCapacity, kCrack});
        static const CalculationDialog beam({kMinimum, kCapacity, kTorsion, kCrack});
        static const CalculationDialog column({kMinimum, kCapacity, kCrack, kNM, kStiffness});
        RegisterDialogResource(IDD_QS_CALC_SLAB, slab.dialog);
        RegisterDialogResource(IDD_QS_CALC_BEAM, beam.dialog);
        RegisterDialogResource(IDD_QS_CALC_COLUMN, column.dialog);
        RegisterDialogResource(IDD_QS_PRINT_CONTENTS, kPrintDialog);
        // Registration takes the address of the list's elements and their number, so the list is
        // static and must not be changed afterwards.
        static const MenuList treeMenu = TreeMenu();
        RegisterMenuResource(IDR_QS_TREE_MENU, treeMenu.data(), treeMenu.size());
        return true;
    }();
    (void)registered;
}
