#include "framework/ui/UiResources.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CAboutDialog.h"
#include "framework/ui/CHelpAllView.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CTreeViewEx.h"
#include "framework/ui/CDocumentInfoDialog.h"
#include "framework/ui/CFirmaDataDialog.h"
#include "framework/ui/CQvCalcDialog.h"
#include "framework/ui/CQvMDIChildWnd.h"
#include "framework/ui/CQvPrintView.h"
#include "framework/ui/CSideOppsettSheet.h"
#include "framework/ui/CTegneInfo.h"
#include "framework/ui/CVrkListNode.h"
#include "framework/ui/DrawResources.h"
#include "framework/ui/NavigationBarImages.h"
#include "framework/ui/ProductPicture.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/window/WinStyles.h"

namespace {

const DialogItemTemplate kCalcItems[] = {
    {"Static", "", IDC_QV_CALC_TEXT, WS_VISIBLE | SS_CENTER, 8, 10, 144, 10},
    {"Button", "Avbryt", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 55, 28, 50, 14},
};

const DialogTemplate kCalcDialog{WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                                 0,
                                 0,
                                 160,
                                 50,
                                 "Beregning",
                                 "MS Sans Serif",
                                 8,
                                 kCalcItems,
                                 sizeof kCalcItems / sizeof kCalcItems[0]};

constexpr DWORD kBox = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kNumber = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT;

const DialogItemTemplate kLimitsItems[] = {
    {"Button", "Fast nedre grense:", IDC_QV_FIXED_LOWER_BOX, kBox | WS_GROUP, 7, 8, 112, 10},
    {"Edit", nullptr, IDC_QV_FIXED_LOWER, kNumber, 122, 7, 66, 12},
    {"Button", "Fast øvre grense:", IDC_QV_FIXED_UPPER_BOX, kBox, 7, 23, 112, 10},
    {"Edit", nullptr, IDC_QV_FIXED_UPPER, kNumber, 122, 22, 66, 12},
    {"Button", "Brukerstyrt nedre grense:", IDC_QV_USER_LOWER_BOX, kBox, 7, 38, 112, 10},
    {"Edit", nullptr, IDC_QV_USER_LOWER, kNumber, 122, 37, 66, 12},
    {"Button", "Brukerstyrt øvre grense:", IDC_QV_USER_UPPER_BOX, kBox, 7, 53, 112, 10},
    {"Edit", nullptr, IDC_QV_USER_UPPER, kNumber, 122, 52, 66, 12},
    {"Button", "Defaultverdi:", IDC_QV_DEFAULT_BOX, kBox, 7, 68, 112, 10},
    {"Edit", nullptr, IDC_QV_DEFAULT, kNumber, 122, 67, 66, 12},
    {"Button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 84, 88, 50, 14},
    {"Button", "Avbryt", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 138, 88, 50, 14},
};

const DialogTemplate kLimitsDialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                   0,
                                   0,
                                   195,
                                   109,
                                   "Endre grenser",
                                   "MS Sans Serif",
                                   8,
                                   kLimitsItems,
                                   sizeof kLimitsItems / sizeof kLimitsItems[0]};

constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;

const DialogItemTemplate kDocumentInfoItems[] = {
    {"Static", "Opprettet:", IDC_STATIC, kLabel, 7, 8, 62, 8},
    {"Static", "", IDC_QV_DOC_CREATED, kLabel, 72, 8, 178, 8},
    {"Static", "Sist endret:", IDC_STATIC, kLabel, 7, 21, 62, 8},
    {"Static", "", IDC_QV_DOC_SAVED, kLabel, 72, 21, 178, 8},
    {"Static", "Tilhører modul:", IDC_STATIC, kLabel, 7, 34, 62, 8},
    {"Static", "", IDC_QV_DOC_MODULE, kLabel, 72, 34, 178, 8},
    {"Static", "Språk:", IDC_STATIC, kLabel, 7, 47, 62, 8},
    {"Static", "", IDC_QV_DOC_LANGUAGE, kLabel, 72, 47, 178, 8},
    {"Static", "Norm:", IDC_STATIC, kLabel, 7, 60, 62, 8},
    {"Static", "", IDC_QV_DOC_NORM, kLabel, 72, 60, 178, 8},
    {"Static", "&Innhold:", IDC_STATIC, kLabel, 7, 75, 62, 8},
    {"Edit", nullptr, IDC_QV_DOC_CONTENTS,
     WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 72, 73, 178,
     44},
    {"Button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 146, 124, 50, 14},
    {"Button", "Avbryt", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 200, 124, 50, 14},
};

const DialogTemplate kDocumentInfoDialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                         0,
                                         0,
                                         257,
                                         145,
                                         "Dokument informasjon",
                                         "MS Sans Serif",
                                         8,
                                         kDocumentInfoItems,
                                         sizeof kDocumentInfoItems / sizeof kDocumentInfoItems[0]};


const DialogItemTemplate kAboutItems[] = {
    {"Static", "#108", IDC_STATIC, WS_VISIBLE | SS_BITMAP, 2, 2, 132, 38},
    {"Button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 205, 14, 32, 14},
    {"Static", "", IDC_QV_ABOUT_PRODUCT, kLabel, 97, 16, 104, 10},
    {"Static", "", IDC_QV_ABOUT_PROGRAM, kLabel, 5, 43, 232, 10},
    {"Static", "", IDC_QV_ABOUT_PURPOSE, kLabel, 5, 59, 232, 17},
    {"Static", "", IDC_QV_ABOUT_MODULE, kLabel, 5, 83, 232, 10},
    {"Static", "Språk:", IDC_STATIC, kLabel, 5, 99, 30, 8},
    {"Static", "", IDC_QV_ABOUT_LANGUAGE, kLabel, 44, 99, 193, 10},
    {"Static", "Norm:", IDC_STATIC, kLabel, 5, 115, 30, 8},
    {"Static", "", IDC_QV_ABOUT_NORM, kLabel, 44, 115, 193, 17},
    // The program's icon: the icon of its main frame, resource 2.
    {"Static", "#2", IDC_QV_ABOUT_ICON, WS_VISIBLE | SS_ICON, 216, 177, 21, 20},
};

const DialogTemplate kAboutDialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                  0,
                                  0,
                                  241,
                                  203,
                                  "Om %s",
                                  "MS Sans Serif",
                                  8,
                                  kAboutItems,
                                  sizeof kAboutItems / sizeof kAboutItems[0]};

constexpr DWORD kText = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

const DialogItemTemplate kCompanyItems[] = {
    {"Static", "Firmanavn", IDC_STATIC, kLabel, 7, 15, 38, 8},
    {"Edit", nullptr, IDC_QV_COMPANY_NAME, kText | WS_GROUP, 47, 13, 137, 13},
    {"Static", "Adresse", IDC_STATIC, kLabel, 7, 37, 38, 8},
    {"Edit", nullptr, IDC_QV_COMPANY_ADDRESS, kText, 47, 35, 137, 13},
    {"Static", "Poststed", IDC_STATIC, kLabel, 7, 59, 38, 8},
    {"Edit", nullptr, IDC_QV_COMPANY_PLACE, kText, 47, 57, 137, 13},
    {"Static", "Telefon", IDC_STATIC, kLabel, 7, 81, 38, 8},
    {"Edit", nullptr, IDC_QV_COMPANY_PHONE, kText, 47, 79, 137, 13},
    {"Static", "Telefaks", IDC_STATIC, kLabel, 7, 103, 38, 8},
    {"Edit", nullptr, IDC_QV_COMPANY_FAX, kText, 47, 101, 137, 13},
    {"Button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 198, 15, 50, 14},
    {"Button", "Avbryt", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 198, 32, 50, 14},
};

const DialogTemplate kCompanyDialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                    0,
                                    0,
                                    255,
                                    125,
                                    "Firmaopplysninger",
                                    "MS Sans Serif",
                                    8,
                                    kCompanyItems,
                                    sizeof kCompanyItems / sizeof kCompanyItems[0]};


const DialogItemTemplate kHelpRowItems[] = {
    {"Static", "", IDC_QV_HELP_TEXT, WS_VISIBLE | SS_LEFT, 0, 0, 100, 40},
};

const DialogTemplate kHelpRowDialog{WS_CHILD, 0, 0, 100, 40, "", "Arial", 10, kHelpRowItems, 1};

} // namespace

void RegisterFrameworkUiResources()
{
    static const bool registered = [] {
        RegisterDialogResource(IDD_QV_CALC_DIALOG, kCalcDialog);
        RegisterDialogResource(IDD_QV_LIMITS_DIALOG, kLimitsDialog);
        RegisterDialogResource(IDD_QV_DOCUMENT_INFO, kDocumentInfoDialog);
        RegisterDrawUiResources();
        RegisterDialogResource(IDD_QV_ABOUT, kAboutDialog);
        RegisterDialogResource(IDD_QV_COMPANY_DATA, kCompanyDialog);
        RegisterDialogResource(IDD_QV_HELP_ROW, kHelpRowDialog);
        RegisterNavigationBarImages();
        RegisterProductPicture(IDB_QV_PRODUCT);
        // The model and the framework's documents name these classes only
        // by name: they must be part of every program whose main frame is
        // the framework's.
        for (const CRuntimeClass* namedClass :
             {RUNTIME_CLASS(CQvCalcDialog), RUNTIME_CLASS(CQvMDIChildWnd), RUNTIME_CLASS(CDocumentInfoDialog), RUNTIME_CLASS(CAboutDialog), RUNTIME_CLASS(CFirmaDataDialog),
              RUNTIME_CLASS(C3WaySplitterFrame), RUNTIME_CLASS(CTreeViewEx), RUNTIME_CLASS(CHelpDockingWnd),
              RUNTIME_CLASS(CHelpGraphicView), RUNTIME_CLASS(CHelpAlfaCView), RUNTIME_CLASS(CHelpAlfaVView),
              RUNTIME_CLASS(CTegneInfo), RUNTIME_CLASS(CVrkTreeNode), RUNTIME_CLASS(CVrkListItemNode),
              RUNTIME_CLASS(CVrkListNode), RUNTIME_CLASS(CSideOppsettSheet), RUNTIME_CLASS(CQvPrintView)})
            (void)CRuntimeClass::FromName(namedClass->m_lpszClassName);
        return true;
    }();
    (void)registered;
}
