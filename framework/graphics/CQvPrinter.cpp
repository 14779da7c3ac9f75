// The printer's pages: the spool file and its header, the device's
// metrics, seeking a page (on from the last one played, or again from the
// start), and the records that set up regions, fonts, tab stops and
// margins.
#include "framework/graphics/CQvPrinter.h"

#include "framework/model/CProjectIniFile.h"
#include "framework/model/CQvPrintFile.h"
#include "framework/model/QvMessageHelpers.h"
#include "framework/model/QvSpoolOps.h"
#include "platform/base/CException.h"
#include "platform/base/CFile.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/window/CPrintInfo.h"
#include "platform/window/CWaitCursor.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CQvPrinter, CObject)

namespace {

// Codes of region and tab stop bases.
constexpr int kBaseRightEdge = -8;
// DefineRegion and DefineTab take a base of 0 or more as the id of another region or tab, so these
// codes must stay negative.
constexpr int kBaseLeftEdge = -7;
constexpr int kBaseRightIndent = -6;
constexpr int kBaseLeftIndent = -5;
constexpr int kFromLeftMargin = -12;
constexpr int kToRightMargin = -13;
constexpr int kToPrintableEdge = -17;
// Tab positions from here down to kSlot2 name a width slot; kSlot0 - position is its index, so -20
// means slot 1.
constexpr int kSlot0 = -19;
constexpr int kSlot2 = -21;

} // namespace

CQvPrinter::CQvPrinter() = default;

CQvPrinter::~CQvPrinter()
{
    CloseContents();
}

// ---- The file ----

BOOL CQvPrinter::Open(const char* path)
{
    auto file = std::make_unique<CFile>();
    CFileException error;
    if (!path || !file->Open(path, CFile::modeRead | CFile::shareDenyNone, &error))
        return FALSE;
    m_ownFile = std::move(file);
    m_file = m_ownFile.get();
    m_printFile = nullptr;
    if (!CheckHeader()) {
        m_file = nullptr;
        m_ownFile.reset();
        return FALSE;
    }
    return TRUE;
}

// Reads from a file that the print file keeps: m_ownFile stays empty, so the print file has to
// last as long as m_file is used.
BOOL CQvPrinter::AttachPrintFile(CQvPrintFile* printFile)
{
    if (!printFile || !printFile->GetFile())
        return FALSE;
    m_ownFile.reset();
    m_file = printFile->GetFile();
    m_printFile = printFile;
    if (!CheckHeader()) {
        m_file = nullptr;
        m_printFile = nullptr;
        return FALSE;
    }
    return TRUE;
}

// Makes a new reader for m_file, so it has to run whenever m_file changes. A header that is
// refused and one that throws both give false. Byte 16 is the decimal character, with 0 standing
// for a full stop.
bool CQvPrinter::CheckHeader()
{
    m_reader = std::make_unique<CQvSpoolReader>(*m_file);
    try {
        if (!m_reader->ReadHeader())
            return false;
    } catch (CException&) {
        return false;
    }
    std::memcpy(m_header, m_reader->GetHeader(), sizeof m_header);
    m_decimalChar = m_header[16] ? static_cast<char>(m_header[16]) : '.';
    return true;
}

DWORD CQvPrinter::Position() const
{
    return m_file->GetPosition();
}

void CQvPrinter::Seek(DWORD position)
{
    m_file->Seek(static_cast<LONG>(position), CFile::begin);
}

bool CQvPrinter::ReadRecord(CQvSpoolRecord& record)
{
    // An opcode the stream does not know ends the page as failed, without
    // a message.
    const DWORD start = Position();
    int op = 0;
    if (m_file->Read(&op, 4) != 4)
        return false;
    if (op < 0 || op > SPOOL_LAST)
        return false;
    // Back to the opcode, so that the reader gets the record from its start.
    Seek(start);
    return m_reader->ReadRecord(record);
}

// ---- Printing ----

void CQvPrinter::BeginPrinting(CDC* dc, CPrintInfo* info)
{
    m_dc = dc;
    m_info = info;
    if (!dc)
        return;
    m_paperWidthMm = std::max(1, dc->GetDeviceCaps(HORZSIZE));
    m_paperHeightMm = std::max(1, dc->GetDeviceCaps(VERTSIZE));
    m_printWidth = dc->GetDeviceCaps(HORZRES);
    m_printHeight = dc->GetDeviceCaps(VERTRES);
    // The resolution is a divisor when a text width is turned into tenths of a millimetre, so it
    // is kept at 1 or more.
    m_dpiX = std::max(1, dc->GetDeviceCaps(LOGPIXELSX));
    m_dpiY = std::max(1, dc->GetDeviceCaps(LOGPIXELSY));
    POINT offset{0, 0};
    POINT physical{0, 0};
    // The borders are the strips outside the printable area, and stay 0 when the driver does not
    // answer. A page 4960 pixels wide with an offset of 100 and 4760 printable pixels has a right
    // border of 4960 - 100 - 4760 = 100.
    m_borderLeft = m_borderTop = m_borderRight = m_borderBottom = 0;
    if (dc->Escape(GETPRINTINGOFFSET, 0, nullptr, &offset) > 0) {
        m_borderLeft = offset.x;
        m_borderTop = offset.y;
        if (dc->Escape(GETPHYSPAGESIZE, 0, nullptr, &physical) > 0) {
            m_borderRight = std::max(0, static_cast<int>(physical.x) - m_borderLeft - m_printWidth);
            m_borderBottom = std::max(0, static_cast<int>(physical.y) - m_borderTop - m_printHeight);
        }
    }
    LOGFONT logFont;
    CProjectIniFile::InitDefaultLogFont(logFont);
    // 80 tenths of a point: at 600 dpi, 80 * 600 / 720 rounds to 67 pixels. The font serves just
    // to measure the default line height.
    logFont.lfHeight = MulDiv(80, m_dpiY, 720);
    CFont font;
    font.CreateFontIndirect(&logFont);
    CFont* previous = dc->SelectObject(&font);
    TEXTMETRIC metrics{};
    dc->GetTextMetrics(&metrics);
    m_defaultLineHeight = metrics.tmHeight;
    dc->SelectObject(previous);
}

void CQvPrinter::EndPrinting(CDC* dc, CPrintInfo* info)
{
    m_dc = dc;
    m_info = info;
}

// Plays one page: chooses the bands, puts the columns back to the top, finds the page in the
// stream and plays until a record stops it. An exception is reported and counts as a failed page.
BOOL CQvPrinter::PrintPage(CDC* dc, CPrintInfo* info)
{
    m_dc = dc;
    m_info = info;
    if (!m_file || !info)
        return FALSE;
    const int page = static_cast<int>(info->m_nCurPage);
    bool ok = false;
    try {
        m_pageState = PAGE_NOT_STARTED;
        ChooseBands(page);
        for (auto& [id, region] : m_regions) {
            region->Column(0)->m_y = 0;
            region->Column(0)->m_lineCount = 0;
        }
        SeekToPage(page);
        ok = PlayToPageEnd();
    } catch (CException& e) {
        ReportException(e);
        ok = false;
    }
    m_waitCursor.reset();
    m_highestPlayed = std::max(m_highestPlayed, page);
    m_lastPlayed = page;
    if (!ok) {
        m_continue = FALSE;
        return FALSE;
    }
    // A page whose last line filled it is the last one when nothing but
    // layout records follows: the run stops here instead of starting a
    // page with nothing on it.
    if (m_pageState == PAGE_COMPLETE && m_lastPage == INT_MAX && NothingFollows()) {
        m_lastPage = page;
        info->SetMaxPage(static_cast<UINT>(page));
    }
    // The stream ended before the page asked for: there is no such page.
    return m_targetPage == 0 && page <= m_lastPage ? TRUE : FALSE;
}

// The next page in turn reads on, a page further ahead plays those between without output, and the
// page last played or an earlier one needs a rewind. With page 3 played and page 6 asked for, the
// counter starts at 4 and the target is 6.
void CQvPrinter::SeekToPage(int page)
{
    m_pageCounter = page;
    if (m_lastPlayed < page) {
        if (page > m_lastPlayed + 1) {
            // The pages between are laid out without drawing.
            m_targetPage = page;
            m_pageCounter = m_lastPlayed + 1;
            m_output = false;
        }
        // A restart position of 0 means none. Otherwise the stream is read again from there, so
        // the carried records are dropped first.
        if (m_restartPosition) {
            m_carried.clear();
            Seek(m_restartPosition);
        }
    } else {
        Rewind(page);
    }
}

// Regions, fonts and tab stops are built up by the records, so an earlier page cannot be entered
// directly: the stream is played again from behind its header. ClearLayout must come first,
// because it resets the target page and output flag set below.
void CQvPrinter::Rewind(int page)
{
    ClearLayout();
    ++m_rewinds;
    Seek(SPOOL_HEADER_SIZE);
    if (page >= 2) {
        m_targetPage = page;
        m_output = false;
        m_waitCursor = std::make_unique<CWaitCursor>();
    }
}

// Drops the regions, fonts, tab stops and bands so that the records can define them again; the
// Define methods pass over an id that exists. m_column points into a region, so it must go with
// them.
void CQvPrinter::ClearLayout()
{
    m_fonts.clear();
    m_regions.clear();
    m_tabs.clear();
    m_headerBands.clear();
    m_footerBands.clear();
    m_carried.clear();
    m_pageCounter = 1;
    m_pageState = PAGE_NOT_STARTED;
    m_variant = 0;
    m_lastPlayed = 0;
    m_targetPage = 0;
    m_output = true;
    m_region = -1;
    m_column = nullptr;
    m_headerBand = m_footerBand = -1;
    m_keepMode = m_keepCount = m_keepLines = 0;
    m_trial = false;
    m_repeatPosition = 0;
    m_repeatPage = 0;
    m_replaying = false;
    m_restartPosition = 0;
    m_headingText.Empty();
    m_headingsBreak = false;
    m_frameOn = false;
    m_firstPageNumber = 1;
    m_pageNumberText.Empty();
    m_textBackground = RGB(255, 255, 255);
    for (WidthSlot& slot : m_slots)
        slot = WidthSlot();
}

// m_recordStart is noted before the read, because the end and heading records pass on where they
// began.
void CQvPrinter::PlayUntilStop()
{
    for (;;) {
        CQvSpoolRecord record;
        m_recordStart = Position();
        if (!ReadRecord(record))
            return; // a stream without its end, or an unknown record: the page fails
        if (!PlayRecord(record))
            return;
    }
}

// NothingFollows relies on this list. A new opcode that prints nothing has to be added here, or
// the default counts it as content and the run goes on to another page.
bool CQvPrinter::IsLayoutRecord(int op)
{
    switch (op) {
    case SPOOL_DEFINE_REGION:
    case SPOOL_DEFINE_TEXT_REGION:
    case SPOOL_DELETE_REGION:
    case SPOOL_DEFINE_TAB:
    case SPOOL_DEFINE_DECIMAL_TAB:
    case SPOOL_DELETE_TAB:
    case SPOOL_DEFINE_FONT:
    case SPOOL_CHAPTER_PAGE_BREAK:
    case SPOOL_MARGIN:
    case SPOOL_FIRST_PAGE_NUMBER:
    case SPOOL_PAGE_NUMBER_PREFIX:
    case SPOOL_SELECT_LAYOUT:
    case SPOOL_INDENT:
    case SPOOL_WRAP_MODE:
    case SPOOL_ALIGNMENT:
    case SPOOL_SELECT_FONT:
    case SPOOL_MARK:
    case SPOOL_END_REPEAT:
    case SPOOL_CLEAR_MARK:
    case SPOOL_BEGIN_KEEP:
    case SPOOL_END_KEEP:
    case SPOOL_OUTPUT_ON:
    case SPOOL_OUTPUT_OFF:
    case SPOOL_NEW_LINES:
    case SPOOL_COMMENT:
    case SPOOL_RESET_WIDTH:
    case SPOOL_MEASURE_TEXT:
    case SPOOL_MEASURE_TAB_SPAN:
        return true;
    default:
        return false;
    }
}

// Looks ahead without playing and then puts the file position back. Records between the begin and
// end of a header or footer belong to a band and do not count: a header with text followed by the
// end gives true, a text outside a band gives false.
bool CQvPrinter::NothingFollows()
{
    if (!m_carried.empty())
        return false;
    for (auto& [id, region] : m_regions) {
        if (!region->Column(m_variant)->IsLineEmpty())
            return false; // text still to print
    }
    if (ContentsPending())
        return false; // the contents are appended at the end
    const DWORD back = Position();
    bool nothing = false;
    bool inBand = false;
    for (;;) {
        CQvSpoolRecord record;
        if (!ReadRecord(record))
            break; // what cannot be read is left to the next page
        if (record.op == SPOOL_END) {
            nothing = true;
            break;
        }
        if (record.op == SPOOL_BEGIN_HEADER || record.op == SPOOL_BEGIN_FOOTER)
            inBand = true;
        else if (record.op == SPOOL_END_HEADER || record.op == SPOOL_END_FOOTER)
            inBand = false;
        else if (record.op == SPOOL_HEADING && !(record.Text(0) && *record.Text(0)) &&
                 !(record.Text(1) && *record.Text(1)))
            continue; // clears the heading, prints nothing
        else if (!inBand && !IsLayoutRecord(record.op))
            break;
    }
    Seek(back);
    return nothing;
}

bool CQvPrinter::PlayToPageEnd()
{
    bool stopped = false;
    while (!m_carried.empty() && !stopped) {
        // Copied and taken off the queue before it is played, since playing a cell can put a
        // record back. A stop leaves the rest for the next page.
        const CQvSpoolRecord record = m_carried.front();
        m_carried.pop_front();
        stopped = !PlayRecord(record);
    }
    if (!stopped)
        PlayUntilStop();
    // The range test depends on the order of the page state values.
    return m_pageState >= PAGE_HEADER_DONE && m_pageState <= PAGE_END_OF_STREAM;
}

// ---- Geometry ----

int CQvPrinter::ToDeviceX(int tenths) const
{
    // 254 tenths of a millimetre make an inch: 254 at 600 dpi gives 254 * 600 * 10 / 2540 = 600.
    // The product is made in long long so that it does not overflow an int.
    return static_cast<int>(static_cast<long long>(tenths) * m_dpiX * 10 / 2540);
}

int CQvPrinter::ToDeviceY(int tenths) const
{
    return static_cast<int>(static_cast<long long>(tenths) * m_dpiY * 10 / 2540);
}

// A negative pen width stands for 10, a tenth of a millimetre: 10 * 600 / 2540 gives 2 pixels at
// 600 dpi.
int CQvPrinter::PenToDeviceX(int hundredths) const
{
    return static_cast<int>(static_cast<long long>(hundredths < 0 ? 10 : hundredths) * m_dpiX / 2540);
}

int CQvPrinter::PenToDeviceY(int hundredths) const
{
    return static_cast<int>(static_cast<long long>(hundredths < 0 ? 10 : hundredths) * m_dpiY / 2540);
}

// Where a column's y starts counting. The footer, while played, starts where the body ends: a
// height of 6600, a bottom margin of 300 and a footer of 200 give 6100.
int CQvPrinter::BodyTop() const
{
    const int header = m_headerBand >= 0 ? m_headerBands[static_cast<std::size_t>(m_headerBand)].height : 0;
    const int footer = m_footerBand >= 0 ? m_footerBands[static_cast<std::size_t>(m_footerBand)].height : 0;
    switch (m_pageState) {
    case PAGE_NOT_STARTED:
    case PAGE_BODY:
    case PAGE_HEADER_DONE:
        return m_marginTop + header;
    case PAGE_PLAYING_FOOTER:
        return m_printHeight - m_marginBottom - footer;
    default:
        return m_marginTop;
    }
}

int CQvPrinter::BodyBottom() const
{
    const int footer = m_footerBand >= 0 ? m_footerBands[static_cast<std::size_t>(m_footerBand)].height : 0;
    return m_printHeight - m_marginBottom - footer;
}

// The limit applies to the body states; bands pass. A height ending exactly on it still fits: top
// 400, y 5600 and height 100 reach a bottom of 6100.
bool CQvPrinter::HeightFits(const CQvTextColInfo& column, int height) const
{
    if (m_pageState != PAGE_NOT_STARTED && m_pageState != PAGE_BODY)
        return true;
    return BodyTop() + column.m_y + height <= BodyBottom();
}

bool CQvPrinter::LineFits(const CQvTextColInfo& column) const
{
    return HeightFits(column, column.m_lineHeight);
}

// The layout is still worked out when this is false; skipped pages, trial runs and band measuring
// depend on that.
bool CQvPrinter::IsDrawing() const
{
    return m_output && !m_trial && m_pageState != PAGE_MEASURING_HEADER && m_pageState != PAGE_MEASURING_FOOTER;
}

// ---- Regions, fonts, tab stops, margins ----

void CQvPrinter::DefineRegion(int id, int left, int width, int base)
{
    // The first definition of an id holds until the region is deleted.
    if (m_regions.count(id))
        return;
    int x = ToDeviceX(left);
    // Left counts from the right edge of the base region, from the left margin, or else from 0. At
    // 600 dpi a left of 127 is 300 pixels, so beside a region ending at 1000 x is 1300. With 4800
    // printable pixels and a right margin of 150, the width up to that margin is 3350.
    if (base >= 0) {
        if (const auto it = m_regions.find(base); it != m_regions.end())
            x += it->second->Column(0)->Right();
    } else if (base == kFromLeftMargin) {
        x += m_marginLeft;
    }
    int w = 0;
    if (width == kToPrintableEdge)
        w = m_printWidth - x;
    else if (width == kToRightMargin)
        w = m_printWidth - m_marginRight - x;
    else
        w = ToDeviceX(width);
    m_regions[id] = std::make_unique<CQvColPointers>(x, std::max(0, w));
    if (m_region < 0)
        SelectRegion(id);
}

CQvTextColInfo* CQvPrinter::ColumnOf(int region)
{
    const auto it = m_regions.find(region);
    return it == m_regions.end() ? nullptr : it->second->Column(m_variant);
}

void CQvPrinter::SelectRegion(int id)
{
    CQvTextColInfo* column = ColumnOf(id);
    if (!column)
        return; // a region that is not defined leaves the current one
    // m_column is the column of the variant in force now; it does not follow a later change of
    // m_variant by itself.
    m_region = id;
    m_column = column;
}

CQvFontData* CQvPrinter::FontOf(int index) const
{
    const auto it = m_fonts.find(index);
    return it == m_fonts.end() ? nullptr : it->second.get();
}

void CQvPrinter::SelectFont(int index)
{
    CQvFontData* font = FontOf(index);
    if (!m_column || !font)
        return; // a font that is not defined leaves the current one
    m_column->SetFont(index, font);
}

void CQvPrinter::DefineFont(int index, const LOGFONT& logFont, int size, COLORREF color)
{
    if (m_fonts.count(index))
        return;
    LOGFONT font = logFont;
    font.lfFaceName[LF_FACESIZE - 1] = '\0';
    // The size in tenths of a point decides the height on paper.
    font.lfHeight = -MulDiv(size, m_dpiY, 720);
    // A width of 0 lets GDI choose one to suit the height. Size 120 at 600 dpi gives a height of
    // -100, the minus sign asking for character height rather than cell height.
    font.lfWidth = 0;
    m_fonts[index] = std::make_unique<CQvFontData>(m_dc, font, color);
}

int CQvPrinter::TabPosition(int id) const
{
    const auto it = m_tabs.find(id);
    return it == m_tabs.end() ? 0 : it->second->m_position;
}

void CQvPrinter::DefineTab(int id, int position, int base, int fontIndex, int count, int decimals, bool decimal)
{
    if (m_tabs.count(id))
        return;
    // The position is a distance or the largest width measured in a slot. The base is then added:
    // another tab stop, where an unknown id counts as 0, or an edge or indent of the current
    // column.
    int x = 0;
    if (position >= 0)
        x = ToDeviceX(position);
    else if (position <= kSlot0 && position >= kSlot2)
        x = m_slots[kSlot0 - position].maximum;
    if (base >= 0) {
        x += TabPosition(base);
    } else if (m_column) {
        switch (base) {
        case kBaseRightEdge:
            x += m_column->Right();
            break;
        case kBaseLeftEdge:
            x += m_column->Left();
            break;
        case kBaseRightIndent:
            x += m_column->Right() - m_column->m_rightIndent;
            break;
        case kBaseLeftIndent:
            x += m_column->Left() + m_column->m_leftIndent;
            break;
        default:
            break;
        }
    }
    const CQvFontData* font = FontOf(fontIndex);
    if (count != 0 && font)
        x += count * font->AverageCharWidth();
    // Moves the stop left by the room for the decimals, so that decimal characters line up. With a
    // point 5 wide, digits 10 wide and 2 decimals, a stop at 500 moves to 475.
    if (decimal && font)
        x -= font->CharWidth(static_cast<unsigned char>(m_decimalChar)) + decimals * font->CharWidth('0');
    m_tabs[id] = std::make_unique<CQvTabData>(x, decimals, decimal);
}

void CQvPrinter::SetMargin(int side, int value)
{
    // Margins are given from the paper's edge but kept from the printable area, so the border
    // comes off: 600 pixels with a border of 100 leave 500. A value smaller than the border leaves
    // the margin as it was.
    switch (side) {
    case 0:
        if (ToDeviceX(value) >= m_borderLeft)
            m_marginLeft = ToDeviceX(value) - m_borderLeft;
        break;
    case 1:
        if (ToDeviceX(value) >= m_borderRight)
            m_marginRight = ToDeviceX(value) - m_borderRight;
        break;
    case 2:
        if (ToDeviceY(value) >= m_borderTop)
            m_marginTop = ToDeviceY(value) - m_borderTop;
        break;
    case 3:
        if (ToDeviceY(value) >= m_borderBottom)
            m_marginBottom = ToDeviceY(value) - m_borderBottom;
        break;
    default:
        break;
    }
}

void CQvPrinter::SetPageFrame(int penWidth, int gapX, int gapY)
{
    m_frameOn = true;
    m_framePen = penWidth < 0 ? 10 : penWidth;
    m_frameGapX = ToDeviceX(gapX);
    m_frameGapY = ToDeviceY(gapY);
    // The gaps widen the margins in force. SetMargin assigns rather than adds, so a margin record
    // played after the frame replaces the widened value.
    m_marginLeft += m_frameGapX;
    m_marginRight += m_frameGapX;
    m_marginTop += m_frameGapY;
    m_marginBottom += m_frameGapY;
}

// ---- Records ----

BOOL CQvPrinter::PlayRecord(const CQvSpoolRecord& r)
{
    // TRUE goes on with the next record; FALSE ends the pass, and m_pageState tells the callers
    // how it ended.
    switch (r.op) {
    case SPOOL_END:
        return EndOfStream(m_recordStart);
    case SPOOL_TEXT:
        return PlayText(r.text, true);
    case SPOOL_DEFINE_REGION:
        DefineRegion(r.Int(0), r.Int(1), r.Int(2), r.Int(3));
        return TRUE;
    case SPOOL_DEFINE_TEXT_REGION: {
        const CQvFontData* font = FontOf(r.Int(3));
        const int textWidth = font && r.Text(2) ? font->TextWidth(r.Text(2)) : 0;
        // The width as tenths of a millimetre, so that DefineRegion converts it back.
        const int tenths = static_cast<int>(static_cast<long long>(textWidth) * 2540 / m_dpiX / 10);
        // At 600 dpi a sample text 600 pixels wide becomes 254 tenths, which DefineRegion turns
        // into 600 again. An unknown font or null text counts as no width.
        DefineRegion(r.Int(0), r.Int(1), tenths + r.Int(4), r.Int(5));
        return TRUE;
    }
    case SPOOL_DELETE_REGION:
        // The current region is kept, because m_column still points into it.
        if (r.Int(0) != m_region)
            m_regions.erase(r.Int(0));
        return TRUE;
    case SPOOL_DEFINE_TAB:
        DefineTab(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), 0, false);
        return TRUE;
    case SPOOL_DEFINE_DECIMAL_TAB:
        DefineTab(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5), true);
        return TRUE;
    case SPOOL_DELETE_TAB:
        m_tabs.erase(r.Int(0));
        return TRUE;
    case SPOOL_DEFINE_FONT:
        DefineFont(r.Int(0), r.Font(1), r.Int(2), static_cast<COLORREF>(r.Int(3)));
        return TRUE;
    case SPOOL_CONTENTS:
        return OpenContents(r);
    case SPOOL_CHAPTER_PAGE_BREAK:
        m_headingsBreak = r.Int(0) != 0;
        return TRUE;
    case SPOOL_MARGIN:
        SetMargin(r.Int(0), r.Int(1));
        return TRUE;
    case SPOOL_FIRST_PAGE_NUMBER:
        m_firstPageNumber = r.Int(0);
        return TRUE;
    case SPOOL_PAGE_NUMBER_PREFIX:
        m_pageNumberText = r.Text(0) ? r.Text(0) : "";
        return TRUE;
    case SPOOL_SELECT_LAYOUT:
        SelectRegion(r.Int(0));
        return TRUE;
    case SPOOL_INDENT:
        if (m_column) {
            if (r.Int(0) == 0)
                m_column->SetLeftIndent(ToDeviceX(r.Int(1)));
            else if (r.Int(0) == 1)
                m_column->SetRightIndent(ToDeviceX(r.Int(1)));
        }
        return TRUE;
    case SPOOL_WRAP_MODE:
        if (m_column && r.Int(0) >= 0 && r.Int(0) <= 2)
            m_column->SetWrapMode(r.Int(0));
        return TRUE;
    case SPOOL_ALIGNMENT:
        if (!OutputPending())
            return FALSE;
        if (m_column && r.Int(0) >= 0 && r.Int(0) <= 2)
            m_column->SetAlignment(r.Int(0));
        return TRUE;
    case SPOOL_SELECT_FONT:
        SelectFont(r.Int(0));
        return TRUE;
    case SPOOL_MARK:
        // The position is already behind the mark, so a repeat begins with the record that follows
        // it.
        m_repeatPosition = Position();
        m_repeatPage = m_pageCounter;
        return TRUE;
    case SPOOL_END_REPEAT:
        // The record ends a replay and is passed over when the stream is read in the ordinary way.
        if (!m_replaying)
            return TRUE;
        m_pageState = PAGE_HEADER_DONE;
        return FALSE;
    case SPOOL_CLEAR_MARK:
        m_repeatPosition = 0;
        m_repeatPage = 0;
        return TRUE;
    case SPOOL_BEGIN_HEADER:
    case SPOOL_BEGIN_FOOTER:
        return DefineBand(r.op == SPOOL_BEGIN_HEADER);
    case SPOOL_END_HEADER:
    case SPOOL_END_FOOTER: {
        const bool header = r.op == SPOOL_END_HEADER;
        // The same end record closes a band being played, whose lines must go out first, or one
        // being measured, which outputs nothing. In other states it is passed over.
        if (m_pageState == (header ? PAGE_PLAYING_HEADER : PAGE_PLAYING_FOOTER)) {
            if (!OutputBandLines())
                return FALSE;
            m_pageState = header ? PAGE_HEADER_DONE : PAGE_FOOTER_DONE;
            return FALSE;
        }
        if (m_pageState == (header ? PAGE_MEASURING_HEADER : PAGE_MEASURING_FOOTER)) {
            m_pageState = PAGE_PASS_DONE;
            return FALSE;
        }
        return TRUE;
    }
    case SPOOL_BEGIN_KEEP:
        return TryKeepTogether(r.Int(0), r.Int(1));
    case SPOOL_END_KEEP:
        if (m_trial) {
            // The whole block fits on the rest of the page.
            m_keepLines = m_keepCount > 0 ? m_keepCount : -1;
            m_pageState = PAGE_PASS_DONE;
            return FALSE;
        }
        return TRUE;
    case SPOOL_BEGIN_FIGURE:
        return BeginFigure(r);
    case SPOOL_END_FIGURE:
        return EndFigure();
    case SPOOL_OUTPUT_ON:
        m_output = true;
        return TRUE;
    case SPOOL_OUTPUT_OFF:
        m_output = false;
        return TRUE;
    case SPOOL_NEW_LINES:
        // A count of 0 or less does nothing; a line that ends the page stops the loop.
        for (int i = 0; i < r.Int(0); ++i) {
            if (!NewLine(true))
                return FALSE;
        }
        return TRUE;
    case SPOOL_NEW_PAGE:
        return PageBreak(1);
    case SPOOL_PAGE_NUMBER:
        return PrintPageNumber();
    case SPOOL_HEADING:
        return PlayHeading(r, m_recordStart);
    case SPOOL_HEADING_AT_TAB:
        return PrintAtTab(m_headingText, r.Int(0), r.Int(1));
    case SPOOL_CELL:
        if (!PrintAtTab(r.Text(0), r.Int(1), r.Int(2))) {
            if (m_pageState == PAGE_COMPLETE)
                m_carried.push_back(r); // the cell goes on the next page
            return FALSE;
        }
        return TRUE;
    case SPOOL_RESET_WIDTH:
        if (r.Int(0) >= 0 && r.Int(0) <= 2)
            m_slots[r.Int(0)] = WidthSlot();
        return TRUE;
    case SPOOL_MEASURE_TEXT:
        MeasureText(r.Int(0), r.Int(1), r.Text(2), r.Int(3), r.Int(4));
        return TRUE;
    case SPOOL_MEASURE_TAB_SPAN:
        MeasureTabSpan(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5));
        return TRUE;
    case SPOOL_RULE:
        return DrawRule(r.Int(1), r.Int(2), r.Int(3));
    case SPOOL_PAGE_FRAME:
        SetPageFrame(r.Int(0), r.Int(1), r.Int(2));
        return TRUE;
    default:
        // The drawing records are not listed one by one; the reader decides which opcodes belong
        // to them.
        if (CQvSpoolReader::IsDrawingRecord(r.op))
            return PlayDrawing(r);
        return TRUE; // records that are read and passed over
    }
}
