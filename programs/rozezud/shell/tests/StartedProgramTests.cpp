// The program's own executable, started as the desktop starts it: the menu
// bar with the frame corner it starts with, without a document and with a
// document of each kind, each item's prompt, the keys and the question when
// a document with changes is closed, as the running program shows them.
#include "platform/base/Cp1252.h"
#include "platform/base/StandardIds.h"
#include "platform/offscreen/ProgramMenuReport.h"
#include "programs/rozezud/ui/RozezudIds.h"

namespace {

// Menu 128, while no document is open.
const char kWithoutDocument[] = "menu bar\n"
                                "&Fil\n"
                                "  57600 &Ny\\tCtrl+N | Lag nytt dokument\n"
                                "  57601 &Åpne..\\tCtrl+O | Åpne eksisterende dokument\n"
                                "  ---\n"
                                "  57606 &Printer Oppsett... | Forandre printer og printer opsjoner\n"
                                "  ---\n"
                                "  57616 Siste fil\n"
                                "  ---\n"
                                "  57665 Avslutt | Avslutt programmet; spør om lagring av dokument\n"
                                "V&is\n"
                                "  59392 &Verktøylinje | Vis eller skjul verktøylinjen\n"
                                "  59393 &Statuslinje | Vis eller skjul statuslinjen\n"
                                "&Hjelp\n"
                                "  57664 &Om konsoll... | Vis informasjon om programmet og versjonen\n";
// Menu 129, while a document is active.
const char kWithDocument[] = "menu bar\n"
                             "&Fil\n"
                             "  57600 &Ny\\tCtrl+N | Lag nytt dokument\n"
                             "  57601 &Åpne...\\tCtrl+O | Åpne eksisterende dokument\n"
                             "  32824 P&rosjekt | Prosjekt\n"
                             "  57602 &Lukk | Lukk aktivt dokument\n"
                             "  57603 La&gre\\tCtrl+S | Lagre aktivt dokument\n"
                             "  57604 Lagre &Som... | Lagre aktivt dokument med nytt navn\n"
                             "  ---\n"
                             "  57609 &Forhåndsvisning | Vis hele sider\n"
                             "  57607 Skriv &ut...\\tCtrl+P | Skriv ut aktivt dokument\n"
                             "  57606 &Printer Oppsett... | Forandre printer og printer opsjoner\n"
                             "  ---\n"
                             "  57616 Siste fil\n"
                             "  ---\n"
                             "  57665 &Avslutt | Avslutt programmet; spør om lagring av dokument\n"
                             "&Rediger\n"
                             "  57635 Klipp &ut\\tCtrl+X | Klipp\n"
                             "  57634 &Kopier\\tCtrl+C | Kopier til klippbord\n"
                             "  57637 &Lim inn\\tCtrl+V | Lim inn\n"
                             "V&is\n"
                             "  32822 Verktøylinjer ... | Verktøylinjer\n"
                             "  59393 &Statuslinje | Vis eller skjul statuslinjen\n"
                             "&Tabell\n"
                             "  32796 &Geometri | Tabell: Geometri\n"
                             "  32788 &Materiale | Tabell: Materiale\n"
                             "  32789 &Belastning | Tabell: Belastning\n"
                             "  32797 &Armering | Tabell: Armering\n"
                             "  32792 B&etong | Tabell: Betong\n"
                             "  ---\n"
                             "  32793 &Rapport | Tabell: Rapport\n"
                             "&Plot\n"
                             "  32781 &Geometri | Plot: Geometri\n"
                             "  32799 &Belastning | Plot: Belastning\n"
                             "  32795 &Armering | Plot: Armering\n"
                             "  32798 &Spenningsfelt | Plot: Spenningsfelt\n"
                             "  ---\n"
                             "  32780 &Vis alt | Vis alt\n"
                             "  32778 Zoom &Inn | Zoom Inn\n"
                             "  32774 Zoom &Ut | Zoom Ut\n"
                             "  32775 F&lytt | Flytt\n"
                             "  32776 Zoom &Område | Zoom Område\n"
                             "  32777 &Marker Område | Marker Område\n"
                             "  ---\n"
                             "  32826 &Forhåndsvisning | Plot: Forhåndsvisning\n"
                             "  32825 Skriv &ut | Plot: Skriv ut\n"
                             "&Beregn\n"
                             "  32787 Utfør &Beregning | Utfør Beregning\n"
                             "&Vindu\n"
                             "  57650 &Overlappede | Overlappede vinduer\n"
                             "  57651 Ordne &Horisontalt | Ordne vinduer horisontalt\n"
                             "  57652 Ordne &Vertikalt | Ordne vinduer vertikalt \n"
                             "&Hjelp\n"
                             "  32804 &Teori | Teori\n"
                             "  57664 &Om Design... | Vis informasjon om programmet og versjonen\n";
// Table 128, with a document and without.
const char kKeys[] = "keys\n"
                     "  Ctrl+N 57600\n"
                     "  Ctrl+O 57601\n"
                     "  Ctrl+S 57603\n"
                     "  Ctrl+P 57607\n"
                     "  Ctrl+Z 57643\n"
                     "  Ctrl+X 57635\n"
                     "  Ctrl+C 57634\n"
                     "  Ctrl+V 57637\n"
                     "  Alt+Backspace 57643\n"
                     "  Shift+Del 57635\n"
                     "  Ctrl+Ins 57634\n"
                     "  Shift+Ins 57637\n"
                     "  F6 57680\n"
                     "  Shift+F6 57681\n";

// Turns an expected text into the form the report is compared in. The argument is read as
// Windows-1252, one byte for each letter, so "Å" goes in as the byte C5 and comes out as the two
// UTF-8 bytes C3 85. A literal that was already UTF-8 would be converted twice, and its Norwegian
// letters would no longer match.
std::string Reported(const std::string& text)
{
    return Cp1252ToUtf8(text);
}

} // namespace

// Runs the executable once and compares each step's report as one whole string, so a changed
// caption, prompt, id, separator or key fails the step it appears in. Spaces count too, such as
// the one that ends the prompt of 57652. The tab before a shortcut is expected as a backslash and
// a t, which is why the literals double the backslash. A step's menu bar comes first and its keys
// follow, so the two constants have to be joined in that order.
TEST(StartedProgram, ShowsTheMenusAndKeysOfItsPartsWithAndWithoutADocument)
{
    // The commands are carried out in this order within the same run, and each step starts from
    // what the one before it left open. The steps are looked up by the command's number, so
    // ID_FILE_CLOSE is found as "command 57602". A change to the list or to an id has to be
    // followed in the step names below.
    const CProgramMenuReport report(VKALO_PROGRAM_FILE, {ID_FILE_CLOSE, ID_NEW_CORBEL, ID_NEW_FRAME_CORNER});
    // A run that did not end has no complete set of steps, so the test stops here and shows the
    // exit code and the text so far, ahead of a row of failed comparisons.
    ASSERT_TRUE(report.Ended()) << report.ExitCode() << "\n" << report.Text();

    // It starts with a new frame corner.
    EXPECT_EQ(report.Step("start"), Reported(std::string(kWithDocument) + kKeys));
    // Closing the only document brings back the short menu bar. The keys stay the same, so Ctrl+S
    // is still listed although this menu has no item 57603. No box is expected in this step, since
    // the first document has no changes yet.
    EXPECT_EQ(report.Step("command 57602"), Reported(std::string(kWithoutDocument) + kKeys));
    // A corbel brings the long menu bar back, the same one a frame corner has.
    EXPECT_EQ(report.Step("command 32783"), Reported(std::string(kWithDocument) + kKeys));
    // The corbel is still open here, so this step has two documents and the new frame corner is
    // the active one.
    EXPECT_EQ(report.Step("command 32784"), Reported(std::string(kWithDocument) + kKeys));
    // The question names the frame corner made last. It has number 2 although the first one is
    // closed, because a number is not used again and the corbel in between is counted separately.
    // The expected text holds this one box and nothing else, so a second question, or a menu bar
    // reported in this step, would fail it.
    EXPECT_EQ(report.Step("close with changes"),
              Reported("box: Lagre endringer i Rammeknute beregning 2? [Ja Nei Avbryt]\n"));
}
