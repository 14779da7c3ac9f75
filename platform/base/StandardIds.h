// The class library's standard ids: commands of the File, Edit, Window and
// Help menus, window ids of bars and panes, and the ids of its own texts.
// Menus, tool bars and string tables of the programs use these numbers.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ID_SEPARATOR = 0;

// File menu.
constexpr UINT ID_FILE_NEW = 0xE100;          // 57600
constexpr UINT ID_FILE_OPEN = 0xE101;         // 57601
constexpr UINT ID_FILE_CLOSE = 0xE102;        // 57602
constexpr UINT ID_FILE_SAVE = 0xE103;         // 57603
constexpr UINT ID_FILE_SAVE_AS = 0xE104;      // 57604
constexpr UINT ID_FILE_PAGE_SETUP = 0xE105;   // 57605
constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;  // 57606
constexpr UINT ID_FILE_PRINT = 0xE107;        // 57607
constexpr UINT ID_FILE_PRINT_DIRECT = 0xE108; // 57608
constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109; // 57609
constexpr UINT ID_FILE_MRU_FILE1 = 0xE110;    // 57616
constexpr UINT ID_FILE_MRU_FILE2 = 0xE111;
constexpr UINT ID_FILE_MRU_FILE3 = 0xE112;
constexpr UINT ID_FILE_MRU_FILE4 = 0xE113;
constexpr UINT ID_FILE_MRU_FIRST = ID_FILE_MRU_FILE1;
constexpr UINT ID_FILE_MRU_LAST = 0xE11F;

// Edit menu.
constexpr UINT ID_EDIT_CLEAR = 0xE120;
constexpr UINT ID_EDIT_CLEAR_ALL = 0xE121;
constexpr UINT ID_EDIT_COPY = 0xE122;  // 57634
constexpr UINT ID_EDIT_CUT = 0xE123;   // 57635
constexpr UINT ID_EDIT_FIND = 0xE124;
constexpr UINT ID_EDIT_PASTE = 0xE125; // 57637
constexpr UINT ID_EDIT_REPEAT = 0xE128;
constexpr UINT ID_EDIT_REPLACE = 0xE129;
constexpr UINT ID_EDIT_SELECT_ALL = 0xE12A;
constexpr UINT ID_EDIT_UNDO = 0xE12B; // 57643
constexpr UINT ID_EDIT_REDO = 0xE12C; // 57644

// Window menu.
constexpr UINT ID_WINDOW_NEW = 0xE130;       // 57648
constexpr UINT ID_WINDOW_ARRANGE = 0xE131;   // 57649
constexpr UINT ID_WINDOW_CASCADE = 0xE132;   // 57650
constexpr UINT ID_WINDOW_TILE_HORZ = 0xE133; // 57651
constexpr UINT ID_WINDOW_TILE_VERT = 0xE134; // 57652
constexpr UINT ID_WINDOW_SPLIT = 0xE135;
// The open document windows listed on the Window menu.
constexpr UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;
constexpr UINT AFX_IDM_LAST_MDICHILD = 0xFFFE;

// Application and Help menus.
constexpr UINT ID_APP_ABOUT = 0xE140;     // 57664
constexpr UINT ID_APP_EXIT = 0xE141;      // 57665
constexpr UINT ID_HELP_INDEX = 0xE142;    // 57666
constexpr UINT ID_HELP_FINDER = 0xE143;   // 57667
constexpr UINT ID_HELP_USING = 0xE144;    // 57668
constexpr UINT ID_CONTEXT_HELP = 0xE145;  // 57669
constexpr UINT ID_HELP = 0xE146;          // 57670
constexpr UINT ID_DEFAULT_HELP = 0xE147;  // 57671
constexpr UINT ID_NEXT_PANE = 0xE150;     // 57680
constexpr UINT ID_PREV_PANE = 0xE151;     // 57681

// View menu: the bars' commands are the bars' window ids.
constexpr UINT ID_VIEW_TOOLBAR = 0xE800;    // 59392
constexpr UINT ID_VIEW_STATUS_BAR = 0xE801; // 59393

// Status bar indicators.
constexpr UINT ID_INDICATOR_EXT = 0xE700;
constexpr UINT ID_INDICATOR_CAPS = 0xE701;
constexpr UINT ID_INDICATOR_NUM = 0xE702;
constexpr UINT ID_INDICATOR_SCRL = 0xE703;
constexpr UINT ID_INDICATOR_OVR = 0xE704;
constexpr UINT ID_INDICATOR_REC = 0xE705;

// Window ids of bars and panes.
constexpr UINT AFX_IDW_CONTROLBAR_FIRST = 0xE800;
constexpr UINT AFX_IDW_CONTROLBAR_LAST = 0xE8FF;
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;    // 59392
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801; // 59393
constexpr UINT AFX_IDW_PREVIEW_BAR = 0xE802;
constexpr UINT AFX_IDW_RESIZE_BAR = 0xE803;
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D; // 59421
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;
constexpr UINT AFX_IDW_DOCKBAR_FLOAT = 0xE81F;
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900; // 59648
constexpr UINT AFX_IDW_PANE_LAST = 0xE9FF;
constexpr UINT AFX_IDW_HSCROLL_FIRST = 0xEA00;
constexpr UINT AFX_IDW_VSCROLL_FIRST = 0xEA10;
constexpr UINT AFX_IDW_SIZE_BOX = 0xEA20;
constexpr UINT AFX_IDW_PANE_SAVE = 0xEA21;

// The class library's texts (their words are in PlatformStrings.cpp; a
// program's string table may give its own).
constexpr UINT AFX_IDS_APP_TITLE = 0xE000;        // 57344
constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;      // 57345
constexpr UINT AFX_IDS_HELPMODEMESSAGE = 0xE002;
constexpr UINT AFX_IDS_APP_TITLE_EMBEDDING = 0xE003;
constexpr UINT AFX_IDS_MDICHILD = 0xEF1F; // the prompt of a listed document window
constexpr UINT AFX_IDS_OPENFILE = 0xF000;
constexpr UINT AFX_IDS_SAVEFILE = 0xF001;
constexpr UINT AFX_IDS_ALLFILTER = 0xF002;
constexpr UINT AFX_IDS_UNTITLED = 0xF003; // 61443
constexpr UINT AFX_IDS_SAVEFILECOPY = 0xF004;
constexpr UINT AFX_IDS_PREVIEW_CLOSE = 0xF005;
constexpr UINT AFX_IDS_UNNAMED_FILE = 0xF006;
constexpr UINT AFX_IDP_INVALID_FILENAME = 0xF100;
constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 0xF101;   // 61697
constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 0xF102;   // 61698
constexpr UINT AFX_IDP_ASK_TO_SAVE = 0xF103;          // 61699
constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 0xF104; // 61700
constexpr UINT AFX_IDP_FILE_TOO_LARGE = 0xF105;
constexpr UINT AFX_IDP_FAILED_TO_START_PRINT = 0xF106;
constexpr UINT AFX_IDP_FAILED_TO_LAUNCH_HELP = 0xF107; // 61703
constexpr UINT AFX_IDP_INTERNAL_FAILURE = 0xF108;
constexpr UINT AFX_IDP_COMMAND_FAILURE = 0xF109;
constexpr UINT AFX_IDP_FAILED_MEMORY_ALLOC = 0xF10A; // 61706
constexpr UINT AFX_IDP_PARSE_INT = 0xF110;
constexpr UINT AFX_IDP_PARSE_REAL = 0xF111;
constexpr UINT AFX_IDP_PARSE_INT_RANGE = 0xF112;
constexpr UINT AFX_IDP_PARSE_REAL_RANGE = 0xF113;
constexpr UINT AFX_IDP_PARSE_STRING_SIZE = 0xF114;
constexpr UINT AFX_IDP_PARSE_RADIO_BUTTON = 0xF115;
constexpr UINT AFX_IDP_FAILED_INVALID_FORMAT = 0xF120; // 61728
constexpr UINT AFX_IDP_FAILED_INVALID_PATH = 0xF121;
constexpr UINT AFX_IDP_FAILED_DISK_FULL = 0xF122;
constexpr UINT AFX_IDP_FAILED_ACCESS_READ = 0xF123;
constexpr UINT AFX_IDP_FAILED_ACCESS_WRITE = 0xF124;
constexpr UINT AFX_IDP_FAILED_IO_ERROR_READ = 0xF125;
constexpr UINT AFX_IDP_FAILED_IO_ERROR_WRITE = 0xF126;
// The suite's own: the help file cannot be found ("%1" is its path).
constexpr UINT AFX_IDS_HELP_FILE_MISSING = 0xF130;
// The platform's own messages about names of files.
constexpr UINT VKALO_IDP_PATH_IS_FOLDER = 0xF140;    // 61760
constexpr UINT VKALO_IDP_NAME_NOT_HELD = 0xF141;     // 61761
