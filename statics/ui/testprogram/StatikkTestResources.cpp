#include "statics/ui/testprogram/StatikkTestResources.h"

#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/DrawResources.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "platform/app/IconResource.h"
#include "platform/app/Resources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinMessages.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsStrings.h"
#include "statics/ui/StaticsUiResources.h"
#include "statics/ui/StaticsUiStrings.h"

namespace {

const StringTableEntry kStrings[] = {
    {IDR_MAINFRAME, "Statikktest"},
    {IDR_STATIKKTYPE, "\nqvdok\nStatikktest"},
    {IDS_BJ_REGISTRY_KEY, "KLN\\VKALO\\Zavuda\\STATIKKTEST_32"},
    {AFX_IDS_APP_TITLE, "Statikktest"},
    {27008, "V-KALO Zavuda "},
    {27009, "Statikktest versjon 6.22.0"},
    {27010, "Statikk for kontinuerlig bjelke"},
    {27014, "Modul nummer %i"},
    {27055, "Statikktest"},
    {ID_FILE_NEW, "Lag et nytt dokument\nNytt"},
    {ID_FILE_OPEN, "Åpne et dokument som finnes\nÅpne"},
    {ID_FILE_CLOSE, "Lukk dokumentet\nLukk"},
    {ID_FILE_SAVE, "Lagre dokumentet\nLagre"},
    {ID_FILE_SAVE_AS, "Lagre dokumentet under et nytt navn\nLagre som"},
    {ID_EDIT_UNDO, "Angre siste handling\nAngre"},
    {ID_EDIT_REDO, "Gjør siste angrede handling på nytt\nGjenopprett"},
    {ID_QV_CALCULATE, "Beregn statikken\nBeregning"},
    {ID_APP_EXIT, "Avslutt programmet\nAvslutt"},
    {ID_WINDOW_CASCADE, "Ordne vinduene overlappet\nOverlappet"},
    {ID_WINDOW_TILE_HORZ, "Ordne vinduene side ved side\nSide ved side"},
};

const MenuTemplateItem kMainMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny\tCtrl+N"},
    {1, 0, ID_BJ_STATICS_MODULE, "&Statikk"},
    {1, 0, ID_FILE_OPEN, "&Åpne...\tCtrl+O"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_FILE_MRU_FILE1, "Siste fil"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_APP_EXIT, "&Avslutt"},
};

const MenuTemplateItem kDocumentMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny\tCtrl+N"},
    {1, 0, ID_BJ_STATICS_MODULE, "&Statikk"},
    {1, 0, ID_FILE_OPEN, "&Åpne...\tCtrl+O"},
    {1, 0, ID_FILE_CLOSE, "&Lukk"},
    {1, 0, ID_FILE_SAVE, "La&gre\tCtrl+S"},
    {1, 0, ID_FILE_SAVE_AS, "Lagre &som..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_QV_PRINT_CONTENTS, "&Innhold utskrift..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_FILE_MRU_FILE1, "Siste fil"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_APP_EXIT, "&Avslutt"},
    {0, MF_POPUP, 0, "&Rediger"},
    {1, 0, ID_EDIT_UNDO, "&Angre\tCtrl+Z"},
    {1, 0, ID_EDIT_REDO, "&Gjenopprett\tCtrl+Y"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_BJ_NEW_SECTION, "Nytt &tverrsnitt"},
    {1, 0, ID_BJ_NEW_COLUMN, "Ny &søyle"},
    {1, 0, ID_BJ_NEW_LOAD_CASE, "&Nytt lasttilfelle"},
    {1, 0, ID_BJ_NEW_COMBINATION, "Ny &kombinasjon"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_BJ_DELETE_GROUP, "&Slett datagruppe"},
    {0, MF_POPUP, 0, "&Data"},
    {1, 0, ID_BJ_MATERIAL, "&Materialdata"},
    {1, 0, ID_BJ_MAIN_GEOMETRY, "&Hovedgeometri"},
    {1, 0, ID_BJ_SECTIONS, "&Tverrsnittsgeometri..."},
    {1, 0, ID_BJ_COLUMNS, "&Søyledata..."},
    {1, 0, ID_BJ_LOAD_CASES, "&Lasttilfeller"},
    {1, 0, ID_BJ_COMBINATIONS, "Last&kombinasjoner"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_BJ_SECTION_DIVISION, "Snittinn&deling..."},
    {0, MF_POPUP, 0, "R&esultater"},
    {1, 0, ID_BJ_SPAN_FORCES, "Sammendrag s&nittkrefter"},
    {1, 0, ID_BJ_DISPLACEMENTS, "&Forskyvninger"},
    {1, 0, ID_BJ_SUPPORT_FORCES, "&Oppleggskrefter"},
    {1, 0, ID_BJ_MOMENT_SHEAR, "&Moment/skjær"},
    {0, MF_POPUP, 0, "&Beregning"},
    {1, 0, ID_QV_CALCULATE, "B&eregning...\tF9"},
    {0, MF_POPUP, 0, "&Vindu"},
    {1, 0, ID_WINDOW_CASCADE, "&Overlappet"},
    {1, 0, ID_WINDOW_TILE_HORZ, "&Side ved side"},
};

const ACCEL kKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},  {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE}, {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FCONTROL, 'Y', ID_EDIT_REDO}, {FVIRTKEY, VK_F9, ID_QV_CALCULATE},
};

// The program's icon: a continuous beam on three supports.
constexpr COLORREF kGreen = RGB(40, 120, 80);
constexpr COLORREF kInk = RGB(20, 40, 30);
constexpr COLORREF kWhite = RGB(255, 255, 255);
const float kBackground[] = {2, 2, 46, 46};
const float kBeam[] = {5, 24, 43, 29};
const float kLeft[] = {8, 29, 4, 36, 12, 36};
const float kMiddle[] = {24, 29, 20, 36, 28, 36};
const float kRight[] = {40, 29, 36, 36, 44, 36};
const IconShape kProgramIcon[] = {
    {IconShape::Rectangle, kGreen, CLR_INVALID, 0, kBackground, 4, 8},
    {IconShape::Rectangle, RGB(236, 236, 232), kInk, 1, kBeam, 4, 1},
    {IconShape::Polygon, kWhite, kInk, 1, kLeft, 6, 0},
    {IconShape::Polygon, kWhite, kInk, 1, kMiddle, 6, 0},
    {IconShape::Polygon, kWhite, kInk, 1, kRight, 6, 0},
};

const float kPageBeam[] = {13, 28, 35, 31};
constexpr DocumentIcon kDocumentIcon = {
    {IconShape::Rectangle, kGreen, CLR_INVALID, 0, kPageBeam, 4, 0.5f},
};

} // namespace

void RegisterStatikkTestStringTables()
{
    RegisterCoreStrings();
    RegisterReportStrings();
    RegisterGraphicsStrings();
    RegisterFrameworkUiStrings();
    RegisterGraphicsColourNames();
    RegisterStaticsStrings();
    RegisterStaticsPrintStrings();
    RegisterStaticsUiStrings();
    CStringTableRegistry::Register(kStrings);
}

void RegisterStatikkTestResources()
{
    static const bool registered = [] {
        RegisterStaticsUi();
        RegisterMenuResource(IDR_MAINFRAME, kMainMenu);
        RegisterMenuResource(IDR_STATIKKTYPE, kDocumentMenu);
        RegisterAcceleratorResource(IDR_MAINFRAME, kKeys);
        RegisterAcceleratorResource(IDR_STATIKKTYPE, kKeys);
        RegisterIconResource(IDR_MAINFRAME, kProgramIcon);
        RegisterIconResource(IDR_STATIKKTYPE, kDocumentIcon);
        return true;
    }();
    (void)registered;
}
