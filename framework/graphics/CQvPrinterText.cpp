// The printer's text flow: page start, characters, wrapped and new lines,
// output of a line in runs of one font, text at tab stops, width slots,
// page numbers, rules, the page frame and the page break.
#include "framework/graphics/CQvPrinter.h"

#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/QvSpoolOps.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/window/CPrintInfo.h"
#include "platform/window/CWaitCursor.h"

#include <algorithm>

namespace {

// Ends of a rule.
constexpr int kPrintableLeft = -16;
constexpr int kFrameLeft = -14;
constexpr int kMarginLeft = -12;
constexpr int kColumnLeft = -7;
// Each end is looked up in its own switch in DrawRule, so a code of the other end, or an unknown
// one, gives the column's edge moved in by its indent.
constexpr int kPrintableRight = -17;
constexpr int kFrameRight = -15;
constexpr int kMarginRight = -13;
constexpr int kColumnRight = -8;

// NewLine leaves this record in m_carried when the page completes before the line could be
// printed, so the line end is played again behind it.
CQvSpoolRecord NewLinesRecord(int count)
{
    CQvSpoolRecord record;
    record.op = SPOOL_NEW_LINES;
    record.fields.emplace_back();
    record.fields.back().i = count;
    return record;
}

CQvSpoolRecord TextRecord(const CString& text)
{
    CQvSpoolRecord record;
    record.op = SPOOL_TEXT;
    record.text = text;
    return record;
}

} // namespace

// ---- Page start ----

bool CQvPrinter::StartPage()
{
    if (m_pageState != PAGE_NOT_STARTED)
        return true;
    ChooseBands(m_pageCounter);
    if (!m_replaying && !BeginPageBody())
        return false;
    // Set only after BeginPageBody has succeeded; on failure the state stays as the callee left
    // it.
    m_pageState = PAGE_BODY;
    return true;
}

bool CQvPrinter::BeginPageBody()
{
    if (m_frameOn && IsDrawing())
        DrawFrame(m_marginLeft - m_frameGapX, m_marginTop - m_frameGapY, m_printWidth - m_marginRight + m_frameGapX,
                  m_printHeight - m_marginBottom + m_frameGapY, m_framePen);
    if (!PlayBand(true))
        return false;
    if (!ReplayRepeatBlock())
        return false;
    // A figure still open when the page broke keeps its x but needs a new y. This comes last
    // because the band and the repeated block may have moved the column's y.
    if (m_column && m_column->Figure()) {
        CClientDCDrawing& figure = *m_column->Figure();
        figure.SetPosition(figure.GetLeft(), BodyTop() + m_column->m_y, FALSE);
    }
    return true;
}

// ---- Characters ----

bool CQvPrinter::PlayText(const CString& text, bool fromRun, std::size_t first)
{
    const auto length = static_cast<std::size_t>(text.GetLength());
    for (std::size_t i = first; i < length; ++i) {
        // When a break completes the page, the character at i is already dealt with, so the rest
        // starts behind it: a page that ends at the line feed of "ab\ncd" carries "cd". Text that
        // is not from a run is not carried.
        if (!PlayChar(static_cast<unsigned char>(text[static_cast<int>(i)]), fromRun)) {
            // What a page break cut off a run goes on the next page.
            if (fromRun && m_pageState == PAGE_COMPLETE && i + 1 < length)
                m_carried.push_back(TextRecord(text.Mid(static_cast<int>(i) + 1)));
            return false;
        }
    }
    return true;
}

bool CQvPrinter::PlayChar(unsigned char ch, bool fromRun)
{
    if (!StartPage())
        return false;
    switch (ch) {
    // Tabs and carriage returns are dropped without a width; text reaches a tab stop through
    // PrintAtTab.
    case '\t':
    case '\r':
        return true;
    case '\n':
        return NewLine(true);
    case '\f':
        return PageBreak(1);
    default:
        return AddPrintable(ch, fromRun);
    }
}

bool CQvPrinter::AddPrintable(unsigned char ch, bool fromRun)
{
    CQvTextColInfo* column = m_column;
    if (!column || !column->m_font)
        return true; // no column or font to print in: the writer defines them first
    const int width = column->m_font->CharWidth(ch);
    bool going = true;
    // An empty line takes its character however wide it is, so a column narrower than one
    // character still gets one on each line. With an inner width of 100 and 95 used, a width of 5
    // still fits and 6 wraps.
    if (!column->IsLineEmpty() && column->m_lineWidth + width > column->InnerWidth()) {
        if (column->m_wrapMode == 0)
            return true; // clipped
        going = WrapLine();
        // WrapLine can run a page break, so the current column is read again.
        column = m_column;
    }
    // Added even when going is false: PlayText carries only what follows this character, so it
    // would be lost otherwise.
    column->AddChar(ch, width, fromRun);
    return going;
}

bool CQvPrinter::WrapLine()
{
    CQvTextColInfo& column = *m_column;
    const int breakAt = column.BreakPosition();
    CWordArray tail;
    // Copied, not removed: if OutputLine fails, the column still holds the whole line. ClearLine
    // below would destroy these characters.
    column.TakeTail(breakAt, tail);
    if (!OutputLine(breakAt, column.LineX()))
        return false;
    column.ClearLine();
    // The characters behind the break begin the next line, each in its font.
    const int slot = column.m_fontSlot;
    CQvFontData* current = column.m_font;
    for (int i = 0; i < tail.GetSize(); ++i) {
        // An entry of 0x0341 is character 0x41 in font slot 3.
        const int fontIndex = tail[i] >> 8;
        const auto ch = static_cast<unsigned char>(tail[i] & 0xFF);
        CQvFontData* font = FontOf(fontIndex);
        column.SetFont(fontIndex, font ? font : current);
        column.AddChar(ch, column.m_font ? column.m_font->CharWidth(ch) : 0, false);
    }
    // The tail has set the fonts of its own characters; the character that caused the wrap must
    // again get the font it came with.
    column.SetFont(slot, current);
    // False because the finished line is already out and the column now holds the tail, which
    // NewLine would otherwise print at once.
    return NewLine(false);
}

bool CQvPrinter::NewLine(bool withOutput)
{
    CQvTextColInfo* column = m_column;
    if (!column)
        return true;
    // Gives an empty line a height as well: after a reset the metrics are 0 and y would not move.
    column->UpdateMetrics();
    if (withOutput && !column->IsLineEmpty()) {
        if (!OutputLine(column->LineLength(), column->LineX())) {
            if (m_pageState == PAGE_COMPLETE)
                m_carried.push_back(NewLinesRecord(1)); // the line and its end go on the next page
            return false;
        }
        column->ClearLine();
    }
    // y moves by the height of the line just ended, and an offset left by OutputPending ends with
    // that line. With y 80, ascent 30 and descent 10 the next line starts at 120.
    column->m_fresh = true;
    column->m_xOffset = 0;
    column->m_y += column->m_lineHeight;
    if (m_pageState == PAGE_BODY) {
        if (m_trial)
            ++m_keepLines;
        else
            ++column->m_lineCount;
    }
    // The test is for the line about to begin, so the page breaks before any of its text arrives.
    // Outside the page body a line that does not fit is let through.
    if (!LineFits(*column)) {
        if (m_trial) {
            m_pageState = PAGE_PASS_DONE;
            return false;
        }
        if (m_pageState == PAGE_BODY)
            return PageBreak(0);
        return true;
    }
    // Here false means success: the lines to be kept together have fitted, and the trial need not
    // go on. A count of 0 sets no such limit.
    if (m_trial && m_keepCount > 0 && m_keepLines >= m_keepCount) {
        m_pageState = PAGE_PASS_DONE;
        return false;
    }
    return true;
}

bool CQvPrinter::OutputLine(int count, int x)
{
    CQvTextColInfo* column = m_column;
    if (!column)
        return true;
    // Tested again since a character in a larger font may have made the line taller after NewLine
    // tested it. PageBreak returns true only while pages before the target are skipped; the line
    // then goes on the new page.
    if (!LineFits(*column)) {
        if (!PageBreak(0))
            return false;
        column = m_column;
    }
    if (!IsDrawing() || count <= 0 || !m_dc)
        return true;
    // Fonts of different size share one baseline: with the body at 200, y 120 and an ascent of 30
    // it lies at 350.
    DrawRuns(*column, count, x, BodyTop() + column->m_y + column->m_ascent);
    return true;
}

bool CQvPrinter::OutputPending()
{
    CQvTextColInfo* column = m_column;
    if (!column || column->IsLineEmpty())
        return true;
    // Prints the waiting text without moving y. Only a left-aligned line uses m_xOffset in LineX,
    // so only there does the offset grow: pieces 120 and 50 wide leave it at 170.
    const bool left = column->m_alignment == 0;
    const int width = column->m_lineWidth;
    if (!OutputLine(column->LineLength(), column->LineX()))
        return false;
    column->ClearLine();
    // Text that follows on the line goes on behind it.
    if (left)
        column->m_xOffset += width;
    return true;
}

// Entries in a row with the same font slot go out in one TextOut, and x advances by their summed
// widths: 0x0141, 0x0142, 0x0243 print as "AB" in slot 1 and "C" in slot 2.
void CQvPrinter::DrawRuns(const CQvTextColInfo& column, int count, int x, int baseline)
{
    CDC& dc = *m_dc;
    CFont* initial = dc.GetCurrentFont();
    const UINT oldAlign = dc.SetTextAlign(TA_BASELINE | TA_LEFT);
    // White stands for no shading: the text is then drawn transparent and does not cover what lies
    // under it.
    const bool shaded = m_textBackground != RGB(255, 255, 255);
    const int oldMode = dc.SetBkMode(shaded ? OPAQUE : TRANSPARENT);
    const COLORREF oldBack = dc.SetBkColor(m_textBackground);
    const COLORREF oldColor = dc.GetTextColor();
    const CWordArray& chars = column.Chars();
    const int n = std::min(count, static_cast<int>(chars.GetSize()));
    CString run;
    for (int i = 0; i < n;) {
        const int fontIndex = chars[i] >> 8;
        const CQvFontData* font = FontOf(fontIndex);
        run.Empty();
        int width = 0;
        for (; i < n && (chars[i] >> 8) == fontIndex; ++i) {
            const auto ch = static_cast<unsigned char>(chars[i] & 0xFF);
            run += static_cast<char>(ch);
            width += font ? font->CharWidth(ch) : 0;
        }
        if (font) {
            dc.SelectObject(font->GetFont());
            dc.SetTextColor(font->GetColor());
        }
        dc.TextOut(x, baseline, run);
        x += width;
    }
    // MoveFigureClearOfText reads this right edge to shift the figure beside the text.
    if (column.Figure())
        m_column->m_textRight = std::max(m_column->m_textRight, x);
    // The figure surfaces draw on this same device context, so every setting is put back.
    dc.SelectObject(initial);
    dc.SetTextColor(oldColor);
    dc.SetBkColor(oldBack);
    dc.SetBkMode(oldMode);
    dc.SetTextAlign(oldAlign);
}

// ---- Tab stops ----

bool CQvPrinter::PrintAtTab(const char* text, int tab, int alignment)
{
    if (!StartPage())
        return false;
    // Text already waiting on the line is printed first at its own place, or it would be aligned
    // at the stop together with the new text.
    if (!OutputPending())
        return false;
    if (tab == -1)
        return PlayText(text ? text : "", false);
    const auto it = m_tabs.find(tab);
    if (it == m_tabs.end() || !m_column)
        return true; // an unknown tab stop prints nothing
    const CQvTabData& stop = *it->second;
    const CString all = text ? text : "";
    // The parts at a decimal stop are a number's: printed whole.
    auto outputPart = [&](const CString& whole, int anchor, int align, bool number = false) {
        const CString part = number ? whole : FitTextToColumn(whole, anchor, align);
        for (int i = 0; i < part.GetLength(); ++i) {
            if (!AddPrintable(static_cast<unsigned char>(part[i]), false))
                return false;
        }
        const int width = m_column->m_lineWidth;
        // With the stop at 1000 and a part 300 wide, x is 700 right-aligned, 850 centred and 1000
        // left-aligned.
        const int x = align == 1 ? anchor - width : align == 2 ? anchor - width / 2 : anchor;
        const bool drawn = m_column->IsLineEmpty() || OutputLine(m_column->LineLength(), x);
        m_column->ClearLine();
        return drawn;
    };
    // The alignment argument counts only at a plain stop; a decimal stop aligns its two parts
    // itself.
    if (!stop.m_decimal) {
        if (alignment < 0 || alignment > 2)
            return false;
        return outputPart(all, stop.m_position, alignment);
    }
    // At a decimal stop the part before the separator ends at the stop and
    // the rest starts there; a text that starts with "*" goes whole behind.
    CString left, right;
    // The last separator decides and stays with the right part: with a comma as separator,
    // "1234,56" prints "1234" up to the stop and ",56" from it. Without one the whole text ends at
    // the stop.
    const int separator = all.ReverseFind(m_decimalChar);
    if (!all.IsEmpty() && all[0] == '*')
        right = all;
    else if (separator < 0)
        left = all;
    else {
        left = all.Left(separator);
        right = all.Mid(separator);
    }
    if (!left.IsEmpty() && !outputPart(left, stop.m_position, 1, true))
        return false;
    return right.IsEmpty() || outputPart(right, stop.m_position, 0, true);
}

CString CQvPrinter::FitTextToColumn(const CString& text, int anchor, int alignment) const
{
    const CQvFontData* font = m_column ? m_column->m_font : nullptr;
    // A number (right-aligned or centred) is never cut, nor moved: moved to
    // the edge it would print over its neighbours of the same line.
    if (!font || text.IsEmpty() || alignment != 0)
        return text;
    const int limit = m_column->Right() - m_column->m_rightIndent;
    if (anchor + font->TextWidth(text) <= limit)
        return text;
    // A text is cut and ends in an ellipsis.
    const char ellipsis = '\x85';
    // The ellipsis has its room set aside first: with limit 1000, anchor 800 and an ellipsis 30
    // wide, 170 remain, which takes three characters of 50. If not even the ellipsis fits, the
    // result is empty.
    const int room = limit - anchor - font->CharWidth(static_cast<unsigned char>(ellipsis));
    int used = 0;
    int count = 0;
    while (count < text.GetLength()) {
        const int next = font->CharWidth(static_cast<unsigned char>(text[count]));
        if (used + next > room)
            break;
        used += next;
        ++count;
    }
    return room < 0 ? CString() : text.Left(count) + ellipsis;
}

// ---- Width slots ----

int CQvPrinter::WidthOf(const char* text, int fontIndex) const
{
    const CQvFontData* font = FontOf(fontIndex);
    return font && text ? font->TextWidth(text) : 0;
}

// The flags are tested in order and the first one set decides, so 0x06 converts as 0x02. A tab
// position is made relative to the column's left edge; without a flag the value stays as it is.
int CQvPrinter::ConvertMeasure(int value, int flags, int fontIndex) const
{
    if (flags & 0x02)
        return ToDeviceX(value);
    if (flags & 0x04) {
        const CQvFontData* font = FontOf(fontIndex);
        return font ? value * font->AverageCharWidth() : 0;
    }
    if (flags & 0x08)
        return TabPosition(value) - (m_column ? m_column->Left() : 0);
    return value;
}

void CQvPrinter::MeasureText(int slot, int fontIndex, const char* text, int value, int flags)
{
    if (slot < 0 || slot > 2)
        return;
    WidthSlot& s = m_slots[slot];
    // Flag 0x01 starts a new sum but leaves the maximum: 100 and 50 give 150, and a restart with
    // 120 keeps 150 as the slot's width.
    if (flags & 0x01)
        s.running = 0;
    s.running += ConvertMeasure(value, flags, fontIndex) + WidthOf(text, fontIndex);
    s.maximum = std::max(s.maximum, s.running);
}

void CQvPrinter::MeasureTabSpan(int slot, int fontIndex, int tabA, int tabB, int value, int flags)
{
    if (slot < 0 || slot > 2)
        return;
    WidthSlot& s = m_slots[slot];
    if (flags & 0x01)
        s.running = 0;
    // Adds the distance from tabA to tabB, so it is negative when tabB lies to the left.
    s.running += ConvertMeasure(value, flags, fontIndex) + TabPosition(tabB) - TabPosition(tabA);
    s.maximum = std::max(s.maximum, s.running);
}

// ---- Page numbers, rules, frame ----

bool CQvPrinter::PrintPageNumber()
{
    // While pages are tried or bands measured, the printer's own counter gives the page; otherwise
    // it is the page being printed. With a first number of 5, page 3 prints as 7.
    const bool counting = m_trial || m_pageState == PAGE_MEASURING_HEADER || m_pageState == PAGE_MEASURING_FOOTER;
    const int page = counting || !m_info ? m_pageCounter : static_cast<int>(m_info->m_nCurPage);
    CString text;
    text.Format("%d", m_firstPageNumber + page - 1);
    return PlayText(m_pageNumberText + text, false);
}

bool CQvPrinter::DrawRule(int leftEnd, int rightEnd, int penWidth)
{
    if (!StartPage())
        return false;
    CQvTextColInfo* column = m_column;
    if (!column)
        return true;
    // The rule is drawn at half the line height, so an empty line left tall by a large font would
    // push it down.
    if (column->IsLineEmpty() && column->m_ascent > m_defaultLineHeight)
        column->m_lineHeight = m_defaultLineHeight;
    if (!IsDrawing() || !m_dc)
        return true;
    int left = column->Left() + column->m_leftIndent;
    switch (leftEnd) {
    case kPrintableLeft:
        left = 0;
        break;
    case kFrameLeft:
        left = m_marginLeft - m_frameGapX;
        break;
    case kMarginLeft:
        left = m_marginLeft;
        break;
    case kColumnLeft:
        left = column->Left();
        break;
    default:
        break;
    }
    int right = column->Right() - column->m_rightIndent;
    switch (rightEnd) {
    case kPrintableRight:
        right = m_printWidth;
        break;
    case kFrameRight:
        right = m_printWidth - m_marginRight + m_frameGapX;
        break;
    case kMarginRight:
        right = m_printWidth - m_marginRight;
        break;
    case kColumnRight:
        right = column->Right();
        break;
    default:
        break;
    }
    const int y = BodyTop() + column->m_y + column->m_lineHeight / 2;
    CPen pen(PS_SOLID, std::max(1, PenToDeviceY(penWidth)), RGB(0, 0, 0));
    CPen* old = m_dc->SelectObject(&pen);
    m_dc->MoveTo(left, y);
    m_dc->LineTo(right, y);
    // The old pen goes back before the local one is destroyed, since a pen must not be deleted
    // while selected.
    m_dc->SelectObject(old);
    return true;
}

void CQvPrinter::DrawFrame(int left, int top, int right, int bottom, int penWidth)
{
    if (!m_dc)
        return;
    // Horizontal sides get their thickness along y and vertical ones along x, so each pair is
    // scaled for its own direction.
    CPen across(PS_SOLID, std::max(1, PenToDeviceY(penWidth)), RGB(0, 0, 0));
    CPen down(PS_SOLID, std::max(1, PenToDeviceX(penWidth)), RGB(0, 0, 0));
    CPen* old = m_dc->SelectObject(&across);
    // Each LineTo starts where the last one ended, so the sides must stay in this order: top,
    // right, bottom, left.
    m_dc->MoveTo(left, top);
    m_dc->LineTo(right, top);
    m_dc->SelectObject(&down);
    m_dc->LineTo(right, bottom);
    m_dc->SelectObject(&across);
    m_dc->LineTo(left, bottom);
    m_dc->SelectObject(&down);
    m_dc->LineTo(left, top);
    m_dc->SelectObject(old);
}

// ---- Page break ----

bool CQvPrinter::PageBreak(int flag)
{
    if (m_trial) {
        // An explicit break inside a trial: the block fits on this page.
        if (flag == 1)
            m_keepLines = m_keepCount > 0 ? m_keepCount : -1;
        m_pageState = PAGE_PASS_DONE;
        return false;
    }
    // A page without any output is started first, so that it too gets its frame and bands.
    if (m_pageState == PAGE_NOT_STARTED) {
        if (!StartPage())
            return false;
    } else if (m_pageState != PAGE_BODY) {
        return false; // no break inside a band: the page fails
    }
    // Played before the counter moves on, so that a page number in this band is still that of the
    // page being ended.
    if (!PlayBand(false))
        return false;
    ++m_pageCounter;
    ++m_pagesLaidOut;
    auto newPage = [this] {
        m_pageState = PAGE_NOT_STARTED;
        // The next output finds the page not started and calls for its start; each region's first
        // column begins again at the top.
        for (auto& [id, region] : m_regions) {
            region->Column(0)->m_y = 0;
            region->Column(0)->m_lineCount = 0;
        }
    };
    // No page is being sought, so this one is complete; false makes the callers stop and carry
    // over what is left.
    if (m_targetPage == 0) {
        m_pageState = PAGE_COMPLETE;
        return false;
    }
    newPage();
    // With target 4, the break that raises the counter from 3 to 4 turns output on and clears the
    // target, so the next break completes page 4.
    if (m_pageCounter >= m_targetPage) {
        m_output = true;
        m_lastPlayed = m_pageCounter - 1;
        m_targetPage = 0;
        m_waitCursor.reset();
    }
    return true;
}
