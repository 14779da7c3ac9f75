// The places where the records and lists of the beam statics show in the
// project tree, and what each place shows: the table view in the upper
// record pane, the graphic window below with its view flags, the clipboard
// formats the place offers, and its flag words. The model names the view
// and window classes by their run-time class names; the statics user
// interface registers those classes at its start, and a name nobody
// registered is a fault of the program.
#pragma once

#include "platform/base/WinTypes.h"
#include "statics/model/StaticsClipboard.h"

class CObject;
struct CRuntimeClass;
class CQvChangeView;
class CQvDataSource;

// View flags of the graphic windows: every window takes 0x3f; the beam may
// be edited in it, the loads may be edited, or the loads are shown only.
constexpr DWORD ST_VIEW_STANDARD = 0x3f;
constexpr DWORD ST_VIEW_EDIT_BEAM = 0x80000;
constexpr DWORD ST_VIEW_EDIT_LOADS = 0x40000;
constexpr DWORD ST_VIEW_SHOW_LOADS = 0x20000;

// The two graphic windows of the beam statics.
constexpr LPCSTR ST_WINDOW_MAIN_GEOMETRY = "CKnuteOpplKBGrafFrame";
constexpr LPCSTR ST_WINDOW_SECTION_FORCES = "CTKombKBSnittGrafFrame";

// The node classes of the project tree.
constexpr LPCSTR ST_NODE_LIST = "CVrkListNode";
constexpr LPCSTR ST_NODE_LIST_ITEM = "CVrkListItemNode";
constexpr LPCSTR ST_NODE_SPANS = "CVrkFeltNode";
constexpr LPCSTR ST_NODE_COMBINATION_RESULTS = "CStatKombItemNode";

struct StaticsPlace {
    LPCSTR tableView = nullptr;     // run-time class name of the table view
    LPCSTR graphicWindow = nullptr; // of the graphic window
    DWORD viewFlags = ST_VIEW_STANDARD;
    // The first flag word: 2 passes the selection on to the first item
    // below that shows the same table view.
    DWORD firstWord = 0;
    // The third flag word: 2 tells the table view which place it shows.
    DWORD thirdWord = 0;
    // The clipboard formats the place offers, in this order.
    int formatCount = 0;
    StaticsFormat formats[2] = {};
};

// The source's change view at the index. An existing one is answered as it
// is; with lookup only nothing is made; else a new one is made and given
// what the place shows. Null when the source shows nothing at the index
// (place null).
CQvChangeView* GetStaticsPlace(CQvDataSource* source, int index, bool lookupOnly, const StaticsPlace* place);
// Gives a change view what the place shows (the table view, the graphic
// window and its flags, the flag words and the formats).
void SetupStaticsPlace(CQvChangeView* view, const StaticsPlace& place);
// The run-time class of the name; a name no class is registered under is
// reported as a fault of the program and answers null.
CRuntimeClass* StaticsViewClass(LPCSTR className);
// A new tree node of the node class.
CObject* CreateStaticsTreeNode(LPCSTR nodeClass);
