/*
 * Builds menus as flat lists in which an item of depth 0 is a menu's title and the depth 1 items
 * after it are its entries, up to the next title. The Standard... functions return such lists by
 * value, so a program may cut them down with StandardItems, string them together with JoinMenus or
 * add its own items without affecting another caller. Labels, prompts and accelerator keys are
 * kept apart and meet only in the command id. A change to a command therefore has to be carried
 * through the menu function, kPrompts and StandardKeys.
 */
#include "framework/ui/StandardMenus.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvDrawView.h"
#include "platform/base/StandardIds.h"
#include "platform/window/WinMessages.h"

#include <algorithm>
#include <iterator>

namespace {

// Looked up by command id, so the order is free. An entry without "\n", such as that of
// ID_WINDOW_TILE_VERT, has a status text but no tool tip. ID_FILE_PRINT and ID_FILE_PRINT_DIRECT
// are separate commands with the same text, and the latter has no item in the menus below.
const StringTableEntry kPrompts[] = {
    // "&Fil".
    {ID_FILE_NEW, "Lag et nytt dokument\nNytt"},
    {ID_FILE_OPEN, "Åpne et dokument som finnes\nÅpne"},
    {ID_FILE_CLOSE, "Lukk dokumentet\nLukk"},
    {ID_FILE_SAVE, "Lagre dokumentet\nLagre"},
    {ID_FILE_SAVE_AS, "Lagre dokumentet under et nytt navn\nLagre som"},
    {ID_QV_DOCUMENT_INFO, "Vis opplysninger om dokumentet\nDokumentinformasjon"},
    {ID_QV_COMPANY_DATA, "Firmaets navn og adresse i utskriften\nFirmaopplysninger"},
    {ID_FILE_PAGE_SETUP, "Sideoppsett for utskrift\nUtskriftsformat"},
    {ID_QV_PRINT_CONTENTS, "Velg hva som skal skrives ut\nInnhold utskrift"},
    {ID_FILE_PRINT_PREVIEW, "Vis sidene slik de blir skrevet ut\nForhåndsvisning"},
    {ID_FILE_PRINT, "Skriv ut dokumentet\nSkriv ut"},
    {ID_FILE_PRINT_DIRECT, "Skriv ut dokumentet\nSkriv ut"},
    {ID_FILE_PRINT_SETUP, "Velg skriver\nVelg skriver"},
    {ID_APP_EXIT, "Avslutt programmet\nAvslutt"},
    // "&Rediger".
    {ID_EDIT_UNDO, "Angre siste handling\nAngre"},
    {ID_EDIT_REDO, "Gjør siste angrede handling på nytt\nGjenopprett"},
    {ID_EDIT_CUT, "Klipp ut utvalget og legg det på utklippstavlen\nKlipp ut"},
    {ID_EDIT_COPY, "Kopier utvalget og legg det på utklippstavlen\nKopier"},
    {ID_EDIT_PASTE, "Lim inn fra utklippstavlen\nLim inn"},
    {ID_QV_DELETE_LINE, "Slett markerte linjer eller objekter\nSlett"},
    {ID_QV_INSERT_LINE, "Sett inn en linje\nSett inn"},
    {ID_QV_EDIT_LIMITS, "Endre grensene for feltet\nEndre grenser"},
    // "V&is" and the drawings.
    {ID_VIEW_TOOLBAR, "Vis eller skjul verktøylinjen\nVerktøylinje"},
    {ID_VIEW_STATUS_BAR, "Vis eller skjul statuslinjen\nStatuslinje"},
    {ID_QV_HELP_PANE, "Vis eller skjul hjelpevinduet\nHjelpevindu"},
    {ID_QV_DRAW_CROSSHAIR, "Vis eller skjul trådkorset\nVis trådkors"},
    {ID_QV_DRAW_SHOW_GRID, "Vis eller skjul gridmønsteret\nVis grid"},
    {ID_QV_DRAW_SNAP, "Plasser elementer i grid-punkter\nBruk grid"},
    {ID_QV_DRAW_ZOOM_IN, "Forstørre tegningen\nZoom inn"},
    {ID_QV_DRAW_ZOOM_OUT, "Forminske tegningen\nZoom ut"},
    {ID_QV_DRAW_OPTIONS, "Endre gridmønster, yttergrenser og målestokk\nAlternativer"},
    {ID_QV_DRAW_COLOURS, "Endre fargene i grafikkbildet\nFarger"},
    // The calculation.
    {ID_QV_CALCULATE, "Beregn resultater\nBeregn resultater"},
    // "&Vindu"; tiling side by side has no item, only its status text.
    {ID_WINDOW_NEW, "Åpne et nytt vindu på dokumentet\nNytt vindu"},
    {ID_WINDOW_ARRANGE, "Ordne ikonene nederst i vinduet\nOrdne ikoner"},
    {ID_WINDOW_CASCADE, "Ordne vinduene overlappet\nOverlappet"},
    {ID_WINDOW_TILE_HORZ, "Ordne vinduene side ved side\nSide ved side"},
    {ID_WINDOW_TILE_VERT, "Ordne vinduer som ikke-overlappende fliser"},
    // "&Hjelp"; the help on how the program is used has no item.
    {ID_HELP_INDEX, "Innholdet i hjelpen\nHjelp"},
    {ID_CONTEXT_HELP, "Hjelp om det som klikkes på\nHjelp"},
    {ID_QV_HELP_SEARCH, "Søk etter hjelp om et emne\nSøk"},
    {ID_HELP_USING, "Hvordan hjelpen brukes\nBruke hjelp"},
    {ID_QV_HELP_USING, "Vis instruksjoner for hvordan programmet brukes"},
    {ID_QV_HELP_SUITE, "Oversikt over hjelpen til programmene i V-KALO\nV-KALO"},
    {ID_APP_ABOUT, "Programmets versjon\nOm"},
};

// Depth 1 keeps the line inside the menu whose title came last; at depth 0 StandardItems would
// take it for a title.
constexpr MenuTemplateItem kSeparator{1, MF_SEPARATOR, 0, nullptr};

} // namespace

const StringTableEntry* StandardCommandPrompts(std::size_t& count)
{
    // The table has static storage, so the pointer stays valid; count is output only and its old
    // value is ignored.
    count = std::size(kPrompts);
    return kPrompts;
}

MenuList StandardFileMenu(MenuBar bar, const MenuList& afterSaveAs)
{
    MenuList menu = {
        {0, MF_POPUP, 0, "&Fil"},
        {1, 0, ID_FILE_NEW, "&Ny\tCtrl+N"},
        {1, 0, ID_FILE_OPEN, "&Åpne...\tCtrl+O"},
        {1, 0, ID_FILE_CLOSE, "&Lukk"},
        {1, 0, ID_FILE_SAVE, "La&gre\tCtrl+S"},
        {1, 0, ID_FILE_SAVE_AS, "Lagre &som..."},
    };
    // The extra items must have depth 1, since one of depth 0 would start a new menu and take the
    // rest of "&Fil" with it. They need no separator at the end, as the block below begins with
    // one.
    menu.insert(menu.end(), afterSaveAs.begin(), afterSaveAs.end());
    const char* company = bar == MenuBar::WithDocument ? "&Firmaopplysninger..." : "&Firmaopplysninger";
    // ID_FILE_MRU_FILE1 is MFC's id for the first recent file; its item has a group of its own,
    // between the last two separators.
    menu.insert(menu.end(), {kSeparator,
                             {1, 0, ID_QV_DOCUMENT_INFO, "Doku&mentinformasjon..."},
                             {1, 0, ID_QV_COMPANY_DATA, company},
                             kSeparator,
                             {1, 0, ID_FILE_PAGE_SETUP, "U&tskriftsformat..."},
                             {1, 0, ID_QV_PRINT_CONTENTS, "&Innhold utskrift..."},
                             {1, 0, ID_FILE_PRINT_PREVIEW, "&Forhåndsvisning"},
                             {1, 0, ID_FILE_PRINT, "Skriv &ut...\tCtrl+P"},
                             {1, 0, ID_FILE_PRINT_SETUP, "&Velg skriver..."},
                             kSeparator,
                             {1, 0, ID_FILE_MRU_FILE1, "Siste fil"},
                             kSeparator,
                             {1, 0, ID_APP_EXIT, "&Avslutt"}});
    return menu;
}

MenuList StandardEditMenu(MenuBar bar, const MenuList& beforeLimits)
{
    // With a document the menu gains the redo item, a longer label for deleting and the caller's
    // items. Without one, beforeLimits is ignored even when it is filled.
    const bool document = bar == MenuBar::WithDocument;
    MenuList menu = {{0, MF_POPUP, 0, "&Rediger"}, {1, 0, ID_EDIT_UNDO, "&Angre\tCtrl+Z"}};
    if (document)
        menu.push_back({1, 0, ID_EDIT_REDO, "&Gjenopprett\tCtrl +Y"});
    menu.push_back(kSeparator);
    // Takes the default spelling, with the keys, so these labels agree with the other items of
    // this menu.
    const MenuList clipboard = StandardClipboardItems();
    menu.insert(menu.end(), clipboard.begin(), clipboard.end());
    // Ends in a separator, so the caller's items needn't start with one. They must end with one,
    // though, or their last group runs into the limits item.
    menu.insert(menu.end(), {kSeparator,
                             {1, 0, ID_QV_DELETE_LINE, document ? "Sl&ett linje\tAlt+Del" : "Sl&ett\tAlt+Del"},
                             {1, 0, ID_QV_INSERT_LINE, "Se&tt inn\tAlt+Ins"},
                             kSeparator});
    if (document)
        menu.insert(menu.end(), beforeLimits.begin(), beforeLimits.end());
    // The part of a label after the tab is display text and triggers nothing; the key itself comes
    // from StandardKeys, and the two must be changed together.
    menu.push_back({1, 0, ID_QV_EDIT_LIMITS, "&Endre grenser...\tCtrl+F1"});
    return menu;
}

MenuList StandardClipboardItems(ClipboardSpelling spelling)
{
    switch (spelling) {
    case ClipboardSpelling::WithoutKeys:
        return {{1, 0, ID_EDIT_CUT, "Klipp &ut"}, {1, 0, ID_EDIT_COPY, "&Kopier"}, {1, 0, ID_EDIT_PASTE, "&Lim inn"}};
    case ClipboardSpelling::PlainCut:
        return {{1, 0, ID_EDIT_CUT, "Klipp ut"}, {1, 0, ID_EDIT_COPY, "&Kopier"}, {1, 0, ID_EDIT_PASTE, "&Lim inn"}};
    case ClipboardSpelling::WithKeys:
        // Leaves the switch for the return below, which also serves a value outside the
        // enumeration.
        break;
    }
    return {{1, 0, ID_EDIT_CUT, "Klipp &ut\tCtrl+X"},
            {1, 0, ID_EDIT_COPY, "&Kopier\tCtrl+C"},
            {1, 0, ID_EDIT_PASTE, "&Lim inn\tCtrl+V"}};
}

// Takes no MenuBar, so the drawing items are listed whether or not a document is open.
MenuList StandardViewMenu()
{
    return {{0, MF_POPUP, 0, "V&is"},
            {1, 0, ID_VIEW_TOOLBAR, "&Verktøylinje"},
            {1, 0, ID_VIEW_STATUS_BAR, "&Statuslinje"},
            {1, 0, ID_QV_HELP_PANE, "&Hjelpevindu"},
            kSeparator,
            {1, 0, ID_QV_DRAW_OPTIONS, "&Alternativer..."},
            {1, 0, ID_QV_DRAW_COLOURS, "&Farger..."}};
}

MenuList StandardWindowMenu(MenuBar bar)
{
    MenuList menu = {{0, MF_POPUP, 0, "&Vindu"}};
    // A new window shows an open document, so the item is left out when there is none.
    if (bar == MenuBar::WithDocument)
        menu.push_back({1, 0, ID_WINDOW_NEW, "&Nytt vindu"});
    menu.insert(menu.end(), {{1, 0, ID_WINDOW_CASCADE, "&Overlappet"},
                             {1, 0, ID_WINDOW_TILE_HORZ, "&Side ved side"},
                             {1, 0, ID_WINDOW_ARRANGE, "Ordne &ikoner"}});
    return menu;
}

// The caller gives the whole label of the last item, with its mnemonic; it goes in as it stands.
MenuList StandardHelpMenu(const char* about)
{
    return {{0, MF_POPUP, 0, "&Hjelp"},
            {1, 0, ID_HELP_INDEX, "&Innhold"},
            {1, 0, ID_QV_HELP_SEARCH, "&Søk etter hjelp om..."},
            {1, 0, ID_HELP_USING, "&Hvordan bruke hjelp"},
            kSeparator,
            {1, 0, ID_QV_HELP_SUITE, "&V-KALO"},
            kSeparator,
            {1, 0, ID_APP_ABOUT, about}};
}

// Keeps the order of the menu, not that of commands, and skips ids the menu doesn't have. A
// separator is held back in gap until another item is kept, so none ends up first, last or
// doubled. Cutting the "&Rediger" menu to ID_EDIT_COPY and ID_QV_EDIT_LIMITS gives the title,
// copy, one separator and the limits, although two separators lie between those items in the full
// menu.
MenuList StandardItems(const MenuList& menu, std::initializer_list<UINT> commands)
{
    MenuList items;
    bool kept = false;
    bool gap = false;
    for (const MenuTemplateItem& item : menu) {
        if (item.depth == 0) {
            // A title is copied even if no item under it is kept. Both flags start afresh here, so
            // in a joined bar a separator pending from one menu can't turn up in the next.
            items.push_back(item);
            kept = gap = false;
        } else if (item.flags & MF_SEPARATOR) {
            // Stays false until the current menu has kept an item, which drops separators right
            // under the title. A second separator in a row just sets the flag again.
            gap = kept;
        } else if (std::find(commands.begin(), commands.end(), item.id) != commands.end()) {
            if (gap)
                items.push_back(kSeparator);
            items.push_back(item);
            kept = true;
            gap = false;
        }
    }
    return items;
}

// Plain appending is enough, because the title at the head of a menu marks where the one before it
// ends. Empty lists add nothing.
MenuList JoinMenus(std::initializer_list<MenuList> menus)
{
    MenuList bar;
    for (const MenuList& menu : menus)
        bar.insert(bar.end(), menu.begin(), menu.end());
    return bar;
}

std::vector<ACCEL> StandardKeys(std::initializer_list<ACCEL> own)
{
    // With FVIRTKEY the key is a virtual key code, and for letters that is the capital's code. A
    // small 'n' (0x6E) would mean the decimal key of the number pad.
    std::vector<ACCEL> keys = {
        {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},         {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
        {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},        {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
        {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},        {FVIRTKEY | FCONTROL, 'Y', ID_EDIT_REDO},
        {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},         {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
        {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},       {FVIRTKEY | FALT, VK_DELETE, ID_QV_DELETE_LINE},
        {FVIRTKEY | FALT, VK_INSERT, ID_QV_INSERT_LINE}, {FVIRTKEY | FCONTROL, VK_F1, ID_QV_EDIT_LIMITS},
    };
    // The program's keys are added, not merged: one that repeats a combination above doesn't
    // replace it, and both stay in the table.
    keys.insert(keys.end(), own.begin(), own.end());
    return keys;
}
