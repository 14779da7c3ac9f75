/*
 * Holds the framework's dialog templates as constant tables and registers them under their
 * resource ids, together with the drawing resources, the navigation bar images and the product
 * picture. A dialog takes two steps here: an array of items with their ids, texts, positions and
 * styles, then a template that gives the size and title around them. RegisterFrameworkUiResources
 * ties the templates to their ids, so a new one needs an entry there as well as its two tables.
 * Control ids come from the header.
 */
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
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/window/WinStyles.h"

namespace {

using namespace DialogItems;

const DialogItemTemplate kCalcItems[] = {
    Static(IDC_QV_CALC_TEXT, "", 8, 10, 144, 10, kLabelStyle | SS_CENTER),
    PushButton(IDCANCEL, "Avbryt", 55, 28, 50, 14),
};

// The box shown while a calculation runs has no system menu.
const DialogTemplate kCalcDialog = Outline(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 160, 50, "Beregning", kCalcItems);

// Each limit is a row of two items: a check box from 7 to 119 and its edit from 122 to 188.
// WS_GROUP on the first check box and on OK starts a new group, which keeps the two buttons apart
// from the fields when the arrow keys move the focus.
const DialogItemTemplate kLimitsItems[] = {
    CheckBox(IDC_QV_FIXED_LOWER_BOX, "Fast nedre grense:", 7, 8, 112, 10, kCheckStyle | WS_GROUP),
    Edit(IDC_QV_FIXED_LOWER, 122, 7, 66),
    Check(IDC_QV_FIXED_UPPER_BOX, "Fast øvre grense:", 7, 22, 112),
    Edit(IDC_QV_FIXED_UPPER, 122, 22, 66),
    Check(IDC_QV_USER_LOWER_BOX, "Brukerstyrt nedre grense:", 7, 37, 112),
    Edit(IDC_QV_USER_LOWER, 122, 37, 66),
    Check(IDC_QV_USER_UPPER_BOX, "Brukerstyrt øvre grense:", 7, 52, 112),
    Edit(IDC_QV_USER_UPPER, 122, 52, 66),
    Check(IDC_QV_DEFAULT_BOX, "Defaultverdi:", 7, 67, 112),
    Edit(IDC_QV_DEFAULT, 122, 67, 66),
    PushButton(IDOK, "OK", 84, 88, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 138, 88, 50, 14),
};

// The size follows from the last button plus a margin of 7: 138 + 50 + 7 = 195 wide and 88 + 14 +
// 7 = 109 high. Moving or adding rows means changing it too.
const DialogTemplate kLimitsDialog = Dialog(195, 109, "Endre grenser", kLimitsItems);

// The captions share IDC_STATIC, while each value beside them has an id of its own by which it can
// be filled in. The caption with the & must stay directly before the edit box, because its access
// key moves the focus to the next control that can take it. ES_WANTRETURN lets Enter start a new
// line in the contents instead of pressing the default button OK.
const DialogItemTemplate kDocumentInfoItems[] = {
    Label(IDC_STATIC, "Opprettet:", 7, 6, 62),
    Label(IDC_QV_DOC_CREATED, "", 72, 6, 178),
    Label(IDC_STATIC, "Sist endret:", 7, 19, 62),
    Label(IDC_QV_DOC_SAVED, "", 72, 19, 178),
    Label(IDC_STATIC, "Tilhører modul:", 7, 32, 62),
    Label(IDC_QV_DOC_MODULE, "", 72, 32, 178),
    Label(IDC_STATIC, "Språk:", 7, 45, 62),
    Label(IDC_QV_DOC_LANGUAGE, "", 72, 45, 178),
    Label(IDC_STATIC, "Norm:", 7, 58, 62),
    Label(IDC_QV_DOC_NORM, "", 72, 58, 178),
    Label(IDC_STATIC, "&Innhold:", 7, 73, 62),
    EditBox(IDC_QV_DOC_CONTENTS, 72, 73, 178, 44,
            WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN),
    PushButton(IDOK, "OK", 146, 124, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 200, 124, 50, 14),
};

const DialogTemplate kDocumentInfoDialog = Dialog(257, 145, "Dokument informasjon", kDocumentInfoItems);

// The text "#108" names a bitmap resource by number and has to agree with IDB_QV_PRODUCT, under
// which the product picture is registered below. The statics with empty texts have ids of their
// own, so that the program's strings can be set in them.
const DialogItemTemplate kAboutItems[] = {
    Static(IDC_STATIC, "#108", 2, 2, 132, 38, kLabelStyle | SS_BITMAP),
    PushButton(IDOK, "OK", 205, 14, 32, 14, kDefaultStyle | WS_GROUP),
    Static(IDC_QV_ABOUT_PRODUCT, "", 97, 16, 104, 10),
    Static(IDC_QV_ABOUT_PROGRAM, "", 5, 43, 232, 10),
    Static(IDC_QV_ABOUT_PURPOSE, "", 5, 59, 232, 17),
    Static(IDC_QV_ABOUT_MODULE, "", 5, 83, 232, 10),
    Label(IDC_STATIC, "Språk:", 5, 97, 30),
    Static(IDC_QV_ABOUT_LANGUAGE, "", 44, 99, 193, 10),
    Label(IDC_STATIC, "Norm:", 5, 113, 30),
    Static(IDC_QV_ABOUT_NORM, "", 44, 115, 193, 17),
    // The program's icon: the icon of its main frame, resource 2.
    Static(IDC_QV_ABOUT_ICON, "#2", 216, 177, 21, 20, kLabelStyle | SS_ICON),
};

// The title is a format with one %s, not a finished text.
const DialogTemplate kAboutDialog = Dialog(241, 203, "Om %s", kAboutItems);

// The five rows are 22 units apart, from 13 to 101. A sixth would start at 123 and not fit in the
// dialog's height of 125.
const DialogItemTemplate kCompanyItems[] = {
    Label(IDC_STATIC, "Firmanavn", 7, 13, 38),
    EditBox(IDC_QV_COMPANY_NAME, 47, 13, 137, 13, kTextStyle | WS_GROUP),
    Label(IDC_STATIC, "Adresse", 7, 35, 38),
    EditBox(IDC_QV_COMPANY_ADDRESS, 47, 35, 137, 13, kTextStyle),
    Label(IDC_STATIC, "Poststed", 7, 57, 38),
    EditBox(IDC_QV_COMPANY_PLACE, 47, 57, 137, 13, kTextStyle),
    Label(IDC_STATIC, "Telefon", 7, 79, 38),
    EditBox(IDC_QV_COMPANY_PHONE, 47, 79, 137, 13, kTextStyle),
    Label(IDC_STATIC, "Telefaks", 7, 101, 38),
    EditBox(IDC_QV_COMPANY_FAX, 47, 101, 137, 13, kTextStyle),
    PushButton(IDOK, "OK", 198, 15, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 198, 32, 50, 14),
};

const DialogTemplate kCompanyDialog = Dialog(255, 125, "Firmaopplysninger", kCompanyItems);

const DialogItemTemplate kHelpRowItems[] = {
    Static(IDC_QV_HELP_TEXT, "", 0, 0, 100, 40),
};

// The row has no title, and its single text fills the whole 100 x 40. Unlike the other templates
// here, it names its own font and size.
const DialogTemplate kHelpRowDialog = Outline(kFormStyle, 100, 40, "", kHelpRowItems, "Arial", 10);

} // namespace

void RegisterFrameworkUiResources()
{
    // The initialiser of a local static runs on the first call only, and C++ makes other threads
    // wait until it has finished. The value itself is of no interest; it is there to give the work
    // a place to run once.
    static const bool registered = [] {
        RegisterDialogResource(IDD_QV_CALC_DIALOG, kCalcDialog);
        RegisterDialogResource(IDD_QV_LIMITS_DIALOG, kLimitsDialog);
        RegisterDialogResource(IDD_QV_DOCUMENT_INFO, kDocumentInfoDialog);
        RegisterDrawUiResources();
        RegisterDialogResource(IDD_QV_ABOUT, kAboutDialog);
        RegisterDialogResource(IDD_QV_COMPANY_DATA, kCompanyDialog);
        RegisterDialogResource(IDD_QV_HELP_ROW, kHelpRowDialog);
        RegisterNavigationBarImages();
        // Must use the number written in the About box's "#108" item.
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
