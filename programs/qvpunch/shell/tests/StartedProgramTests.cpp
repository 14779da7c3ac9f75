// The program's own executable, started as the desktop starts it: the menu
// bar without a document and with one, each item's prompt, the keys, the
// project tree's menu and the question when a document with changes is
// closed, as the running program shows them.
#include "framework/ui/tests/ReportedStandardMenus.h"
#include "platform/base/StandardIds.h"
#include "platform/offscreen/ProgramMenuReport.h"

namespace {

const std::string kDataMenus =
    "&Data\n"
    "  32771 &Materialdata | Aktiver vinduet for materialdata\n"
    "  32772 G&eometri for last og plate (alfanumerisk) | Aktiver vinduet for geometri (alfanumerisk)\n"
    "  32775 &Strekkarmering | Aktiver vinduet for strekkarmering\n"
    "  32776 &Krefter | Aktiver vinduet for krefter\n"
    "  ---\n"
    // A new document has no load and no tension bars yet: the greyed
    // calculation says what it waits for.
    "  26080 B&eregning\\tF9 | Beregningen venter på en last (Krefter), strekkarmering i X-retningen og "
    "strekkarmering i Z-retningen.\n"
    "R&esultater\n"
    "  32781 &Minimumsarmering | Aktiver vinduet for minimumsarmering\n"
    "  32777 Skjærarmering i &X-retn | Aktiver vinduet for skjærarmering i X-retn\n"
    "  32780 Skjærarmering i &Z-retn | Aktiver vinduet for skjærarmering i Z-retn\n"
    "  32778 Sk&rå Skjærarmering | Aktiver vinduet for skrå skjærarmering\n";
const std::string kTreeMenu = "tree menu\n"
                              "  57635 Klipp ut | Klipp ut utvalget og legg det på utklippstavlen\n"
                              "  57634 &Kopier | Kopier utvalget og legg det på utklippstavlen\n"
                              "  57637 &Lim inn | Lim inn fra utklippstavlen\n";

} // namespace

TEST(StartedProgram, ShowsTheMenusKeysAndTreeMenuOfItsParts)
{
    const CProgramMenuReport report(VKALO_PROGRAM_FILE, {ID_FILE_NEW});
    ASSERT_TRUE(report.Ended()) << report.ExitCode() << "\n" << report.Text();

    const std::string about = "&Om QvPunch...";
    const std::string keys = ReportedKeys("  F9 26080\n");
    EXPECT_EQ(report.Step("start"),
              ReportText("menu bar\n" + ReportedFileMenu(MenuBar::WithoutDocument) +
                         ReportedEditMenu(MenuBar::WithoutDocument) + ReportedViewMenu() +
                         ReportedWindowMenu(MenuBar::WithoutDocument) + ReportedHelpMenu(about) + keys));
    EXPECT_EQ(report.Step("command 57600"),
              ReportText("menu bar\n" + ReportedFileMenu(MenuBar::WithDocument) +
                         ReportedEditMenu(MenuBar::WithDocument) + ReportedViewMenu() + kDataMenus +
                         ReportedWindowMenu(MenuBar::WithDocument) + ReportedHelpMenu(about) + keys + kTreeMenu));
    EXPECT_EQ(report.Step("close with changes"), ReportText(ReportedClosePrompt("qvdok1")));
}
