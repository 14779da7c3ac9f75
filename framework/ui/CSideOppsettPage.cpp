/*
 * Edits the layout part of the print settings. LoadPage copies the settings into the page's
 * members, DoDataExchange moves those to and from the controls, and StorePage copies them back.
 * The four buttons exchange the settings with a default CProjectIniFile or with the one of a
 * chosen project: the reads finish with ReloadPage so that the page shows the new values, and the
 * writes start with TakePage so that they include what the user has typed.
 */
#include "framework/ui/CSideOppsettPage.h"

#include "framework/model/CProjectIniFile.h"
#include "framework/model/CVrkProject.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvPageLayout.h"
#include "framework/ui/CQvDialog.h"
#include "framework/ui/CQvEdit.h"
#include "framework/ui/CQvEditData.h"
#include "framework/ui/CQvMinMaxData.h"
#include "framework/ui/CQvSideOppsettInfo.h"
#include "framework/ui/PageSetupResources.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/dialog/CFileDialog.h"

IMPLEMENT_DYNAMIC(CSideOppsettPage, CUtskriftPropPage)

BEGIN_MESSAGE_MAP(CSideOppsettPage, CUtskriftPropPage)
    ON_BN_CLICKED(IDC_QV_READ_STANDARD, OnReadStandard)
    ON_BN_CLICKED(IDC_QV_WRITE_STANDARD, OnWriteStandard)
    ON_BN_CLICKED(IDC_QV_READ_TEMPLATE, OnReadTemplate)
    ON_BN_CLICKED(IDC_QV_WRITE_TEMPLATE, OnWriteTemplate)
END_MESSAGE_MAP()

namespace {

// Same order as m_margins, since DoDataExchange pairs the two by index; a change here must also be
// made in LoadPage and StorePage.
constexpr int kMarginIds[4] = {IDC_QV_TOP_MARGIN, IDC_QV_BOTTOM_MARGIN, IDC_QV_LEFT_MARGIN, IDC_QV_RIGHT_MARGIN};

} // namespace

// Each pair ties a check box to a page option and is handed to the base page. The boxes therefore
// have no members here, and the overrides below must keep calling the base.
CSideOppsettPage::CSideOppsettPage()
    : CUtskriftPropPage(IDD_QV_PAGE_LAYOUT,
                        {{IDC_QV_CHAPTER_BREAK, PL_CHAPTER_PAGE_BREAK},
                         {IDC_QV_REPEAT_HEAD, PL_REPEAT_TABLE_HEAD},
                         {IDC_QV_EXPLANATIONS, PL_TABLE_EXPLANATIONS},
                         {IDC_QV_CONTENTS, PL_CONTENTS},
                         {IDC_QV_PAGE_FRAME, PL_PAGE_FRAME},
                         {IDC_QV_FIGURE_FRAME, PL_FIGURE_FRAME}},
                        {})
{
}

void CSideOppsettPage::LoadPage()
{
    CUtskriftPropPage::LoadPage();
    const CQvSideOppsettInfo& settings = Settings();
    m_prefix = settings.m_pageNumberPrefix;
    m_firstPage = settings.m_firstPageNumber;
    m_margins[0] = settings.m_topMargin;
    m_margins[1] = settings.m_bottomMargin;
    m_margins[2] = settings.m_leftMargin;
    m_margins[3] = settings.m_rightMargin;
    m_penWidth = settings.m_penWidth;
}

void CSideOppsettPage::StorePage()
{
    CUtskriftPropPage::StorePage();
    CQvSideOppsettInfo& settings = Settings();
    settings.m_pageNumberPrefix = m_prefix;
    settings.m_firstPageNumber = m_firstPage;
    settings.m_topMargin = m_margins[0];
    settings.m_bottomMargin = m_margins[1];
    settings.m_leftMargin = m_margins[2];
    settings.m_rightMargin = m_margins[3];
    settings.m_penWidth = m_penWidth;
}

void CSideOppsettPage::DoDataExchange(CDataExchange* pDX)
{
    CUtskriftPropPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_QV_PAGENO_PREFIX, m_prefix);
    DDX_QvEditInt(pDX, IDC_QV_PAGENO_START, m_firstPage);
    for (int i = 0; i < 4; ++i)
        DDX_QvEditFloat(pDX, kMarginIds[i], m_margins[i]);
    DDX_QvEditFloat(pDX, IDC_QV_PEN_WIDTH, m_penWidth);
}

void CSideOppsettPage::PrepareControls()
{
    // Limits arrive as floats for every field and are cut to whole numbers for an integer field. A
    // control that is missing or is not a CQvEdit is skipped.
    auto prepare = [this](int id, const char* format, float lower, float upper, int length) {
        auto* edit = dynamic_cast<CQvEdit*>(GetDlgItem(id));
        if (!edit)
            return;
        CQvEditData& data = edit->GetEditData();
        data.SetFormat(format);
        if (data.GetType() == QV_EDIT_INT) {
            data.SetIntMin(static_cast<int>(lower));
            data.SetIntMax(static_cast<int>(upper));
        } else {
            data.SetFloatMin(lower);
            data.SetFloatMax(upper);
        }
        // Turns on both ends, so that 0 counts as a real lower limit and not as the lack of one.
        data.GetOwnLimits()->SetFlags(QV_LIMIT_LOWER | QV_LIMIT_UPPER);
        edit->LimitText(length);
    };
    prepare(IDC_QV_PAGENO_START, "%i", 0, 999, 3);
    // The longest margin in this format, 999.0, takes five characters, which is the text length
    // given.
    for (const int id : kMarginIds)
        prepare(id, "%.1f", 0, 999, 5);
    prepare(IDC_QV_PEN_WIDTH, "%.2f", 0, 10, 4);
}

void CSideOppsettPage::UpdateControlStates()
{
    CUtskriftPropPage::UpdateControlStates();
    // Both frames share the one pen width, so either box is enough to enable the field.
    if (CWnd* pen = GetDlgItem(IDC_QV_PEN_WIDTH))
        pen->EnableWindow(IsBoxChecked(IDC_QV_PAGE_FRAME) || IsBoxChecked(IDC_QV_FIGURE_FRAME));
}

void CSideOppsettPage::OnReadStandard()
{
    const CProjectIniFile standard;
    // The page is not taken first: the values read replace the settings, and the reload brings
    // them into the controls.
    Settings().ReadSettings(standard);
    ReloadPage();
}

void CSideOppsettPage::OnWriteStandard()
{
    // If the page's values cannot be taken, nothing is written and the standard keeps its old
    // values.
    if (!TakePage())
        return;
    CProjectIniFile standard;
    Settings().WriteSettings(standard);
}

void CSideOppsettPage::OnReadTemplate()
{
    CFileDialog dialog(TRUE, LoadStringText(IDS_QV_PROJECT_EXTENSION), "*.vrb", OFN_HIDEREADONLY,
                       LoadStringText(IDS_QV_PROJECT_FILTER), this);
    if (dialog.DoModal() != IDOK)
        return;
    CVrkProject project(dialog.GetPathName());
    // A project without an ini file leaves the settings as they were.
    if (CProjectIniFile* store = project.GetIniFile())
        Settings().ReadSettings(*store);
    ReloadPage();
}

void CSideOppsettPage::OnWriteTemplate()
{
    // Comes before the file dialog, so a page that cannot be taken ends the command without asking
    // for a name.
    if (!TakePage())
        return;
    // Asks before an existing file is chosen, because the project is saved under that name right
    // after the dialog closes.
    CFileDialog dialog(FALSE, LoadStringText(IDS_QV_PROJECT_EXTENSION), "*.vrb", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       LoadStringText(IDS_QV_PROJECT_FILTER), this);
    if (dialog.DoModal() != IDOK)
        return;
    CVrkProject project(dialog.GetPathName());
    project.Save();
    if (CProjectIniFile* store = project.GetIniFile())
        Settings().WriteSettings(*store);
}
