// The program's own executable, started as the desktop starts it: the menu
// bar without a document and with one, each item's prompt, the keys, the
// project tree's menu and the question when a document with changes is
// closed, as the running program shows them.
#include "platform/offscreen/ProgramMenuReport.h"
#include "statics/ui/StaticsUiResources.h"
#include "statics/ui/tests/ReportedStaticsMenus.h"

namespace {

const std::string kModelMenu = "&Modell\n"
                               "  32784 &Statikk | Beregner statikk for en kontinuerlig bjelke\n";

} // namespace

TEST(StartedProgram, ShowsTheMenusKeysAndTreeMenuOfItsParts)
{
    const CProgramMenuReport report(VKALO_PROGRAM_FILE, {ID_BJ_STATICS_MODULE});
    ASSERT_TRUE(report.Ended()) << report.ExitCode() << "\n" << report.Text();

    const std::string about = "&Om QvStat...";
    const std::string keys = ReportedKeys("  F9 26080\n");
    EXPECT_EQ(report.Step("start"),
              ReportText("menu bar\n" + ReportedFileMenu(MenuBar::WithoutDocument) +
                         ReportedEditMenu(MenuBar::WithoutDocument) + ReportedViewMenu() + kModelMenu +
                         ReportedWindowMenu(MenuBar::WithoutDocument) + ReportedHelpMenu(about) + keys));
    const std::string sendMail = "  57612 Send som E&-mail... | Send dokumentet som vedlegg i en e-post\n";
    EXPECT_EQ(report.Step("command 32784"),
              ReportText("menu bar\n" + ReportedFileMenu(MenuBar::WithDocument, sendMail) +
                         ReportedEditMenu(MenuBar::WithDocument, ReportedNewRecordItems() + "  ---\n") +
                         ReportedViewMenu() + kModelMenu + ReportedDataMenu() + ReportedResultsMenu() +
                         ReportedWindowMenu(MenuBar::WithDocument) + ReportedHelpMenu(about) + keys +
                         ReportedStaticsTreeMenu()));
    EXPECT_EQ(report.Step("close with changes"), ReportText(ReportedClosePrompt("qvdok1")));
}
