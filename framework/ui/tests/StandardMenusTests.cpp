// The menus the framework programs share and the prompts of their
// commands: one prompt an id, a prompt for every command of the shared
// menus, the quoted texts as they stand, and the two menu bars as they
// differ.
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/StandardMenus.h"
#include "platform/base/CString.h"
#include "platform/base/StandardIds.h"
#include "platform/window/WinMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// Searches the table that StandardCommandPrompts hands out from the start on each call and returns
// the text of the first entry with the id. Null means no entry has it, which callers must rule out
// before they build a std::string from the result.
const char* SharedPrompt(UINT id)
{
    std::size_t count = 0;
    const StringTableEntry* prompts = StandardCommandPrompts(count);
    const StringTableEntry* end = prompts + count;
    const StringTableEntry* found =
        std::find_if(prompts, end, [id](const StringTableEntry& entry) { return entry.id == id; });
    // A search without a hit gives end, one past the last entry, which must not be read.
    return found == end ? nullptr : found->text;
}

// Flattens a menu to its captions in order, so that one comparison covers wording, order and gaps
// at once. Depth, flags and ids are dropped: an item with the right text and the wrong id looks
// the same here, and a test that cares about ids has to check them itself.
std::vector<std::string> Texts(const MenuList& menu)
{
    std::vector<std::string> texts;
    // An item without a text, as a separator is, becomes "-", so the gaps show in the expected
    // lists and no std::string is built from null.
    for (const MenuTemplateItem& item : menu)
        texts.push_back(item.text ? item.text : "-");
    return texts;
}

} // namespace

// Checks the prompt table by itself first (no id twice, no empty text), then against the menus,
// and last against the string table that LoadStringText reads.
TEST(StandardMenus, EveryCommandOfTheSharedMenusHasOnePrompt)
{
    std::size_t count = 0;
    const StringTableEntry* prompts = StandardCommandPrompts(count);
    std::set<UINT> ids;
    for (std::size_t i = 0; i < count; ++i) {
        // insert gives false in second when the id is in the set already, so the second entry of a
        // pair is the one reported, and the loop goes on to find others.
        EXPECT_TRUE(ids.insert(prompts[i].id).second) << prompts[i].id;
        EXPECT_NE(std::string(prompts[i].text), "") << prompts[i].id;
    }
    // The bars with a document are joined because they hold commands the others lack, such as
    // "&Gjenopprett" and "&Nytt vindu". The text for the help menu's last item is only a caption
    // and plays no part in the check.
    const MenuList menus = JoinMenus(
        {StandardFileMenu(MenuBar::WithDocument), StandardEditMenu(MenuBar::WithDocument), StandardViewMenu(),
         StandardWindowMenu(MenuBar::WithDocument), StandardHelpMenu("&Om QvTest...")});
    // Menu titles stand at depth 0 and separators have id 0; neither is a command, so neither
    // needs a prompt.
    for (const MenuTemplateItem& item : menus) {
        // The recent files show their own texts.
        if (item.depth == 0 || item.id == 0 || item.id == ID_FILE_MRU_FILE1)
            continue;
        EXPECT_NE(SharedPrompt(item.id), nullptr) << item.text;
    }
    // Registered with the texts of the framework's windows, they are the
    // texts the string table gives.
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_EQ(LoadStringText(prompts[i].id), prompts[i].text) << prompts[i].id;
}

// By the MFC convention the part before the line break is the status bar's text and the part after
// it the tool tip. Two of the quoted prompts, ID_WINDOW_TILE_VERT and ID_QV_HELP_USING, have no
// second part.
TEST(StandardMenus, TheQuotedPromptsAsTheyStand)
{
    const struct {
        UINT id;
        const char* prompt;
    } cases[] = {
        {ID_EDIT_CUT, "Klipp ut utvalget og legg det på utklippstavlen\nKlipp ut"},
        {ID_WINDOW_TILE_VERT, "Ordne vinduer som ikke-overlappende fliser"},
        {ID_QV_HELP_USING, "Vis instruksjoner for hvordan programmet brukes"},
        {ID_QV_PRINT_CONTENTS, "Velg hva som skal skrives ut\nInnhold utskrift"},
        {ID_QV_CALCULATE, "Beregn resultater\nBeregn resultater"},
        {ID_QV_DRAW_CROSSHAIR, "Vis eller skjul trådkorset\nVis trådkors"},
        {ID_QV_DRAW_SHOW_GRID, "Vis eller skjul gridmønsteret\nVis grid"},
        {ID_QV_DRAW_SNAP, "Plasser elementer i grid-punkter\nBruk grid"},
        {ID_QV_DRAW_ZOOM_IN, "Forstørre tegningen\nZoom inn"},
        {ID_QV_DRAW_ZOOM_OUT, "Forminske tegningen\nZoom ut"},
        {ID_QV_DRAW_OPTIONS, "Endre gridmønster, yttergrenser og målestokk\nAlternativer"},
        {ID_QV_DRAW_COLOURS, "Endre fargene i grafikkbildet\nFarger"},
    };
    for (const auto& c : cases) {
        // ASSERT leaves the test here if the prompt is missing, as the next line would otherwise
        // build a std::string from null.
        ASSERT_NE(SharedPrompt(c.id), nullptr) << c.id;
        EXPECT_EQ(std::string(SharedPrompt(c.id)), c.prompt) << c.id;
    }
}

TEST(StandardMenus, TheBarWithADocumentAddsItsCommands)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(Texts(StandardFileMenu(MenuBar::WithoutDocument)),
              (Lines{"&Fil", "&Ny\tCtrl+N", "&Åpne...\tCtrl+O", "&Lukk", "La&gre\tCtrl+S", "Lagre &som...", "-",
                      "Doku&mentinformasjon...", "&Firmaopplysninger", "-", "U&tskriftsformat...",
                      "&Innhold utskrift...", "&Forhåndsvisning", "Skriv &ut...\tCtrl+P", "&Velg skriver...", "-",
                      "Siste fil", "-", "&Avslutt"}));
    // The program's items after "Lagre &som...".
    const MenuList file = StandardFileMenu(MenuBar::WithDocument, {{1, 0, 57612, "Send som E&-mail..."}});
    // Counted from the title at 0, "Lagre &som..." is at 5, so the program's item lands at 6. The
    // separator and "Doku&mentinformasjon..." follow at 7 and 8, which puts the company item at 9.
    EXPECT_EQ(std::string(file[6].text), "Send som E&-mail...");
    // This bar's caption ends in dots; the bar without a document, above, has the same caption
    // without them.
    EXPECT_EQ(std::string(file[9].text), "&Firmaopplysninger...");

    // The program's item is passed in here too, but this bar leaves it out: "Nytt &tverrsnitt" is
    // not among the expected lines.
    EXPECT_EQ(Texts(StandardEditMenu(MenuBar::WithoutDocument, {{1, 0, 32793, "Nytt &tverrsnitt"}})),
              (Lines{"&Rediger", "&Angre\tCtrl+Z", "-", "Klipp &ut\tCtrl+X", "&Kopier\tCtrl+C", "&Lim inn\tCtrl+V",
                      "-", "Sl&ett\tAlt+Del", "Se&tt inn\tAlt+Ins", "-", "&Endre grenser...\tCtrl+F1"}));
    // The program's items go in just before "&Endre grenser...". The shared menu adds no gap after
    // them, so the program passes its own separator as the last extra item.
    EXPECT_EQ(Texts(StandardEditMenu(MenuBar::WithDocument, {{1, 0, 32793, "Nytt &tverrsnitt"}, {1, MF_SEPARATOR, 0, nullptr}})),
              (Lines{"&Rediger", "&Angre\tCtrl+Z", "&Gjenopprett\tCtrl +Y", "-", "Klipp &ut\tCtrl+X",
                      "&Kopier\tCtrl+C", "&Lim inn\tCtrl+V", "-", "Sl&ett linje\tAlt+Del", "Se&tt inn\tAlt+Ins", "-",
                      "Nytt &tverrsnitt", "-", "&Endre grenser...\tCtrl+F1"}));
    EXPECT_EQ(Texts(StandardWindowMenu(MenuBar::WithoutDocument)),
              (Lines{"&Vindu", "&Overlappet", "&Side ved side", "Ordne &ikoner"}));
    EXPECT_EQ(Texts(StandardWindowMenu(MenuBar::WithDocument)),
              (Lines{"&Vindu", "&Nytt vindu", "&Overlappet", "&Side ved side", "Ordne &ikoner"}));
    // The caller's caption comes last, after a separator of its own.
    EXPECT_EQ(Texts(StandardHelpMenu("&Om QvTest...")),
              (Lines{"&Hjelp", "&Innhold", "&Søk etter hjelp om...", "&Hvordan bruke hjelp", "-", "&V-KALO", "-",
                      "&Om QvTest..."}));
    // Every key of the shared commands, then the program's own.
    const std::vector<ACCEL> keys = StandardKeys({{FVIRTKEY, VK_F9, ID_QV_CALCULATE}});
    // Twelve shared keys at 0 to 11 and the one passed in at 12 make 13. The size is asserted
    // because keys[11] below would otherwise read past a shorter vector.
    ASSERT_EQ(keys.size(), 13u);
    EXPECT_EQ(keys.back().cmd, ID_QV_CALCULATE);
    // The last shared key, right before the program's own.
    EXPECT_EQ(keys[11].cmd, ID_QV_EDIT_LIMITS);
}

// Cut, copy and paste as the context menus spell them: as "&Rediger" does,
// without the keys (qvsoil's tree), and without cut's mnemonic as well
// (qvpunch's tree); the same commands in the same order every time.
TEST(StandardMenus, TheClipboardItemsInEachSpellingTheProgramsShow)
{
    using Lines = std::vector<std::string>;
    const struct {
        ClipboardSpelling spelling;
        Lines texts;
    } cases[] = {
        {ClipboardSpelling::WithKeys, {"Klipp &ut\tCtrl+X", "&Kopier\tCtrl+C", "&Lim inn\tCtrl+V"}},
        {ClipboardSpelling::WithoutKeys, {"Klipp &ut", "&Kopier", "&Lim inn"}},
        {ClipboardSpelling::PlainCut, {"Klipp ut", "&Kopier", "&Lim inn"}},
    };
    for (const auto& c : cases) {
        const MenuList items = StandardClipboardItems(c.spelling);
        EXPECT_EQ(Texts(items), c.texts);
        // Asserted, so that a shorter list ends the test instead of being indexed past its end.
        ASSERT_EQ(items.size(), 3u);
        // Texts leaves the ids out, so they are compared one by one; a caption on the wrong
        // command would pass the check above.
        EXPECT_EQ(items[0].id, static_cast<UINT>(ID_EDIT_CUT));
        EXPECT_EQ(items[1].id, static_cast<UINT>(ID_EDIT_COPY));
        EXPECT_EQ(items[2].id, static_cast<UINT>(ID_EDIT_PASTE));
    }
    // Called without a spelling, the items come with their keys, as in the first case.
    EXPECT_EQ(Texts(StandardClipboardItems()), cases[0].texts);
}

// A shared menu cut down to some of its commands keeps its title, their
// texts and order, and one separator between two groups that keep items:
// none first, last or twice.
TEST(StandardMenus, AMenuCutDownKeepsItsTitleItsItemsAndTheGapsBetweenThem)
{
    using Lines = std::vector<std::string>;
    // The braces of each row make the backing array of its commands list live as long as cases
    // does. A copy of a row would still point into that same array, so it must not outlive cases.
    const struct {
        const char* what;
        MenuList menu;
        std::initializer_list<UINT> commands;
        Lines texts;
    } cases[] = {
        {"a start without a document", StandardFileMenu(MenuBar::WithoutDocument),
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_MRU_FILE1, ID_APP_EXIT},
         {"&Fil", "&Ny\tCtrl+N", "&Åpne...\tCtrl+O", "-", "Siste fil", "-", "&Avslutt"}},
        {"gaps of dropped groups kept once", StandardFileMenu(MenuBar::WithDocument),
         {ID_FILE_SAVE_AS, ID_QV_PRINT_CONTENTS, ID_APP_EXIT},
         {"&Fil", "Lagre &som...", "-", "&Innhold utskrift...", "-", "&Avslutt"}},
        {"no gap first or last", StandardEditMenu(MenuBar::WithDocument), {ID_EDIT_UNDO, ID_EDIT_REDO},
         {"&Rediger", "&Angre\tCtrl+Z", "&Gjenopprett\tCtrl +Y"}},
        {"an item after the last gap", StandardEditMenu(MenuBar::WithDocument), {ID_EDIT_COPY, ID_QV_EDIT_LIMITS},
         {"&Rediger", "&Kopier\tCtrl+C", "-", "&Endre grenser...\tCtrl+F1"}},
        {"the order of the menu, not of the list", StandardWindowMenu(MenuBar::WithDocument),
         {ID_WINDOW_TILE_HORZ, ID_WINDOW_CASCADE},
         {"&Vindu", "&Overlappet", "&Side ved side"}},
        {"the title alone", StandardHelpMenu("&Om QvTest..."), {}, {"&Hjelp"}},
    };
    // In the second case the groups of "Doku&mentinformasjon..." and "Siste fil" are dropped
    // whole. The separators on both sides of each then meet, and only one of the two may stay:
    // "Lagre &som...", "-", "&Innhold utskrift...", "-", "&Avslutt".
    for (const auto& c : cases)
        EXPECT_EQ(Texts(StandardItems(c.menu, c.commands)), c.texts) << c.what;
}
