// rozezud's texts, menus and keys.
#include "programs/rozezud/ui/RozezudResources.h"

#include "programs/rozezud/ui/RozezudIcon.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinMessages.h"

namespace {

// Command texts have two parts split by a newline: the long one for the status bar, then the short
// one for the tool tip. The entry of IDR_ROZEZUD_TYPE follows the MFC document template string,
// whose seven parts are known by position alone: window title (empty here), document name, name
// for File New, filter text, extension, registry id and registry name. Its leading newline
// therefore has to stay, or each part would move up one place and the extension would be read as
// the registry id's neighbour.
const StringTableEntry kStrings[] = {
    {AFX_IDS_APP_TITLE, "Design"},
    {IDR_MAINFRAME, "V-KALO Design"},
    {IDR_ROZEZUD_TYPE, "\nKonsol\nKonsol\nV-KALO Design filer (*vrz)\n.vrz\nRozezud.Document\nKonsol Document"},
    {AFX_IDS_IDLEMESSAGE, "Klar"},
    {IDS_TOOLBAR_BUTTONS, "Verktøy knapper"},
    {IDS_CUSTOMIZE, "Rediger"},
    {ID_FILE_NEW, "Lag nytt dokument\nNy"},
    {ID_FILE_OPEN, "Åpne eksisterende dokument\nÅpne"},
    {ID_FILE_CLOSE, "Lukk aktivt dokument\nLukk"},
    {ID_FILE_SAVE, "Lagre aktivt dokument\nLagre"},
    {ID_FILE_SAVE_AS, "Lagre aktivt dokument med nytt navn\nLagre Som"},
    {ID_FILE_PRINT_SETUP, "Forandre printer og printer opsjoner\nPrinter Oppsett"},
    {ID_FILE_PRINT, "Skriv ut aktivt dokument\nSkriv ut"},
    {ID_FILE_PRINT_PREVIEW, "Vis hele sider\nForhåndsvisning"},
    {ID_EDIT_COPY, "Kopier til klippbord\nKopier"},
    {ID_EDIT_CUT, "Klipp\nKlipp"},
    {ID_EDIT_PASTE, "Lim inn\nLim inn"},
    {ID_WINDOW_CASCADE, "Overlappede vinduer\nOverlappede vinduer"},
    {ID_WINDOW_TILE_HORZ, "Ordne vinduer horisontalt\nOrdne vinduer horisontalt"},
    {ID_WINDOW_TILE_VERT, "Ordne vinduer vertikalt \nOrdne vinduer vertikalt"},
    {ID_APP_EXIT, "Avslutt programmet; spør om lagring av dokument\nAvslutt"},
    {ID_APP_ABOUT, "Vis informasjon om programmet og versjonen\nOm"},
    {ID_VIEW_TOOLBAR, "Vis eller skjul verktøylinjen\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Vis eller skjul statuslinjen"},
    // The program's own commands: the text of the menu item, with its menu
    // where two menus have an item of that name.
    {ID_NEW_CORBEL, "Ny konsoll\nNy konsoll"},
    {ID_NEW_FRAME_CORNER, "Ny rammeknute\nNy rammeknute"},
    {ID_CALCULATE, "Utfør Beregning\nUtfør Beregning"},
    {ID_PROJECT, "Prosjekt\nProsjekt"},
    {ID_CUSTOMIZE_TOOLBARS, "Verktøylinjer\nVerktøylinjer"},
    {ID_HELP_THEORY, "Teori\nTeori"},
    {ID_TABLE_GEOMETRY, "Tabell: Geometri\nTabell: Geometri"},
    {ID_TABLE_MATERIAL, "Tabell: Materiale\nTabell: Materiale"},
    {ID_TABLE_LOADS, "Tabell: Belastning\nTabell: Belastning"},
    {ID_TABLE_REINFORCEMENT, "Tabell: Armering\nTabell: Armering"},
    {ID_TABLE_CONCRETE, "Tabell: Betong\nTabell: Betong"},
    {ID_TABLE_REPORT, "Tabell: Rapport\nTabell: Rapport"},
    {ID_PLOT_GEOMETRY, "Plot: Geometri\nPlot: Geometri"},
    {ID_PLOT_LOADS, "Plot: Belastning\nPlot: Belastning"},
    {ID_PLOT_REINFORCEMENT, "Plot: Armering\nPlot: Armering"},
    {ID_PLOT_STRESS_FIELD, "Plot: Spenningsfelt\nPlot: Spenningsfelt"},
    {ID_PLOT_SHOW_ALL, "Vis alt\nVis alt"},
    {ID_PLOT_ZOOM_IN, "Zoom Inn\nZoom Inn"},
    {ID_PLOT_ZOOM_OUT, "Zoom Ut\nZoom Ut"},
    {ID_PLOT_PAN, "Flytt\nFlytt"},
    {ID_PLOT_ZOOM_AREA, "Zoom Område\nZoom Område"},
    {ID_PLOT_MARK_AREA, "Marker Område\nMarker Område"},
    {ID_PLOT_PREVIEW, "Plot: Forhåndsvisning\nPlot: Forhåndsvisning"},
    {ID_PLOT_PRINT, "Plot: Skriv ut\nPlot: Skriv ut"},
};

// Menu 128: while no document is open.
const MenuTemplateItem kMainMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny\tCtrl+N"},
    {1, 0, ID_FILE_OPEN, "&Åpne..\tCtrl+O"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_FILE_PRINT_SETUP, "&Printer Oppsett..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, MF_GRAYED, ID_FILE_MRU_FILE1, "Siste fil"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_APP_EXIT, "Avslutt"},
    {0, MF_POPUP, 0, "V&is"},
    {1, 0, ID_VIEW_TOOLBAR, "&Verktøylinje"},
    {1, 0, ID_VIEW_STATUS_BAR, "&Statuslinje"},
    {0, MF_POPUP, 0, "&Hjelp"},
    {1, 0, ID_APP_ABOUT, "&Om konsoll..."},
};

// Menu 129: while a document is active.
const MenuTemplateItem kDocumentMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny\tCtrl+N"},
    {1, 0, ID_FILE_OPEN, "&Åpne...\tCtrl+O"},
    {1, 0, ID_PROJECT, "P&rosjekt"},
    {1, 0, ID_FILE_CLOSE, "&Lukk"},
    {1, 0, ID_FILE_SAVE, "La&gre\tCtrl+S"},
    {1, 0, ID_FILE_SAVE_AS, "Lagre &Som..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_FILE_PRINT_PREVIEW, "&Forhåndsvisning"},
    {1, 0, ID_FILE_PRINT, "Skriv &ut...\tCtrl+P"},
    {1, 0, ID_FILE_PRINT_SETUP, "&Printer Oppsett..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, MF_GRAYED, ID_FILE_MRU_FILE1, "Siste fil"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_APP_EXIT, "&Avslutt"},
    {0, MF_POPUP, 0, "&Rediger"},
    {1, 0, ID_EDIT_CUT, "Klipp &ut\tCtrl+X"},
    {1, 0, ID_EDIT_COPY, "&Kopier\tCtrl+C"},
    {1, 0, ID_EDIT_PASTE, "&Lim inn\tCtrl+V"},
    {0, MF_POPUP, 0, "V&is"},
    {1, 0, ID_CUSTOMIZE_TOOLBARS, "Verktøylinjer ..."},
    {1, 0, ID_VIEW_STATUS_BAR, "&Statuslinje"},
    {0, MF_POPUP, 0, "&Tabell"},
    {1, 0, ID_TABLE_GEOMETRY, "&Geometri"},
    {1, 0, ID_TABLE_MATERIAL, "&Materiale"},
    {1, 0, ID_TABLE_LOADS, "&Belastning"},
    {1, 0, ID_TABLE_REINFORCEMENT, "&Armering"},
    {1, 0, ID_TABLE_CONCRETE, "B&etong"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_TABLE_REPORT, "&Rapport"},
    {0, MF_POPUP, 0, "&Plot"},
    {1, 0, ID_PLOT_GEOMETRY, "&Geometri"},
    {1, 0, ID_PLOT_LOADS, "&Belastning"},
    {1, 0, ID_PLOT_REINFORCEMENT, "&Armering"},
    {1, 0, ID_PLOT_STRESS_FIELD, "&Spenningsfelt"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_PLOT_SHOW_ALL, "&Vis alt"},
    {1, 0, ID_PLOT_ZOOM_IN, "Zoom &Inn"},
    {1, 0, ID_PLOT_ZOOM_OUT, "Zoom &Ut"},
    {1, 0, ID_PLOT_PAN, "F&lytt"},
    {1, 0, ID_PLOT_ZOOM_AREA, "Zoom &Område"},
    {1, 0, ID_PLOT_MARK_AREA, "&Marker Område"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_PLOT_PREVIEW, "&Forhåndsvisning"},
    {1, 0, ID_PLOT_PRINT, "Skriv &ut"},
    {0, MF_POPUP, 0, "&Beregn"},
    {1, 0, ID_CALCULATE, "Utfør &Beregning"},
    {0, MF_POPUP, 0, "&Vindu"},
    {1, 0, ID_WINDOW_CASCADE, "&Overlappede"},
    {1, 0, ID_WINDOW_TILE_HORZ, "Ordne &Horisontalt"},
    {1, 0, ID_WINDOW_TILE_VERT, "Ordne &Vertikalt"},
    {0, MF_POPUP, 0, "&Hjelp"},
    {1, 0, ID_HELP_THEORY, "&Teori"},
    {1, 0, ID_APP_ABOUT, "&Om Design..."},
};

// Accelerator table 128.
const ACCEL kKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', static_cast<WORD>(ID_FILE_NEW)},
    {FVIRTKEY | FCONTROL, 'O', static_cast<WORD>(ID_FILE_OPEN)},
    {FVIRTKEY | FCONTROL, 'S', static_cast<WORD>(ID_FILE_SAVE)},
    {FVIRTKEY | FCONTROL, 'P', static_cast<WORD>(ID_FILE_PRINT)},
    {FVIRTKEY | FCONTROL, 'Z', static_cast<WORD>(ID_EDIT_UNDO)},
    {FVIRTKEY | FCONTROL, 'X', static_cast<WORD>(ID_EDIT_CUT)},
    {FVIRTKEY | FCONTROL, 'C', static_cast<WORD>(ID_EDIT_COPY)},
    {FVIRTKEY | FCONTROL, 'V', static_cast<WORD>(ID_EDIT_PASTE)},
    {FVIRTKEY | FALT, static_cast<WORD>(VK_BACK), static_cast<WORD>(ID_EDIT_UNDO)},
    {FVIRTKEY | FSHIFT, static_cast<WORD>(VK_DELETE), static_cast<WORD>(ID_EDIT_CUT)},
    {FVIRTKEY | FCONTROL, static_cast<WORD>(VK_INSERT), static_cast<WORD>(ID_EDIT_COPY)},
    {FVIRTKEY | FSHIFT, static_cast<WORD>(VK_INSERT), static_cast<WORD>(ID_EDIT_PASTE)},
    {FVIRTKEY, static_cast<WORD>(VK_F6), static_cast<WORD>(ID_NEXT_PANE)},
    {FVIRTKEY | FSHIFT, static_cast<WORD>(VK_F6), static_cast<WORD>(ID_PREV_PANE)},
};

} // namespace

// RegisterRozezudStringTables calls this after the calculation's table. It is kept apart from
// RegisterRozezudResources so that texts can be loaded without registering menus, keys and
// dialogs.
void RegisterRozezudTexts()
{
    CStringTableRegistry::RegisterProgram(kStrings);
}

// May be called repeatedly; the first call does the work and later ones return at once. Texts are
// not included: they have their own registration.
void RegisterRozezudResources()
{
    // A function-local static is initialised once, on the first pass, and C++ makes other threads
    // wait until that is done. The lambda is there to run the calls as part of that
    // initialisation, so nothing in it may call this function again.
    static const bool registered = [] {
        // In the menu arrays the first number is the depth: 0 opens a popup in the menu bar, 1
        // puts an item into the last popup before it. Order is therefore structure: moving a popup
        // line moves the items after it to another menu.
        RegisterMenuResource(IDR_MAINFRAME, kMainMenu);
        // Both menus hold a greyed "Siste fil" under ID_FILE_MRU_FILE1, the place where the MFC
        // list of recent files goes. An & marks the key letter, and the text after a tab, such as
        // Ctrl+S, is display only.
        RegisterMenuResource(IDR_ROZEZUD_TYPE, kDocumentMenu);
        // These entries make the shortcuts work, so a changed key has to be changed here and in
        // the menu text. FVIRTKEY takes 'N' as a key code, so Caps Lock does not matter. Cut,
        // copy, paste and undo have two combinations each: Ctrl+X and Shift+Delete both send
        // ID_EDIT_CUT. Undo is in neither menu and is reached by Ctrl+Z or Alt+Backspace.
        RegisterAcceleratorResource(IDR_MAINFRAME, kKeys);
        RegisterRozezudDialogs();
        RegisterRozezudIcons();
        // The value carries no result; it only gives the static something to be initialised with.
        return true;
    }();
    (void)registered;
}
