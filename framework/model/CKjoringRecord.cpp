#include "framework/model/CKjoringRecord.h"

#include "framework/model/CBlankeRecord.h"
#include "framework/model/CProjectIniFile.h"
#include "framework/model/CSkriftRecord.h"
#include "framework/model/QvProgram.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CKjoringRecord, CQvRecord)
IMPLEMENT_FIELD_MAP(CKjoringRecord)

CKjoringRecord::CKjoringRecord() = default;

CKjoringRecord::~CKjoringRecord()
{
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

void CKjoringRecord::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefineLongField(dx, m_pageFlags, KJ_PAGE_FLAGS);
    DefineFloatField(dx, m_topMargin, KJ_TOP_MARGIN, {.format = "%.1f"});
    DefineFloatField(dx, m_bottomMargin, KJ_BOTTOM_MARGIN, {.format = "%.1f"});
    DefineFloatField(dx, m_leftMargin, KJ_LEFT_MARGIN, {.format = "%.1f"});
    DefineFloatField(dx, m_rightMargin, KJ_RIGHT_MARGIN, {.format = "%.1f"});
    DefineFloatField(dx, m_penWidth1, KJ_PEN_WIDTH_1, {.format = "%.2f"});
    DefineFloatField(dx, m_penWidth2, KJ_PEN_WIDTH_2, {.format = "%.2f"});
    DefineIntField(dx, m_firstPageNumber, KJ_FIRST_PAGE_NUMBER);
    DefineStringField(dx, m_pageNumberPrefix, KJ_PAGE_NUMBER_PREFIX);
    DefineStringField(dx, m_signature, KJ_SIGNATURE);
    DefineStringField(dx, m_heading, KJ_HEADING);
    DefineStringField(dx, m_footer, KJ_FOOTER);
    DefineStringField(dx, m_firstPageHeading, KJ_FIRST_PAGE_HEADING);
    DefineStringField(dx, m_lastPageText, KJ_LAST_PAGE_TEXT);
    DefineStringField(dx, m_headerText, KJ_HEADER_TEXT);
    DefineStringField(dx, m_firstPageText, KJ_FIRST_PAGE_TEXT);
}

int CKjoringRecord::GetFileFormatFlags(int& flags)
{
    // The run record takes files of every version.
    CQvRecord::GetFileFormatFlags(flags);
    if (GetFileDataVersion() < KJ_VERSION_WITH_PROJECT_TEXTS)
        flags |= 0x002;
    return 1;
}

bool CKjoringRecord::IsFieldInFile(int fieldId) const
{
    if (fieldId == KJ_HEADER_TEXT || fieldId == KJ_FIRST_PAGE_TEXT)
        return GetFileDataVersion() >= KJ_VERSION_WITH_PROJECT_TEXTS;
    return true;
}

void CKjoringRecord::ResolveLinks(LPCTSTR)
{
    ResolvePointersDeep();
    ResetStatesDeep();
}

// The calculation's numbers.

bool CKjoringRecord::CheckCalcInput() const
{
    CQvCalcInput input;
    GetCalcInput(input);
    QvFieldRef invalid = input.FindInvalidNumber();
    // Whatever else the document holds, a number that is none reaches no
    // run: a calculation may read more than it names. Results are left to
    // the run, which writes them anew.
    if (!invalid)
        invalid = FindNonFiniteInputNumber(*this);
    if (!invalid)
        return true;
    TellUser(CQvCalcInput::InvalidNumberMessage(invalid), MB_OK | MB_ICONERROR);
    return false;
}

int CKjoringRecord::KeepFiniteResults(int bits) const
{
    // A run that reached no step (refused before it began) changed nothing.
    if (bits == 0)
        return 0;
    const int state = m_pDocument ? m_pDocument->GetCalcState() : 0;
    const NonFiniteNumbers found = FindNonFiniteNumbers(*this);
    // A number that is none where this run wrote: the input was whole
    // before it (CheckCalcInput), so the run made it. Its steps feed one
    // another, a record's calculation mask need not name the program's own
    // step (a library's records carry the library's bits), and the run may
    // have written over the results of a step valid before: no step
    // stands. Without one, a step valid from before goes when a result its
    // bit names is none.
    const bool runMadeOne = found.other || (found.resultMasks & bits) != 0;
    const int dropped = runMadeOne ? bits | state : found.resultMasks & state;
    if (dropped == 0)
        return bits;
    if (m_pDocument)
        m_pDocument->SetCalcState(state & ~dropped);
    AfxMessageBox(LoadStringText(IDS_QV_RESULTS_NOT_NUMBERS), MB_OK | MB_ICONERROR);
    return bits & ~dropped;
}

void CKjoringRecord::OnClose()
{
    CloseOnce();
}

void CKjoringRecord::GetNormName(CString& text)
{
    text = LoadStringLine(IDS_QV_NORM, 1);
}

CQvRecord* CKjoringRecord::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list == &m_fonts)
        return new CSkriftRecord;
    if (list == &m_blankLines)
        return new CBlankeRecord;
    return CQvRecord::CreateChild(list, kind, fieldId);
}

namespace {

// A new document lists at least the fonts of the first seven text kinds.
constexpr int kLeastFontCount = 7;

} // namespace

void CKjoringRecord::LoadDefaultPageLayout()
{
    // The layout is the new document's starting point, not a change of it:
    // nothing is recorded, announced or marked modified.
    CQvChangeTrackingOff quiet;
    const CProjectIniFile layout; // the default layout in the registry

    m_pageFlags = layout.GetFlag();
    m_topMargin = layout.GetTopMargin();
    m_bottomMargin = layout.GetBottomMargin();
    m_leftMargin = layout.GetLeftMargin();
    m_rightMargin = layout.GetRightMargin();
    // The layout keeps one pen width, for both.
    m_penWidth1 = layout.GetPenWidth();
    m_penWidth2 = layout.GetPenWidth();
    m_firstPageNumber = layout.GetPagenoStart();
    m_pageNumberPrefix = layout.GetPagenoPrefix();
    m_headerText = layout.GetHeaderText();
    m_footer = layout.GetFooterText();
    m_firstPageText = layout.GetFirstPageText();
    m_lastPageText = layout.GetLastPageText();
    m_signature = QvUserInitials();
    if (m_signature.IsEmpty())
        m_signature = layout.GetInitials();

    // A count below zero lists no font; a count beyond the text kinds (a
    // hand-edited store) lists no more than there are kinds.
    const int listed = std::clamp(layout.GetFontCount(), 0, CProjectIniFile::FONT_KIND_COUNT);
    const int fontCount = std::max(listed, kLeastFontCount);
    for (int kind = 0; kind < fontCount; ++kind) {
        LOGFONT font;
        int pointSize = 0;
        COLORREF color = 0;
        if (kind < listed)
            layout.ReadFontSpec(kind, font, pointSize, color);
        else
            CProjectIniFile::GetDefaultFont(kind, font, pointSize, color);
        auto* record = new CSkriftRecord;
        m_fonts.AddTail(record);
        record->SetFontSpec(font, pointSize, static_cast<LONG>(color));
    }
    for (int kind = 0; kind < CProjectIniFile::BLANK_KIND_COUNT; ++kind) {
        auto* record = new CBlankeRecord;
        m_blankLines.AddTail(record);
        record->SetBlankLines(layout.GetBlanks(kind));
    }
}

void CKjoringRecord::GetFontOfKind(int kind, LOGFONT& font, int& pointSize, LONG& color) const
{
    const POSITION pos = m_fonts.FindIndex(kind);
    if (const auto* record = pos ? DynamicDowncast<CSkriftRecord>(m_fonts.GetRecordAt(pos)) : nullptr) {
        record->GetFontSpec(font, pointSize, color);
        return;
    }
    COLORREF defaultColor = 0;
    CProjectIniFile::GetDefaultFont(kind, font, pointSize, defaultColor);
    color = static_cast<LONG>(defaultColor);
}

int CKjoringRecord::GetBlankLinesOfKind(int kind) const
{
    const POSITION pos = m_blankLines.FindIndex(kind);
    if (const auto* record = pos ? DynamicDowncast<CBlankeRecord>(m_blankLines.GetRecordAt(pos)) : nullptr)
        return record->GetBlankLines();
    return CProjectIniFile::GetDefaultBlanks(kind);
}
