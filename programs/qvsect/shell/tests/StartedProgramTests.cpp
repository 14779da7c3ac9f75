// The program's own executable, started as the desktop starts it: the menu
// bar without a document and with a document of each element kind, each
// item's prompt, the keys, the project tree's menu and the question when a
// document with changes is closed, as the running program shows them.
#include "framework/ui/tests/ReportedStandardMenus.h"
#include "platform/offscreen/ProgramMenuReport.h"
#include "programs/qvsect/shell/CQvSectApp.h"

#include <iterator>

namespace {

// Each line gives an item's command id, its text with & before the access key and, after the bar,
// its prompt. The menu is expected unchanged with and without a document, so both expected texts
// below contain it.
const std::string kModelMenu =
    "&Modell\n"
    "  32771 &Dekketverrsnitt | Data og beregninger er tilpasset dekketverrsnitt\n"
    "  32772 &Rektangulært bjelketverrsnitt | Data og beregninger er tilpasset rektangulært bjelketverrsnitt\n"
    "  32773 &T-formet bjelketverrsnitt | Data og beregninger er tilpasset T-formet bjelketverrsnitt\n"
    "  32774 &Vilkårlig bjelketverrsnitt | Data og beregninger er tilpasset vilkårlig bjelketverrsnitt\n"
    "  32775 R&ektangulært søyletverrsnitt | Data og beregninger er tilpasset rektangulært søyletverrsnitt\n"
    "  32776 &Sirkulært søyletverrsnitt | Data og beregninger er tilpasset sirkulært søyletverrsnitt\n"
    "  32794 D&obbelarmert vegg | Data og beregninger er tilpasset dobbelarmert vegg\n"
    "  32795 &Enkelarmert vegg | Data og beregninger er tilpasset enkelarmert vegg\n";
// The calculation is the last item of "&Data".
const std::string kDataMenus =
    "&Data\n"
    "  32778 &Materialdata | Vis materialdata\n"
    "  32779 Geometri (alfa&numerisk) | Vis geometrien i tabellform\n"
    "  32793 &Armering | Vis armeringen\n"
    "  32788 &Minimumsarmering | Vis beregnet minimumsarmering\n"
    "  ---\n"
    "  26080 B&eregning...\\tF9 | Beregn resultater\n"
    "R&esultater\n"
    "  32784 Snittkrefter for &armering/kapasitetskontroll | Vis snittkrefter for armering og kapasitetskontroll\n"
    "  32785 Snittkrefter for &torsjon | Vis snittkrefter for torsjon\n"
    "  32786 Snittkrefter for &risskontroll | Vis snittkrefter for risskontroll\n"
    "  32797 Min.arm. &ikke oppfylt | Vis minimumskrav til armering som ikke er oppfylt\n"
    "  ---\n"
    "  32789 N/M-diagram (alfa&numerisk) | Vis punktene i N/M-diagrammet\n"
    "  32791 &Søylestivheter | Vis søylestivhetene\n";
// The report gets these commands in this order. The same numbers make up the step names, so a kind
// added here is also checked by the loop below.
const UINT kKinds[] = {ID_QS_NEW_SLAB,        ID_QS_NEW_RECT_BEAM,    ID_QS_NEW_T_BEAM,      ID_QS_NEW_ARBITRARY_BEAM,
                       ID_QS_NEW_RECT_COLUMN, ID_QS_NEW_ROUND_COLUMN, ID_QS_NEW_DOUBLE_WALL, ID_QS_NEW_SINGLE_WALL};

} // namespace

TEST(StartedProgram, ShowsTheMenusKeysAndTreeMenuOfEachElementKind)
{
    // The program is started once for all the checks; each one reads its own step of this single
    // report by name.
    const CProgramMenuReport report(VKALO_PROGRAM_FILE, {std::begin(kKinds), std::end(kKinds)});
    // A run that did not end stops the test here, since its steps would tell nothing; the exit
    // code and the reported text go into the failure message.
    ASSERT_TRUE(report.Ended()) << report.ExitCode() << "\n" << report.Text();

    const std::string about = "&Om QvSect...";
    // The keys are expected to be the same in both states, although item 26080 of F9 stands only
    // in the menus of an open document.
    const std::string keys = ReportedKeys("  F9 26080\n"
                                          "  F1 57666\n");
    // Without a document the Modell menu is followed directly by the view menu; kDataMenus is left
    // out.
    EXPECT_EQ(report.Step("start"),
              ReportText("menu bar\n" + ReportedFileMenu(MenuBar::WithoutDocument) +
                         ReportedEditMenu(MenuBar::WithoutDocument) + kModelMenu + ReportedViewMenu() +
                         ReportedWindowMenu(MenuBar::WithoutDocument) + ReportedHelpMenu(about) + keys));
    // One text serves every kind: the menus must not differ between a slab and a wall, for
    // example. The tree menu is expected only here, after the keys.
    const std::string withDocument =
        ReportText("menu bar\n" + ReportedFileMenu(MenuBar::WithDocument) + ReportedEditMenu(MenuBar::WithDocument) +
                   kModelMenu + kDataMenus + ReportedViewMenu() + ReportedWindowMenu(MenuBar::WithDocument) +
                   ReportedHelpMenu(about) + keys + "tree menu\n" + ReportedClipboardItems());
    // EXPECT lets the remaining kinds be checked after a mismatch, and the streamed id tells which
    // kind failed.
    for (const UINT kind : kKinds)
        EXPECT_EQ(report.Step("command " + std::to_string(kind)), withDocument) << kind;
    // The eight commands come before this step, and the question must name the document qvdok8.
    EXPECT_EQ(report.Step("close with changes"), ReportText(ReportedClosePrompt("qvdok8")));
}
