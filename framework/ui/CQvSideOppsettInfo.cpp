/*
 * Carries a document's report format between its run record, the member values held here and
 * project settings stores. Load and Store exchange the members with the run record and answer 0
 * when there is none; ReadSettings and WriteSettings exchange them with a store and touch neither
 * record nor document. The members are the only link between the two sides, so a template reaches
 * the record by ReadSettings and then Store. Store empties the font and blank-line lists, so a
 * Load or ReadSettings has to fill them before they are used again.
 */
#include "framework/ui/CQvSideOppsettInfo.h"

#include "framework/model/CBlankeRecord.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CProjectIniFile.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CSkriftRecord.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CQvSideOppsettInfo, CQvPropertyInfo)

CKjoringRecord* CQvSideOppsettInfo::GetRunRecord() const
{
    // A source that is null or is no record document gives null here, which Load and Store turn
    // into the answer 0.
    const auto* document = dynamic_cast<CQvRecordDocument*>(m_pSource);
    return document ? document->GetRunRecord() : nullptr;
}

int CQvSideOppsettInfo::Load()
{
    const CKjoringRecord* run = GetRunRecord();
    if (!run)
        return 0;
    // The number values and texts are read under the same field ids that Store writes, so a field
    // added here needs its line there too.
    m_flags = run->GetLong(KJ_PAGE_FLAGS);
    m_topMargin = run->GetFloat(KJ_TOP_MARGIN);
    m_bottomMargin = run->GetFloat(KJ_BOTTOM_MARGIN);
    m_leftMargin = run->GetFloat(KJ_LEFT_MARGIN);
    m_rightMargin = run->GetFloat(KJ_RIGHT_MARGIN);
    m_penWidth = run->GetFloat(KJ_PEN_WIDTH_1);
    m_firstPageNumber = run->GetInt(KJ_FIRST_PAGE_NUMBER);
    m_pageNumberPrefix = run->GetString(KJ_PAGE_NUMBER_PREFIX);
    m_firstPageProject = run->GetString(KJ_FIRST_PAGE_TEXT);
    m_firstPageDocument = run->GetString(KJ_FIRST_PAGE_HEADING);
    m_signature = run->GetString(KJ_SIGNATURE);
    m_lastPageText = run->GetString(KJ_LAST_PAGE_TEXT);
    m_headerProject = run->GetString(KJ_HEADER_TEXT);
    m_headerDocument = run->GetString(KJ_HEADING);
    m_footer = run->GetString(KJ_FOOTER);
    // The loop appends, so without this a second Load would double the list.
    m_fonts.clear();
    // Only the local pointer is const; GetRunRecord hands out a plain one, and the list calls
    // below are made on the record without the const.
    CKjoringRecord& record = const_cast<CKjoringRecord&>(*run);
    for (int i = 0; i < record.GetFontList().GetCount(); ++i) {
        QvFontChoice fontChoice;
        // The record gives the colour as a LONG, so it passes through this local and is cast;
        // Store casts it back.
        LONG color = 0;
        record.GetFontOfKind(i, fontChoice.font, fontChoice.pointSize, color);
        fontChoice.color = static_cast<COLORREF>(color);
        m_fonts.push_back(fontChoice);
    }
    m_blanks.clear();
    // The place in the list is the kind, here as for the fonts, so the order must stay as the
    // record has it.
    for (int i = 0; i < record.GetBlankLineList().GetCount(); ++i)
        m_blanks.push_back(static_cast<WORD>(record.GetBlankLinesOfKind(i)));
    return 1;
}

int CQvSideOppsettInfo::Store()
{
    CKjoringRecord* run = GetRunRecord();
    if (!run)
        return 0;
    {
        // The page layout is no change of the model: no undo, no notices.
        CQvChangeTrackingOff quiet;
        run->PutLong(m_flags, KJ_PAGE_FLAGS);
        run->PutFloat(m_topMargin, KJ_TOP_MARGIN);
        run->PutFloat(m_bottomMargin, KJ_BOTTOM_MARGIN);
        run->PutFloat(m_leftMargin, KJ_LEFT_MARGIN);
        run->PutFloat(m_rightMargin, KJ_RIGHT_MARGIN);
        run->PutFloat(m_penWidth, KJ_PEN_WIDTH_1);
        run->PutInt(m_firstPageNumber, KJ_FIRST_PAGE_NUMBER);
        run->PutString(m_pageNumberPrefix, KJ_PAGE_NUMBER_PREFIX);
        run->PutString(m_firstPageProject, KJ_FIRST_PAGE_TEXT);
        run->PutString(m_firstPageDocument, KJ_FIRST_PAGE_HEADING);
        run->PutString(m_signature, KJ_SIGNATURE);
        run->PutString(m_lastPageText, KJ_LAST_PAGE_TEXT);
        run->PutString(m_headerProject, KJ_HEADER_TEXT);
        run->PutString(m_headerDocument, KJ_HEADING);
        run->PutString(m_footer, KJ_FOOTER);
        CQvRecordList& fonts = run->GetFontList();
        // The shorter list sets the limit: with 5 records and 3 choices, records 0 to 2 are
        // written and 3 and 4 keep their fonts. No record is added or removed.
        const int fontCount = std::min(fonts.GetCount(), static_cast<int>(m_fonts.size()));
        for (int i = 0; i < fontCount; ++i) {
            // An entry of another class is passed over but still uses up its index, so the later
            // choices stay with their own kinds.
            if (auto* record = DynamicDowncast<CSkriftRecord>(fonts.GetAt(i)))
                record->SetFontSpec(m_fonts[static_cast<std::size_t>(i)].font, m_fonts[static_cast<std::size_t>(i)].pointSize,
                                    static_cast<LONG>(m_fonts[static_cast<std::size_t>(i)].color));
        }
        CQvRecordList& blanks = run->GetBlankLineList();
        const int blankCount = std::min(blanks.GetCount(), static_cast<int>(m_blanks.size()));
        for (int i = 0; i < blankCount; ++i) {
            if (auto* record = DynamicDowncast<CBlankeRecord>(blanks.GetAt(i)))
                record->SetBlankLines(m_blanks[static_cast<std::size_t>(i)]);
        }
    }
    // The number values and texts stay, but a second Store without a new Load would write no fonts
    // or blank lines, and WriteSettings would give counts of 0.
    m_fonts.clear();
    m_blanks.clear();
    // The mark is set by an explicit call, after the block that keeps change tracking off has
    // ended.
    if (CQvRecordDocument* document = run->GetDocument())
        document->SetModifiedFlag(TRUE);
    return 1;
}

// Overwrites the members only; the document hears nothing until Store. The two headings,
// m_headerDocument and m_firstPageDocument, are left alone.
void CQvSideOppsettInfo::ReadSettings(const CProjectIniFile& store)
{
    m_flags = store.GetFlag();
    m_topMargin = store.GetTopMargin();
    m_bottomMargin = store.GetBottomMargin();
    m_leftMargin = store.GetLeftMargin();
    m_rightMargin = store.GetRightMargin();
    m_penWidth = store.GetPenWidth();
    m_firstPageNumber = store.GetPagenoStart();
    m_pageNumberPrefix = store.GetPagenoPrefix();
    m_headerProject = store.GetHeaderText();
    m_footer = store.GetFooterText();
    m_signature = store.GetInitials();
    m_firstPageProject = store.GetFirstPageText();
    m_lastPageText = store.GetLastPageText();
    // A negative count from the store becomes 0 and one above FONT_KIND_COUNT becomes
    // FONT_KIND_COUNT, which bounds both the resize and the loop.
    const int fonts = std::clamp(store.GetFontCount(), 0, CProjectIniFile::FONT_KIND_COUNT);
    // The list grows but never shrinks: with 5 choices loaded and 3 in the store, 0 to 2 are
    // replaced and 3 and 4 keep their values.
    if (static_cast<int>(m_fonts.size()) < fonts)
        m_fonts.resize(static_cast<std::size_t>(fonts));
    for (int i = 0; i < fonts; ++i) {
        QvFontChoice& fontChoice = m_fonts[static_cast<std::size_t>(i)];
        store.ReadFontSpec(i, fontChoice.font, fontChoice.pointSize, fontChoice.color);
    }
    // The blank lines follow the same rule as the fonts: a bounded count, and entries past it
    // kept.
    const int blanks = std::clamp(store.GetBlankCount(), 0, CProjectIniFile::BLANK_KIND_COUNT);
    if (static_cast<int>(m_blanks.size()) < blanks)
        m_blanks.resize(static_cast<std::size_t>(blanks));
    for (int i = 0; i < blanks; ++i)
        m_blanks[static_cast<std::size_t>(i)] = static_cast<WORD>(store.GetBlanks(i));
}

void CQvSideOppsettInfo::WriteSettings(CProjectIniFile& store) const
{
    store.SetFlag(m_flags);
    store.SetTopMargin(m_topMargin);
    store.SetBottomMargin(m_bottomMargin);
    store.SetLeftMargin(m_leftMargin);
    store.SetRightMargin(m_rightMargin);
    store.SetPenWidth(m_penWidth);
    store.SetPagenoStart(m_firstPageNumber);
    store.SetPagenoPrefix(m_pageNumberPrefix);
    store.SetHeaderText(m_headerProject);
    store.SetFooterText(m_footer);
    store.SetInitials(m_signature);
    store.SetFirstPageText(m_firstPageProject);
    store.SetLastPageText(m_lastPageText);
    // The count is the full size of the list, while ReadSettings takes back at most
    // FONT_KIND_COUNT of them.
    store.SetFontCount(static_cast<int>(m_fonts.size()));
    for (std::size_t i = 0; i < m_fonts.size(); ++i)
        store.WriteFontSpec(static_cast<int>(i), m_fonts[i].font, m_fonts[i].pointSize, m_fonts[i].color);
    store.SetBlankCount(static_cast<int>(m_blanks.size()));
    for (std::size_t i = 0; i < m_blanks.size(); ++i)
        store.SetBlanks(static_cast<int>(i), m_blanks[i]);
    // Comes last, when every value and both lists have been handed to the store.
    store.Flush();
}

void CQvSideOppsettInfo::SetFlag(LONG bits, bool on)
{
    // With flags 5, setting bits 2 gives 7 and clearing bits 4 gives 1; the other bits stay.
    // HasFlag is true as soon as one of the bits asked for is set.
    m_flags = on ? (m_flags | bits) : (m_flags & ~bits);
}
