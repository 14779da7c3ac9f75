/*
 * Keeps the page layout of a run: margins, pen widths, page texts, and the lists of print fonts
 * and blank-line counts. Initialize joins the two lists to the record's child lists, and the
 * destructor takes them out again. DefineFields ties each field id to its member, while the file's
 * data version decides which of those fields a file holds.
 */
#include "framework/core/CKjoringRecord.h"

#include "framework/core/CVrkDocument.h"
#include "framework/core/CoreStrings.h"
#include "platform/StringTable.h"

IMPLEMENT_DYNCREATE(CKjoringRecord, CQvRecord)
IMPLEMENT_FIELD_MAP(CKjoringRecord)

CKjoringRecord::CKjoringRecord() = default;

CKjoringRecord::~CKjoringRecord()
{
    // The document would otherwise keep a pointer to a destroyed record. A root that is another
    // record is left alone.
    if (m_pDocument && m_pDocument->GetRootRecord() == this)
        m_pDocument->SetRootRecord(nullptr);
    // The lists are members: they leave the child lists before they go.
    RemoveChildList(&m_fonts);
    RemoveChildList(&m_blankLines);
}

void CKjoringRecord::Initialize()
{
    CQvRecord::Initialize();
    m_fonts.SetOwned(false);
    m_blankLines.SetOwned(false);
    AddChildList(&m_fonts);
    AddChildList(&m_blankLines);
}

// Margins are formatted with one decimal and pen widths with two, so a width of 0.35 keeps its
// last digit.
void CKjoringRecord::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefineLongField(dx, m_pageFlags, KJ_PAGE_FLAGS, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DefineFloatField(dx, m_topMargin, KJ_TOP_MARGIN, 0, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    DefineFloatField(dx, m_bottomMargin, KJ_BOTTOM_MARGIN, 0, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    DefineFloatField(dx, m_leftMargin, KJ_LEFT_MARGIN, 0, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    DefineFloatField(dx, m_rightMargin, KJ_RIGHT_MARGIN, 0, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    DefineFloatField(dx, m_penWidth1, KJ_PEN_WIDTH_1, 0, 0, "%.2f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    DefineFloatField(dx, m_penWidth2, KJ_PEN_WIDTH_2, 0, 0, "%.2f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    DefineIntField(dx, m_firstPageNumber, KJ_FIRST_PAGE_NUMBER, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DefineStringField(dx, m_pageNumberPrefix, KJ_PAGE_NUMBER_PREFIX, 0, 0, nullptr);
    DefineStringField(dx, m_signature, KJ_SIGNATURE, 0, 0, nullptr);
    DefineStringField(dx, m_heading, KJ_HEADING, 0, 0, nullptr);
    DefineStringField(dx, m_footer, KJ_FOOTER, 0, 0, nullptr);
    DefineStringField(dx, m_firstPageHeading, KJ_FIRST_PAGE_HEADING, 0, 0, nullptr);
    DefineStringField(dx, m_lastPageText, KJ_LAST_PAGE_TEXT, 0, 0, nullptr);
    DefineStringField(dx, m_headerText, KJ_HEADER_TEXT, 0, 0, nullptr);
    DefineStringField(dx, m_firstPageText, KJ_FIRST_PAGE_TEXT, 0, 0, nullptr);
}

int CKjoringRecord::GetFileFormatFlags(int& flags)
{
    // The run record takes files of every version.
    CQvRecord::GetFileFormatFlags(flags);
    // The flag is added to those the base class has set. It uses the same version limit as
    // IsFieldInFile, so the two must change together.
    if (GetFileDataVersion() < KJ_VERSION_WITH_PROJECT_TEXTS)
        flags |= 0x002;
    return 1;
}

// Files older than the limit lack the header text and the first page text; all other fields count
// as present in every version.
bool CKjoringRecord::IsFieldInFile(int fieldId) const
{
    if (fieldId == KJ_HEADER_TEXT || fieldId == KJ_FIRST_PAGE_TEXT)
        return GetFileDataVersion() >= KJ_VERSION_WITH_PROJECT_TEXTS;
    return true;
}

void CKjoringRecord::ResolveLinks(LPCTSTR)
{
    // Pointers are resolved before the states are reset, in both cases through the deep variants.
    ResolvePointersDeep();
    ResetStatesDeep();
}

void CKjoringRecord::OnClose()
{
    CloseOnce();
}

void CKjoringRecord::GetNormName(CString& text)
{
    // The strings are registered first so that the lookup can find the text.
    RegisterCoreStrings();
    text = LoadStringLine(IDS_QV_NORM, 1);
}

// Only the signature is set here, and without an application object it too stays as it was.
void CKjoringRecord::LoadDefaultPageLayout()
{
    // The default page layout lives in the project settings store; without
    // it a new run keeps the declared initial values, signed by the user.
    if (const CQvWinApp* app = QvGetApp())
        m_signature = app->GetUserInitials();
}
