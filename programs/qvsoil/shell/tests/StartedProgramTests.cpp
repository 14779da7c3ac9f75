// The program's own executable, started as the desktop starts it: the menu
// bar without a document and with a document of each model, each item's
// prompt, the keys, the project tree's menu and the question when a
// document with changes is closed, as the running program shows them.
#include "framework/ui/tests/ReportedStandardMenus.h"
#include "platform/offscreen/ProgramMenuReport.h"
#include "programs/qvsoil/ui/SoilShellIds.h"

#include <iterator>

namespace {

// A heading has no indent; an item has two spaces, its command id, its text and, after the bar,
// its prompt. So 32794 is the item "&Støttemur" with the prompt "Nytt dokument med støttemur".
// Order, ampersands and the line ends are part of the expected text.
const std::string kModelMenu = "&Modell\n"
                               "  32794 &Støttemur | Nytt dokument med støttemur\n"
                               "  32795 &Rektangulært fundament | Nytt dokument med rektangulært fundament\n"
                               "  32796 &Stripefundament | Nytt dokument med stripefundament\n";
// Stands in both expected menu bars: straight after kModelMenu without a document, after
// kDataMenus with one.
const std::string kViewMenu = "V&is\n"
                              "  26020 &Hjelpvindu | Vis eller skjul hjelpevinduet\n"
                              "  26074 &Farger... | Endre fargene i grafikkbildet\n";
// Three menus in one text, as they are expected together and only with a document open. The
// doubled backslash before F9 gives a backslash and a "t" in the text, not a tab character.
const std::string kDataMenus = "&Data\n"
                               "  32771 &Materialdata | Vis materialdata\n"
                               "  32797 &Geometri  | Vis geometrien\n"
                               "  32802 Materialdata for &jord | Vis materialdata for jord\n"
                               "  32798 Generelle &armeringsdata | Vis generelle armeringsdata\n"
                               "  32821 &Strekkarmering tvers såle | Vis strekkarmering tvers sålen\n"
                               "  32822 &Strekkarmering langs såle | Vis strekkarmering langs sålen\n"
                               "  32800 S&øyle/mur-armering | Vis søyle- eller murarmering\n"
                               "  ---\n"
                               "  32776 &Lasttilfeller | Vis lasttilfellene\n"
                               "  32801 &Kombinasjoner | Vis kombinasjonene\n"
                               "&Beregning\n"
                               "  26080 B&eregning...\\tF9 | Beregn resultater\n"
                               "R&esultater\n"
                               "  32803 &Minimumsarmering | Vis minimumsarmeringen\n"
                               "  32804 &Stabilitet | Vis stabiliteten\n"
                               "  32827 Grunnbr&udd | Vis grunnbruddskontrollen\n"
                               "  32805 &Kapasitetsutnyttelse | Vis kapasitetsutnyttelsen\n"
                               "  32828 &Risskontroll | Vis risskontrollen\n"
                               "  32809 Utnyttelse for s&øyle | Vis utnyttelsen for søylen\n"
                               "  32806 &Gjennomlokking | Vis gjennomlokkingen\n";
// Expected last in the step of a model command, after the keys; the start step has no tree menu.
const std::string kTreeMenu = "tree menu\n"
                              "  57635 Klipp &ut | Klipp ut utvalget og legg det på utklippstavlen\n"
                              "  57634 &Kopier | Kopier utvalget og legg det på utklippstavlen\n"
                              "  57637 &Lim inn | Lim inn fra utklippstavlen\n"
                              "  ---\n"
                              "  32811 &Nytt lastilfelle | Lag et nytt lasttilfelle\n"
                              "  32812 Ny ko&mbinasjon | Lag en ny kombinasjon\n"
                              "  32813 &Slett last/komb | Slett lasttilfellet eller kombinasjonen\n";
// The strip model stands last, and the closing prompt expected at the end of the test names
// "Stripefundament".
const UINT kModels[] = {ID_QVSOIL_MODEL_WALL, ID_QVSOIL_MODEL_FOOTING, ID_QVSOIL_MODEL_STRIP};

} // namespace

// Runs the program once and compares its report step by step with texts put together from the
// constants above and the shared standard menus.
TEST(StartedProgram, ShowsTheMenusKeysAndTreeMenuOfEachModel)
{
    // The steps are looked up by name afterwards: "start", "command " followed by a model's id,
    // and "close with changes".
    const CProgramMenuReport report(VKALO_PROGRAM_FILE, {std::begin(kModels), std::end(kModels)});
    // Stops the test here if the run did not end, with the exit code and the whole report in the
    // message, since the step comparisons would then say little.
    ASSERT_TRUE(report.Ended()) << report.ExitCode() << "\n" << report.Text();

    const std::string about = "&Om Qvsoil...";
    // F9 carries 26080, the id of the "B&eregning" item in kDataMenus. The key is expected in the
    // start step too, where that menu is absent.
    const std::string keys = ReportedKeys("  F9 26080\n");
    EXPECT_EQ(report.Step("start"),
              ReportText("menu bar\n" + ReportedFileMenu(MenuBar::WithoutDocument) +
                         ReportedEditMenu(MenuBar::WithoutDocument) + kModelMenu + kViewMenu +
                         ReportedWindowMenu(MenuBar::WithoutDocument) + ReportedHelpMenu(about) + keys));
    // One text serves all the models, so the test also holds that the menus do not differ between
    // them.
    const std::string withDocument =
        ReportText("menu bar\n" + ReportedFileMenu(MenuBar::WithDocument) + ReportedEditMenu(MenuBar::WithDocument) +
                   kModelMenu + kDataMenus + kViewMenu + ReportedWindowMenu(MenuBar::WithDocument) +
                   ReportedHelpMenu(about) + keys + kTreeMenu);
    // The step's name holds the id in decimal, and a failure prints the same id to tell which
    // model differs.
    for (const UINT model : kModels)
        EXPECT_EQ(report.Step("command " + std::to_string(model)), withDocument) << model;
    EXPECT_EQ(report.Step("close with changes"), ReportText(ReportedClosePrompt("Stripefundament")));
}
