// The program's own executable, started as the desktop starts it: the menu
// bar without a document and with a document of each model, each item's
// prompt, the keys, the project tree's menu and the question when a
// document with changes is closed, as the running program shows them.
#include "platform/offscreen/ProgramMenuReport.h"
#include "programs/qvbeam/shell/BeamShellResources.h"
#include "statics/ui/StaticsUiResources.h"
#include "statics/ui/tests/ReportedStaticsMenus.h"

namespace {

// One line for each item as the report writes it: the command id, the item's text with its & key,
// and the prompt after the bar. The texts are compared whole, so a changed id, label, prompt or
// order fails the test.
const std::string kModelMenu = "&Modell\n"
                               "  32784 &Statikk | Beregner statikk for en kontinuerlig bjelke\n"
                               "  32785 Zavuda&bjelke | Dimensjonerer en kontinuerlig betongbjelke\n"
                               "  32786 Zavuda&dekke | Dimensjonerer et kontinuerlig betongdekke\n";
// Kept apart from the other menus because it is expected twice with a document open: among the new
// record items of the edit menu and in the project tree's menu.
const std::string kDrawnSection = "  32899 Nytt a&rmeringssnitt | Legg til et nytt armeringssnitt\n";
// Expected only once a document is open; the menu bar at the start goes from the model menu
// straight to the window menu.
const std::string kData = "  32807 Generelle &armeringsdata | Vis generelle armeringsdata\n"
                          "  32808 Strekkarmering &UK | Vis strekkarmeringen i underkant\n"
                          "  32809 Strekkarmering &OK | Vis strekkarmeringen i overkant\n"
                          "  32810 Armering &bøyler | Vis bøylearmeringen\n"
                          "  32813 S&nitt som kan tegnes | Vis snittene som kan tegnes\n"
                          "  32819 Min.arm. &hoved | Vis minimumsarmeringen i lengderetningen\n"
                          "  32820 Min.arm. &bøyler | Vis minimumsarmeringen for bøyler\n";
// Like the data menu, expected only with a document. The line of dashes is the separator that sets
// the bending list command apart from the views above it.
const std::string kResults = "  32816 Effektiv Fl&ensbredde | Vis de effektive flensbreddene\n"
                             "  32817 Nødvendig &armering | Vis nødvendig armering\n"
                             "  32821 Min.arm. &ikke oppfylt | Vis minimumskrav som ikke er oppfylt\n"
                             "  32822 Sammendrag &kapasitet I | Vis sammendraget av kapasitetskontrollen\n"
                             "  32823 Sammendrag ka&pasitet II | Vis sammendraget av kapasitetskontrollen per snitt\n"
                             "  32825 Kapasitetskontroll m&oment | Vis kapasitetskontrollen for moment\n"
                             "  32826 Kapasitetskontroll &skjær | Vis kapasitetskontrollen for skjærkraft\n"
                             "  32827 Kapasitetskontroll &riss | Vis kapasitetskontrollen for riss\n"
                             "  32831 Men&gder | Vis mengdene\n"
                             "  ---\n"
                             "  32798 Generer &Bøyeliste | Skriver armeringen til en bøyeliste (.vrl)\n";

} // namespace

TEST(StartedProgram, ShowsTheMenusKeysAndTreeMenuOfEachModel)
{
    // One run of the program serves the whole test. The ids listed here are the commands whose
    // steps are read back below, so a model added to one list must be added to the other.
    const CProgramMenuReport report(VKALO_PROGRAM_FILE, {ID_BJ_STATICS_MODULE, ID_QVB_MODEL_BEAM, ID_QVB_MODEL_SLAB});
    // A run that did not end stops the test here, with the exit code and the text so far as the
    // message, before single steps are compared.
    ASSERT_TRUE(report.Ended()) << report.ExitCode() << "\n" << report.Text();

    const std::string about = "&Om QvBeam...";
    // The same keys are expected with and without a document, so the text is built once and used
    // in both expectations.
    const std::string keys = ReportedKeys("  F9 26080\n");
    EXPECT_EQ(report.Step("start"),
              ReportText("menu bar\n" + ReportedFileMenu(MenuBar::WithoutDocument) +
                         ReportedEditMenu(MenuBar::WithoutDocument) + ReportedViewMenu() + kModelMenu +
                         ReportedWindowMenu(MenuBar::WithoutDocument) + ReportedHelpMenu(about) + keys));
    // A single text stands for all three models: the menus, keys and tree menu must not depend on
    // which model the document has. An item meant for one model alone would need an expectation of
    // its own.
    const std::string withDocument =
        ReportText("menu bar\n" + ReportedFileMenu(MenuBar::WithDocument) +
                   ReportedEditMenu(MenuBar::WithDocument, ReportedNewRecordItems(kDrawnSection) + "  ---\n") +
                   ReportedViewMenu() + kModelMenu + ReportedDataMenu(kData) + ReportedResultsMenu(kResults) +
                   ReportedWindowMenu(MenuBar::WithDocument) + ReportedHelpMenu(about) + keys +
                   ReportedStaticsTreeMenu(kDrawnSection));
    // The step's name is the word "command" followed by the id in decimal, so it must be built
    // from the same ids that were given to the report. The id is also printed on failure to tell
    // which model differs.
    for (const UINT model : {ID_BJ_STATICS_MODULE, ID_QVB_MODEL_BEAM, ID_QVB_MODEL_SLAB})
        EXPECT_EQ(report.Step("command " + std::to_string(model)), withDocument) << model;
    // Closing a changed document must bring up the question with the document's name in it, here
    // qvdok3.
    EXPECT_EQ(report.Step("close with changes"), ReportText(ReportedClosePrompt("qvdok3")));
}
