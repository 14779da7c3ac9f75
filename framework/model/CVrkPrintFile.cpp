/*
 * Writes the parts of a report around its body, as the page options of the run record ask.
 * PrintPageDecorations sets the order: the page setup loads m_layoutFlags, which HasOption tests
 * in the later steps, and defines the body region on which header, footer and contents are laid
 * out; the font table then fills the font slots and m_blankLines, which the later steps use by
 * kind. Column tabs come from texts measured in width slot 0 and are deleted after use. Figures
 * marked to be held back wait in m_heldFigure until FlushPendingFigure begins them or EndFigure
 * drops them.
 */
#include "framework/model/CVrkPrintFile.h"

#include "framework/model/CKjoringRecord.h"
#include "framework/model/CProjectIniFile.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CVkaloIniFile.h"
#include "framework/model/ReportStrings.h"
#include "platform/base/CTime.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNAMIC(CVrkPrintFile, CQvPrintFile)

namespace {

// Layout values of op 5 and ops 53/54.
constexpr int kAfterSlot0 = -19;
constexpr int kLeftEdgeAndIndent = -5;
constexpr int kMeasureResetInChars = 5; // reset the running width; the value in average character widths

// Ends of a rule: from the left margin less the frame gap to the right
// margin plus the frame gap.
constexpr int kRuleLeft = -14;
constexpr int kRuleRight = -15;

// The gap between the page frame and the margins, tenths of a millimetre.
constexpr int kFrameGap = 20;

enum CompanyValueKind { COMPANY_NAME, COMPANY_ADDRESS_1, COMPANY_ADDRESS_2, COMPANY_POSTAL_PLACE, COMPANY_PHONE,
                        COMPANY_FAX };

} // namespace

CVrkPrintFile::CVrkPrintFile() = default;

CVrkPrintFile::~CVrkPrintFile() = default;

// The file's own list answers for the kinds it holds; a negative kind, one beyond the list or a
// call before WriteFontTable gets the project default.
int CVrkPrintFile::GetBlankLines(int kind) const
{
    if (kind >= 0 && kind < m_blankLines.GetSize())
        return m_blankLines[kind];
    return CProjectIniFile::GetDefaultBlanks(kind);
}

// ---- Decorations ----

void CVrkPrintFile::PrintPageDecorations()
{
    WritePageSetup();
    WriteFontTable();
    if (!m_pRunRecord)
        return; // no page layout: a plain body without header, footer or cover
    WritePageHeader();
    WritePageFooter();
    WriteCoverPage();
    WriteContentsRequest();
}

void CVrkPrintFile::WritePageSetup()
{
    // Without a run record the margins and options stay as they are, but the body region below is
    // still defined and selected for the plain body.
    if (m_pRunRecord) {
        const CKjoringRecord& run = *m_pRunRecord;
        // Loaded first because HasOption in the next lines reads it.
        m_layoutFlags = run.GetLong(KJ_PAGE_FLAGS);
        m_pageNumberPending = HasOption(PL_HEADER_PAGE_NUMBER);
        m_datePending = HasOption(PL_HEADER_DATE);
        // Whole millimetres, in tenths.
        SetMargin(2, static_cast<int>(run.GetFloat(KJ_TOP_MARGIN)) * 10);
        // The cast cuts before the multiplication: 12.7 becomes 12 and then 120, not 127.
        SetMargin(3, static_cast<int>(run.GetFloat(KJ_BOTTOM_MARGIN)) * 10);
        SetMargin(0, static_cast<int>(run.GetFloat(KJ_LEFT_MARGIN)) * 10);
        SetMargin(1, static_cast<int>(run.GetFloat(KJ_RIGHT_MARGIN)) * 10);
        // Scaled by a hundred and cut to a whole number, so 0.25 gives 25; the page frame and the
        // rules of header and footer share it.
        m_penWidth = static_cast<int>(static_cast<double>(run.GetFloat(KJ_PEN_WIDTH_1)) * 100.0);
        if (HasOption(PL_PAGE_FRAME))
            SetPageFrame(m_penWidth, kFrameGap, kFrameGap);
        if (m_pageNumberPending) {
            SetFirstPageNumber(run.GetInt(KJ_FIRST_PAGE_NUMBER));
            SetPageNumberPrefix(run.GetString(KJ_PAGE_NUMBER_PREFIX));
        }
    }
    m_bodyRegion = DefineRegion(0, -13, -12);
    SelectLayout(m_bodyRegion);
    SetChapterPageBreak(HasOption(PL_CHAPTER_PAGE_BREAK) ? 1 : 0);
}

void CVrkPrintFile::WriteFontTable()
{
    // DefineFont gets no slot number, so the fonts must go out in ascending order of kind for
    // SelectFont to find them by kind. With 5 fonts listed, kinds 0 to 4 come from the record and
    // the default loop goes on at 5; a list of PF_COUNT or more leaves that loop nothing to do.
    int defined = 0;
    if (m_pRunRecord) {
        CQvRecordList& fonts = m_pRunRecord->GetFontList();
        for (; defined < fonts.GetCount(); ++defined) {
            LOGFONT font{};
            int size = 0;
            LONG color = 0;
            m_pRunRecord->GetFontOfKind(defined, font, size, color);
            DefineFont(&font, size, static_cast<COLORREF>(color));
        }
    }
    // A document made while the default layout listed fewer fonts than
    // there are text kinds still prints every kind: the missing ones in
    // their default fonts.
    for (; defined < PF_COUNT; ++defined) {
        LOGFONT font{};
        int size = 0;
        COLORREF color = 0;
        CProjectIniFile::GetDefaultFont(defined, font, size, color);
        DefineFont(&font, size, color);
    }
    m_blankLines.RemoveAll();
    if (m_pRunRecord) {
        const int listed = m_pRunRecord->GetBlankLineList().GetCount();
        for (int kind = 0; kind < listed; ++kind)
            m_blankLines.Add(static_cast<WORD>(m_pRunRecord->GetBlankLinesOfKind(kind)));
    }
    // The size is the next kind to fill: after 3 listed entries the defaults start at kind 3.
    while (m_blankLines.GetSize() < BK_COUNT)
        m_blankLines.Add(static_cast<WORD>(CProjectIniFile::GetDefaultBlanks(static_cast<int>(m_blankLines.GetSize()))));
}

// Called before a header line is ended, so that the stamps share the line with the text already on
// it. Each pending flag is cleared once its stamp is out, which makes later calls write nothing.
// The alignment goes back to 0 because the callers write their next text without setting one.
void CVrkPrintFile::WriteStampLines()
{
    if (m_datePending) {
        const CQvCountrySettings& settings = CQvCountrySettings::Instance();
        const CTime now = CTime::GetCurrentTime();
        CString date, time;
        settings.FormatDate(now, date, settings.GetShortDateFormat());
        settings.FormatTime(now, time);
        SelectFont(PF_HEADER);
        SetAlignment(2);
        WriteText(date + "  " + time);
        SetAlignment(0);
        m_datePending = FALSE;
    }
    if (m_pageNumberPending) {
        SelectFont(PF_HEADER);
        SetAlignment(1);
        WritePageNumber();
        SetAlignment(0);
        m_pageNumberPending = FALSE;
    }
}

void CVrkPrintFile::WriteBodyRule()
{
    WriteRule(kRuleLeft, kRuleRight, m_penWidth, 0);
}

// Collects characters up to each LF and drops every CR, so "A\r\nB" gives A, a new line and B. The
// last line is written without a new line, even when it is empty; the callers add their own.
void CVrkPrintFile::WriteLines(const CString& text)
{
    CString line;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        if (ch == '\r')
            continue;
        if (ch == '\n') {
            WriteText(line);
            NewLines(1);
            line.Empty();
        } else {
            line += ch;
        }
    }
    WriteText(line);
}

// The tab takes its place from the widths gathered in slot 0, so the reset must come first and
// nothing else may measure into that slot before the tab is defined. The caller deletes the
// returned tab when its lines are written.
int CVrkPrintFile::DefineTabAfterWidest(std::initializer_list<const char*> texts, int fontSlot)
{
    ResetWidthSlot(0);
    for (const char* text : texts)
        MeasureText(0, fontSlot, text, 1, kMeasureResetInChars);
    return DefineTab(kAfterSlot0, kLeftEdgeAndIndent, 0, 0);
}

// Leaves PF_DATA selected; a caller that goes on with other text must select its font again.
void CVrkPrintFile::WriteLabelAndValue(const char* label, const CString& value, int tab)
{
    SelectFont(PF_FIXED_TEXT);
    WriteText(label);
    SelectFont(PF_DATA);
    WriteCell(value, tab, 0);
    NewLines(1);
}

CString CVrkPrintFile::CompanyValue(int which) const
{
    const CVkaloIniFile company;
    switch (which) {
    case COMPANY_NAME:
        return company.GetUserName();
    case COMPANY_ADDRESS_1:
        return company.GetAddress1();
    case COMPANY_ADDRESS_2:
        return company.GetAddress2();
    case COMPANY_POSTAL_PLACE:
        return company.GetPostalPlace();
    case COMPANY_PHONE:
        return company.GetPhone();
    case COMPANY_FAX:
        return company.GetFax();
    default:
        return CString();
    }
}

CString CVrkPrintFile::DocumentPath() const
{
    const CQvRecordDocument* document = m_pRunRecord ? m_pRunRecord->GetDocument() : nullptr;
    return document ? document->GetDocumentPath() : CString();
}

void CVrkPrintFile::WritePageHeader()
{
    const bool frame = HasOption(PL_PAGE_FRAME);
    // A page frame suppresses this rule, so with a frame this option alone opens no header.
    const bool ruleAbove = HasOption(PL_HEADER_RULE_ABOVE) && !frame;
    const LONG lineBits = PL_HEADER_COMPANY | PL_HEADER_PROJECT | PL_HEADER_DOCUMENT | PL_HEADER_MODULE |
                          PL_HEADER_CHAPTER | PL_HEADER_RULE_BELOW;
    // The date and page number options are not among these bits: alone they open no header, as
    // WriteStampLines only adds to one opened for another reason.
    if (!(m_layoutFlags & lineBits) && !ruleAbove)
        return;
    BeginPageHeader();
    SelectLayout(m_bodyRegion);
    SelectFont(PF_HEADER);
    if (ruleAbove) {
        WriteBodyRule();
        NewLines(1);
    }
    const CKjoringRecord& run = *m_pRunRecord;
    const std::pair<LONG, CString> lines[] = {
        {PL_HEADER_COMPANY, HasOption(PL_HEADER_COMPANY) ? CompanyValue(COMPANY_NAME) : CString()},
        {PL_HEADER_PROJECT, run.GetString(KJ_HEADER_TEXT)},
        {PL_HEADER_DOCUMENT, run.GetString(KJ_HEADING)},
    };
    for (const auto& [bit, text] : lines) {
        // An empty text takes no line, and the stamps wait for the next one: without a company
        // name they stand on the project line, if that has text.
        if (!HasOption(bit) || text.IsEmpty())
            continue;
        SelectFont(PF_HEADER);
        WriteText(text);
        WriteStampLines();
        NewLines(1);
    }
    if (HasOption(PL_HEADER_MODULE)) {
        const CString label = LoadStringText(IDS_QV_MODULE_LABEL);
        const int tab = DefineTabAfterWidest({label}, PF_FIXED_TEXT);
        SelectFont(PF_HEADER);
        WriteText(label);
        WriteCell(LoadStringText(IDS_QV_PROGRAM_MODULE), tab, 0);
        WriteStampLines();
        NewLines(1);
        DeleteTab(tab);
    }
    if (HasOption(PL_HEADER_CHAPTER)) {
        SelectFont(PF_HEADER);
        WriteHeadingAtTab(-1, 0);
        WriteStampLines();
        NewLines(1);
    }
    if (HasOption(PL_HEADER_RULE_BELOW))
        WriteBodyRule();
    // Catches the stamps when no line above was written, as with a rule alone; otherwise both
    // flags are already clear.
    WriteStampLines();
    NewLines(GetBlankLines(BK_AFTER_HEADER));
    EndPageHeader();
}

void CVrkPrintFile::WritePageFooter()
{
    const bool frame = HasOption(PL_PAGE_FRAME);
    const bool ruleBelow = HasOption(PL_FOOTER_RULE_BELOW) && !frame;
    // HasOption is true when at least one of the joined bits is set. As in the header, a frame
    // suppresses the outer rule, which then opens no footer by itself.
    if (!HasOption(PL_FOOTER_TEXT | PL_FOOTER_RULE_ABOVE | PL_FOOTER_PATH) && !ruleBelow)
        return;
    BeginPageFooter();
    SelectLayout(m_bodyRegion);
    SelectFont(PF_FOOTER);
    NewLines(GetBlankLines(BK_BEFORE_FOOTER));
    if (HasOption(PL_FOOTER_RULE_ABOVE)) {
        WriteBodyRule();
        NewLines(1);
    }
    if (HasOption(PL_FOOTER_TEXT)) {
        const CString footer = m_pRunRecord->GetString(KJ_FOOTER);
        if (!footer.IsEmpty()) {
            WriteText(footer);
            NewLines(1);
        }
    }
    if (HasOption(PL_FOOTER_PATH)) {
        // Unlike the footer text, the path takes its line even when it is empty.
        SetAlignment(1);
        WriteText(DocumentPath());
        SetAlignment(0);
        NewLines(1);
    }
    if (ruleBelow)
        WriteBodyRule();
    EndPageFooter();
}

void CVrkPrintFile::WriteCoverPage()
{
    const LONG coverBits = PL_COVER_COMPANY | PL_COVER_ADDRESS | PL_COVER_PROJECT | PL_COVER_DATE | PL_COVER_TIME |
                           PL_COVER_SIGNATURE | PL_COVER_PROGRAM | PL_COVER_PATH;
    // Returning here also skips the subtitle and the page break at the end, so no empty cover is
    // left in front.
    if (!(m_layoutFlags & coverBits))
        return; // the document heading alone makes no cover page
    CKjoringRecord& run = *m_pRunRecord;
    if (HasOption(PL_COVER_COMPANY)) {
        const CString name = CompanyValue(COMPANY_NAME);
        if (!name.IsEmpty()) {
            SelectFont(PF_COMPANY);
            WriteText(name);
            NewLines(1);
        }
    }
    if (HasOption(PL_COVER_ADDRESS)) {
        SelectFont(PF_ADDRESS);
        for (const int which : {COMPANY_ADDRESS_1, COMPANY_ADDRESS_2, COMPANY_POSTAL_PLACE}) {
            const CString line = CompanyValue(which);
            if (!line.IsEmpty()) {
                WriteText(line);
                NewLines(1);
            }
        }
        // Both labels are measured even if one number is missing, so the numbers start at the same
        // place in either case.
        const int tab = DefineTabAfterWidest({"Telefon:", "Telefaks:"}, PF_ADDRESS);
        const std::pair<const char*, CString> numbers[] = {{"Telefon:", CompanyValue(COMPANY_PHONE)},
                                                           {"Telefaks:", CompanyValue(COMPANY_FAX)}};
        for (const auto& [label, value] : numbers) {
            if (value.IsEmpty())
                continue;
            WriteText(label);
            WriteCell(value, tab, 0);
            NewLines(1);
        }
        DeleteTab(tab);
    }
    const std::pair<LONG, CString> headings[] = {{PL_COVER_PROJECT, run.GetString(KJ_FIRST_PAGE_TEXT)},
                                                 {PL_COVER_DOCUMENT, run.GetString(KJ_FIRST_PAGE_HEADING)}};
    for (const auto& [bit, text] : headings) {
        if (!HasOption(bit) || text.IsEmpty())
            continue;
        SelectFont(PF_PROJECT_TITLE);
        NewLines(GetBlankLines(BK_BEFORE_CHAPTER_1));
        WriteLines(text);
        NewLines(1);
    }
    if (HasOption(PL_COVER_DATE | PL_COVER_TIME | PL_COVER_SIGNATURE)) {
        std::vector<const char*> labels;
        const CQvCountrySettings& settings = CQvCountrySettings::Instance();
        // One reading of the clock serves both stamps, so date and time agree even around
        // midnight.
        const CTime now = CTime::GetCurrentTime();
        CString date, time;
        settings.FormatDate(now, date, settings.GetLongDateFormat());
        settings.FormatTime(now, time);
        const std::pair<LONG, std::pair<const char*, CString>> stamps[] = {
            {PL_COVER_DATE, {"Dato:", date}},
            {PL_COVER_TIME, {"Tid:", time}},
            {PL_COVER_SIGNATURE, {"Signatur:", run.GetString(KJ_SIGNATURE)}},
        };
        // Only the labels that will be printed are measured: with the time alone the tab stands
        // behind "Tid:" and not behind the longer "Signatur:".
        ResetWidthSlot(0);
        for (const auto& [bit, stamp] : stamps) {
            if (HasOption(bit))
                MeasureText(0, PF_FIXED_TEXT, stamp.first, 1, kMeasureResetInChars);
        }
        const int tab = DefineTab(kAfterSlot0, kLeftEdgeAndIndent, 0, 0);
        SelectFont(PF_FIXED_TEXT);
        NewLines(GetBlankLines(BK_BEFORE_CHAPTER_1));
        for (const auto& [bit, stamp] : stamps) {
            if (HasOption(bit))
                WriteLabelAndValue(stamp.first, stamp.second, tab);
        }
        DeleteTab(tab);
    }
    if (HasOption(PL_COVER_PROGRAM)) {
        const CString moduleLabel = LoadStringText(IDS_QV_MODULE_LABEL);
        const int tab = DefineTabAfterWidest({"Programsystem:", moduleLabel, "Norm:"}, PF_FIXED_TEXT);
        SelectFont(PF_FIXED_TEXT);
        NewLines(GetBlankLines(BK_BEFORE_CHAPTER_1));
        WriteLabelAndValue("Programsystem:", LoadStringText(IDS_QV_PROGRAM_SYSTEM), tab);
        WriteLabelAndValue(moduleLabel, LoadStringText(IDS_QV_PROGRAM_MODULE), tab);
        CString norm;
        run.GetNormName(norm);
        WriteLabelAndValue("Norm:", norm, tab);
        // WriteLabelAndValue left PF_DATA selected.
        SelectFont(PF_FIXED_TEXT);
        WriteText(LoadStringText(IDS_QV_PROGRAM_PURPOSE));
        NewLines(1);
        DeleteTab(tab);
    }
    if (HasOption(PL_COVER_PATH)) {
        const int tab = DefineTabAfterWidest({"Dokument:"}, PF_FIXED_TEXT);
        SelectFont(PF_FIXED_TEXT);
        NewLines(GetBlankLines(BK_BEFORE_CHAPTER_1));
        WriteLabelAndValue("Dokument:", DocumentPath(), tab);
        DeleteTab(tab);
    }
    // The subtitle has no option of its own; a cover page prints it whenever the record gives one.
    CString extra;
    run.GetRunSubtitle(extra);
    if (!extra.IsEmpty()) {
        SelectFont(PF_PROJECT_TITLE);
        NewLines(GetBlankLines(BK_BEFORE_CHAPTER_1));
        WriteLines(extra);
        NewLines(1);
    }
    // Ends the cover, so that what follows begins on a fresh page.
    NewPage();
}

void CVrkPrintFile::WriteContentsRequest()
{
    if (HasOption(PL_CONTENTS))
        WriteContents(LoadStringText(IDS_QV_CONTENTS_TITLE), PF_CHAPTER_1, PF_OTHER_HEADING, PF_FIXED_TEXT,
                      m_bodyRegion);
}

void CVrkPrintFile::WriteLastPage()
{
    if (!m_pRunRecord || !HasOption(PL_LAST_PAGE_TEXT))
        return;
    const CString text = m_pRunRecord->GetString(KJ_LAST_PAGE_TEXT);
    if (text.IsEmpty())
        return;
    // Comes before the text, so that the header of a page begun by it names no chapter.
    EndChapter();
    SelectFont(PF_FIXED_TEXT);
    NewLines(1);
    NewLines(GetBlankLines(BK_BEFORE_CHAPTER_1));
    WriteLines(text);
    NewLines(1);
}

// ---- Headings ----

void CVrkPrintFile::WriteHeading(const char* text, int level)
{
    // Level 0 has a font and spacing of its own; the other levels share the second pair, so level
    // 2 looks like level 1, while the level itself still goes to WriteHeadingRecord.
    SelectFont(level ? PF_CHAPTER_2 : PF_CHAPTER_1);
    NewLines(GetBlankLines(level ? BK_BEFORE_CHAPTER_2 : BK_BEFORE_CHAPTER_1));
    WriteHeadingRecord(text, level, -1, 0);
}

void CVrkPrintFile::WriteHeadingId(UINT textId, int level)
{
    WriteHeading(LoadStringText(textId), level);
}

void CVrkPrintFile::EndChapter()
{
    WriteHeadingRecord(nullptr, -1, -1, 0);
}

// ---- Figures ----

void CVrkPrintFile::BeginFigure(int width, int height, int marginX, int marginY, float offsetX, float offsetY,
                                float worldWidth, float worldHeight, int flags)
{
    // The copy is stored without FIGURE_HOLD_BACK; with it, the flush would hold the figure back
    // again instead of beginning it.
    if (flags & FIGURE_HOLD_BACK) {
        // A figure still held back is replaced (and dropped).
        m_heldFigure = HeldFigure{width,   height,  marginX,    marginY,    offsetX,
                                  offsetY, worldWidth, worldHeight, flags & ~FIGURE_HOLD_BACK};
        m_heldOffset = CQvPoint(offsetX, offsetY);
        return;
    }
    // Applied only when the figure really begins. A held figure gets it too, since
    // FlushPendingFigure comes through here again, with the option as it is by then.
    if (HasOption(PL_FIGURE_FRAME))
        flags |= FIGURE_FRAME;
    CQvPrintFile::BeginFigure(width, height, marginX, marginY, offsetX, offsetY, worldWidth, worldHeight, flags);
}

BOOL CVrkPrintFile::GetOrigin(CQvPoint& origin)
{
    origin = m_heldOffset;
    return TRUE;
}

void CVrkPrintFile::EndFigure()
{
    if (m_heldFigure) {
        m_heldFigure.reset();
        return;
    }
    CQvPrintFile::EndFigure();
}

void CVrkPrintFile::FlushPendingFigure()
{
    if (!m_heldFigure)
        return;
    // Copied out and reset before the figure begins: left in place, m_heldFigure would make
    // EndFigure drop the figure and leave its beginning without an end.
    const HeldFigure f = *m_heldFigure;
    m_heldFigure.reset();
    BeginFigure(f.width, f.height, f.marginX, f.marginY, f.offsetX, f.offsetY, f.worldWidth, f.worldHeight, f.flags);
}

// ---- Hooks of tables and groups ----

void CVrkPrintFile::OnPrintGroupField(int, int, CQvDataCell&) {}

// The layout's own source is asked before its main source. With no layout, or with neither source,
// nothing can refuse the row and it is printed.
BOOL CVrkPrintFile::IsRowPrinted(int row, CQvSpreadInfo* layout)
{
    CQvDataSource* source = layout ? layout->GetSource() : nullptr;
    if (!source && layout)
        source = layout->GetMainSource();
    if (!source)
        return TRUE;
    CQvDataCell cell(source, -1, row);
    return source->CanEditRow(row, &cell) ? TRUE : FALSE;
}
