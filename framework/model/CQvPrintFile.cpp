/*
 * Records report instructions and drawing calls as a stream of binary records, kept in a disk file
 * or in memory, so that they can be read back later. Open chooses the store and writes the header,
 * the recording methods append to it, and WriteEnd ends the stream and rewinds the store. A record
 * is an opcode followed by its values, and its bytes reach the store through WriteBytes. The
 * records depend on each other through m_lastOpcode, because a run of text stays open until a
 * different opcode arrives. Nothing may be recorded after WriteEnd, since the store then stands at
 * its header.
 */
#include "framework/model/CQvPrintFile.h"

#include "framework/model/CAppUserFile.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvSpoolStore.h"
#include "framework/model/QvHelpers.h"
#include "platform/base/CException.h"
#include "platform/base/CFile.h"
#include "platform/base/CMemFile.h"
#include "platform/base/StringTable.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <memory>

#include <cstring>
#include <ctime>

IMPLEMENT_DYNAMIC(CQvPrintFile, CQvDrawing)

namespace {

// Shared by all print files of the process. Null means that MakeLargeStore builds a CQvSpoolStore.
CQvPrintFile::LargeStoreMaker g_largeStoreMaker = nullptr;

// The caller owns the store that comes back. The destructor of CQvPrintFile frees it with delete,
// so a maker has to return an object made with new.
CFile* MakeLargeStore(UINT growBytes)
{
    if (g_largeStoreMaker)
        return g_largeStoreMaker(growBytes);
    return new CQvSpoolStore(growBytes);
}

const char* const kIdentification = "Dette er en V-KALO printer fil.";

} // namespace

void CQvPrintFile::SetLargeStoreMaker(LargeStoreMaker maker)
{
    // Files that are already open keep their store, since Open asks for one once. Passing null
    // brings CQvSpoolStore back.
    g_largeStoreMaker = maker;
}

// The storage mode is read once per object, so a later change of the setting does not reach a file
// that already exists.
CQvPrintFile::CQvPrintFile()
{
    int size = 0;
    m_storageMode = GetIntermediateFileMode(size);
    // The configured size counts in mode 2 alone and is held within limits: 100 becomes 1024 and
    // 100000 becomes 65535.
    m_blockSize = m_storageMode == 2 ? std::clamp(size, 1024, 65535) : 1024;
}

// The order matters: the stream is ended while the store is open, then the disk file is closed and
// removed, and the store object goes last because both steps use it.
CQvPrintFile::~CQvPrintFile()
{
    // An exception that left the destructor would end the program. WriteEnd called from here
    // reaches this class's own empty WriteLastPage, because a derived part is already destroyed; a
    // derived class with a last page to write has to call WriteEnd earlier.
    try {
        if (!m_closed)
            WriteEnd();
    } catch (CException&) {
        // A store that fails while ending is given up; it is deleted below.
    }
    if (m_modeFlags & SPOOL_DELETE_WHEN_DONE)
        DeleteSpoolFile();
    delete m_store;
}

// ---- Bytes ----

void CQvPrintFile::WriteBytes(const void* data, UINT count)
{
    // Without a store the bytes are dropped silently, so the recording methods can be called even
    // when Open has failed.
    if (m_store && count > 0)
        m_store->Write(data, count);
}

void CQvPrintFile::WriteInt(int value)
{
    // The shifts work on an unsigned copy and put the low byte first, so the byte order does not
    // depend on the machine: 258 is written as 2, 1, 0, 0.
    const auto v = static_cast<std::uint32_t>(value);
    const BYTE bytes[4] = {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v >> 16),
                           static_cast<BYTE>(v >> 24)};
    WriteBytes(bytes, 4);
}

void CQvPrintFile::WriteFloat(float value)
{
    std::uint32_t bits = 0;
    static_assert(sizeof(bits) == sizeof(value));
    // Copies the bit pattern without converting the number: 1.0f goes out as 0x3F800000, not as
    // the integer 1.
    std::memcpy(&bits, &value, sizeof(bits));
    WriteInt(static_cast<int>(bits));
}

// The values go out in the order given and without a count, so a reader has to know from the
// opcode how many follow. Callers with ints or text to add write them right after this call.
void CQvPrintFile::WriteShape(QvSpoolOp op, std::initializer_list<float> values)
{
    FlushPendingFigure();
    WriteOpcode(op);
    for (const float v : values)
        WriteFloat(v);
}

void CQvPrintFile::WriteByte(BYTE value)
{
    WriteBytes(&value, 1);
}

// A text run carries no length, so the zero byte is what tells a reader where it stops.
// WriteText("ab"), WriteChar('c') and NewPage() leave SPOOL_TEXT, a, b, c, 0, SPOOL_NEW_PAGE in
// the store.
void CQvPrintFile::WriteOpcode(QvSpoolOp op)
{
    if (op != m_lastOpcode && m_lastOpcode == SPOOL_TEXT)
        WriteByte(0); // ends the text run
    WriteInt(op);
    m_lastOpcode = op;
}

// The length counts the closing zero byte, which keeps null (length 0) apart from an empty string
// (length 1 and a zero byte). "abc" gives length 4 and four bytes.
void CQvPrintFile::WriteString(const char* text)
{
    if (!text) {
        WriteInt(0);
        return;
    }
    const auto length = static_cast<int>(std::strlen(text)) + 1;
    WriteInt(length);
    WriteBytes(text, static_cast<UINT>(length));
}

void CQvPrintFile::WritePoints(const CQvPoint* points, int count)
{
    // A null array or a negative count becomes 0, so the count in the file always matches the
    // points after it. A point takes 12 bytes: three points make 4 + 36 = 40.
    const int n = points && count > 0 ? count : 0;
    WriteInt(n);
    for (int i = 0; i < n; ++i) {
        WriteInt(0); // the place of the point object's class in memory: no meaning in the file
        WriteFloat(points[i].x);
        WriteFloat(points[i].y);
    }
}

// Five words of four bytes, 20 bytes in all, stand before the first opcode. The time makes two
// files with the same content differ, and three zero bytes fill up the word of the decimal
// separator.
void CQvPrintFile::WriteHeader()
{
    WriteInt(SPOOL_FILE_MARK);
    WriteInt(SPOOL_FORMAT_WORD);
    WriteInt(0);
    WriteInt(static_cast<int>(std::time(nullptr)));
    const BYTE tail[4] = {static_cast<BYTE>(CQvCountrySettings::Instance().GetDecimalSeparator()), 0, 0, 0};
    WriteBytes(tail, 4);
    // The identification is an ordinary comment record: 31 characters and the closing zero,
    // written with length 32.
    WriteComment(kIdentification);
}

// ---- Opening and ending ----

BOOL CQvPrintFile::Open(const char* path, int flags)
{
    if (m_store)
        return FALSE; // opened once
    // The storage mode overrules the caller: mode 1 forces a disk file, modes 2 and 3 force
    // memory, and other modes leave SPOOL_IN_MEMORY as it was passed. The result is kept because
    // WriteEnd and DeleteSpoolFile test it again.
    m_modeFlags = flags;
    switch (m_storageMode) {
    case 1:
        m_modeFlags &= ~SPOOL_IN_MEMORY;
        break;
    case 2:
    case 3:
        m_modeFlags |= SPOOL_IN_MEMORY;
        break;
    default:
        break;
    }
    const bool inMemory = (m_modeFlags & SPOOL_IN_MEMORY) != 0;
    // A path given for a memory store is only remembered; no file is created under it. A disk file
    // without a path needs a temporary name, and a failure there returns before a store exists.
    if (path)
        m_path = path;
    else if (!inMemory && !MakeTempFileName(m_path))
        return FALSE;
    if (inMemory) {
        // Mode 3 takes a plain CMemFile. Mode 2, and an unlisted mode with SPOOL_IN_MEMORY set,
        // take the large store with the block size from the constructor.
        m_store = m_storageMode == 3 ? new CMemFile(1024) : MakeLargeStore(static_cast<UINT>(m_blockSize));
    } else {
        // The unique_ptr holds the file until it is open, so a failure frees it and leaves m_store
        // null. An existing file of the same name is emptied by modeCreate.
        auto file = std::make_unique<CFile>();
        CFileException error;
        if (!file->Open(m_path, CFile::modeCreate | CFile::modeReadWrite, &error))
            return FALSE;
        m_store = file.release();
    }
    // The header has to be the first thing in the store, ahead of records that the page
    // decorations may add.
    WriteHeader();
    PrintPageDecorations();
    return TRUE;
}

void CQvPrintFile::WriteEnd()
{
    // Has to come before the end record. The opcode after it also closes a text run that is still
    // open.
    WriteLastPage();
    WriteOpcode(SPOOL_END);
    const bool inMemory = (m_modeFlags & SPOOL_IN_MEMORY) != 0;
    if (inMemory && !(m_modeFlags & SPOOL_DELETE_WHEN_DONE) && m_path.IsEmpty()) {
        // A kept memory store gets a name of its own; no file stands behind it.
        if (MakeTempFileName(m_path)) {
            // Only the name is wanted, so a failed removal does not stop the ending of the stream.
            try {
                CFile::Remove(m_path);
            } catch (CFileException&) {
            }
        }
    }
    // Rewound so that reading starts at the header. m_closed then keeps the destructor from ending
    // the stream a second time, which would write over that header.
    if (m_store)
        m_store->SeekToBegin();
    m_closed = TRUE;
}

void CQvPrintFile::DeleteSpoolFile()
{
    // A memory store may have a name in m_path too, so the flag is tested as well as the path.
    if ((m_modeFlags & SPOOL_IN_MEMORY) || m_path.IsEmpty() || !m_store)
        return;
    try {
        // Closed first, since some systems refuse to delete a file that is open.
        m_store->Close();
        CFile::Remove(m_path);
    } catch (CFileException&) {
        // Deleting the spool file ignores a failure.
    }
    // With the path empty a second call does nothing, also after a failed removal.
    m_path.Empty();
}

// Open runs this once, right after the header; here it adds nothing.
void CQvPrintFile::PrintPageDecorations() {}

// WriteEnd runs this just before the end record, the last place where page content can be added.
void CQvPrintFile::WriteLastPage() {}

// The drawing methods call this before they write their opcode, so that a figure held back would
// land ahead of them in the file. Nothing is held back here. The report instructions, BeginFigure
// and EndFigure do not call it.
void CQvPrintFile::FlushPendingFigure() {}

// ---- Report instructions ----

int CQvPrintFile::DefineRegion(int left, int width, int base)
{
    // The number is both written and returned, so the caller and the file refer to the region in
    // the same way.
    const int id = m_nextRegionId++;
    WriteOpcode(SPOOL_DEFINE_REGION);
    WriteInt(id);
    WriteInt(left);
    WriteInt(width);
    WriteInt(base);
    return id;
}

int CQvPrintFile::DefineTab(int position, int base, int fontSlot, int count)
{
    const int id = m_nextTabId++;
    WriteOpcode(SPOOL_DEFINE_TAB);
    WriteInt(id);
    WriteInt(position);
    WriteInt(base);
    WriteInt(fontSlot);
    WriteInt(count);
    return id;
}

int CQvPrintFile::DefineDecimalTab(int position, int base, int fontSlot, int count, int decimals)
{
    // Plain and decimal tabs draw on one counter, so a number stands for one tab whichever kind it
    // is: after plain tab 4 a decimal tab gets 5.
    const int id = m_nextTabId++;
    WriteOpcode(SPOOL_DEFINE_DECIMAL_TAB);
    WriteInt(id);
    WriteInt(position);
    WriteInt(base);
    WriteInt(fontSlot);
    WriteInt(count);
    WriteInt(decimals);
    return id;
}

void CQvPrintFile::DeleteTab(int tab)
{
    // The counter is not set back, so a deleted tab's number is not handed out again.
    WriteOpcode(SPOOL_DELETE_TAB);
    WriteInt(tab);
}

int CQvPrintFile::DefineFont(const LOGFONT* font, int size, COLORREF color)
{
    const int index = m_nextFontIndex++;
    WriteOpcode(SPOOL_DEFINE_FONT);
    WriteInt(index);
    const LOGFONT none{};
    // The structure goes out as it lies in memory, so a reader needs the same layout of LOGFONT.
    // Null is replaced by one with zero fields, which keeps the size of the record.
    WriteBytes(font ? font : &none, sizeof(LOGFONT));
    WriteInt(size);
    WriteInt(static_cast<int>(color));
    return index;
}

void CQvPrintFile::WriteContents(const char* title, int titleFont, int topLevelFont, int otherFont, int layout)
{
    WriteOpcode(SPOOL_CONTENTS);
    WriteString(title);
    WriteInt(titleFont);
    WriteInt(topLevelFont);
    WriteInt(otherFont);
    WriteInt(layout);
}

void CQvPrintFile::SetChapterPageBreak(int flag)
{
    WriteOpcode(SPOOL_CHAPTER_PAGE_BREAK);
    WriteInt(flag);
    // Numbering is turned on whatever the flag is, 0 included; the flag itself is only recorded.
    m_headingNumbering = TRUE;
}

void CQvPrintFile::SetMargin(int side, int width)
{
    WriteOpcode(SPOOL_MARGIN);
    WriteInt(side);
    WriteInt(width);
}

void CQvPrintFile::SetFirstPageNumber(int number)
{
    WriteOpcode(SPOOL_FIRST_PAGE_NUMBER);
    WriteInt(number);
}

void CQvPrintFile::SetPageNumberPrefix(const char* text)
{
    WriteOpcode(SPOOL_PAGE_NUMBER_PREFIX);
    WriteString(text);
}

void CQvPrintFile::SelectLayout(int region)
{
    WriteOpcode(SPOOL_SELECT_LAYOUT);
    WriteInt(region);
}

void CQvPrintFile::SetAlignment(int alignment)
{
    WriteOpcode(SPOOL_ALIGNMENT);
    WriteInt(alignment);
}

void CQvPrintFile::SelectFont(int fontSlot)
{
    WriteOpcode(SPOOL_SELECT_FONT);
    WriteInt(fontSlot);
}

void CQvPrintFile::WriteMark()
{
    WriteOpcode(SPOOL_MARK);
}

void CQvPrintFile::WriteEndOfRepeat()
{
    WriteOpcode(SPOOL_END_REPEAT);
}

void CQvPrintFile::ClearMark()
{
    WriteOpcode(SPOOL_CLEAR_MARK);
}

void CQvPrintFile::BeginPageHeader()
{
    WriteOpcode(SPOOL_BEGIN_HEADER);
}

void CQvPrintFile::EndPageHeader()
{
    WriteOpcode(SPOOL_END_HEADER);
}

void CQvPrintFile::BeginPageFooter()
{
    WriteOpcode(SPOOL_BEGIN_FOOTER);
}

void CQvPrintFile::EndPageFooter()
{
    WriteOpcode(SPOOL_END_FOOTER);
}

void CQvPrintFile::BeginKeepTogether(int mode, int lineCount)
{
    WriteOpcode(SPOOL_BEGIN_KEEP);
    WriteInt(mode);
    WriteInt(lineCount);
}

void CQvPrintFile::EndKeepTogether()
{
    WriteOpcode(SPOOL_END_KEEP);
}

void CQvPrintFile::NewLines(int count)
{
    WriteOpcode(SPOOL_NEW_LINES);
    WriteInt(count);
}

void CQvPrintFile::NewPage()
{
    WriteOpcode(SPOOL_NEW_PAGE);
}

void CQvPrintFile::WriteComment(const char* text)
{
    WriteOpcode(SPOOL_COMMENT);
    WriteString(text);
}

void CQvPrintFile::WritePageNumber()
{
    WriteOpcode(SPOOL_PAGE_NUMBER);
}

// Advances the counters, so it must be called once per heading. While numbering is off, or for a
// negative level, it returns an empty string and leaves the counters alone.
CString CQvPrintFile::HeadingNumber(int level)
{
    if (!m_headingNumbering || level < 0)
        return CString();
    // A heading restarts the levels below it. Levels 0, 1, 1, 0, 1 give "1.", "1.1", "1.2", "2."
    // and "2.1".
    if (level < m_headingCounters.GetSize()) {
        ++m_headingCounters[level];
        for (int i = level + 1; i < m_headingCounters.GetSize(); ++i)
            m_headingCounters[i] = 0;
    } else {
        // The first heading this deep makes room for its counter; SetSize keeps the counters
        // already there, so the levels above carry on.
        m_headingCounters.SetSize(level + 1);
        m_headingCounters[level] = 1;
    }
    CString number;
    for (int i = 0; i <= level; ++i) {
        CString part;
        part.Format("%u", static_cast<unsigned>(m_headingCounters[i]));
        number += part;
        // A dot separates the parts, and a number that stands alone at level 0 gets one as well:
        // "3." but "3.2".
        if (level == 0 || i < level)
            number += '.';
    }
    return number;
}

void CQvPrintFile::WriteHeadingRecord(const char* text, int level, int tab, int alignment)
{
    // The number is stored as finished text, so a reader need not count headings. With numbering
    // off it is an empty string, not null.
    const CString number = HeadingNumber(level);
    WriteOpcode(SPOOL_HEADING);
    WriteString(number);
    WriteString(text);
    WriteInt(level);
    WriteInt(tab);
    WriteInt(alignment);
}

void CQvPrintFile::WriteHeadingRecordId(UINT textId, int level, int tab, int alignment)
{
    // The text is looked up now and stored in place of its id, so a reader needs no string table.
    // The other methods that take a text id do the same.
    WriteHeadingRecord(LoadStringText(textId), level, tab, alignment);
}

void CQvPrintFile::WriteHeadingAtTab(int tab, int alignment)
{
    WriteOpcode(SPOOL_HEADING_AT_TAB);
    WriteInt(tab);
    WriteInt(alignment);
}

void CQvPrintFile::WriteText(const char* text)
{
    // Text after text joins the open run. A second opcode here would put its four bytes among the
    // characters, as WriteOpcode ends a run only for a different opcode.
    if (m_lastOpcode != SPOOL_TEXT)
        WriteOpcode(SPOOL_TEXT);
    // Neither a length nor a closing zero is written, because more text may follow. Null adds no
    // characters but still opens a run.
    if (text)
        WriteBytes(text, static_cast<UINT>(std::strlen(text)));
}

void CQvPrintFile::WriteChar(char ch)
{
    // Shares the run with WriteText, so single characters and strings can be mixed.
    if (m_lastOpcode != SPOOL_TEXT)
        WriteOpcode(SPOOL_TEXT);
    WriteBytes(&ch, 1);
}

void CQvPrintFile::WriteTextId(UINT textId)
{
    WriteText(LoadStringText(textId));
}

void CQvPrintFile::WriteCell(const char* text, int tab, int alignment)
{
    // A cell is a record of its own with a counted string, so it ends an open text run.
    WriteOpcode(SPOOL_CELL);
    WriteString(text);
    WriteInt(tab);
    WriteInt(alignment);
}

void CQvPrintFile::WriteCellId(UINT textId, int tab, int alignment)
{
    WriteCell(LoadStringText(textId), tab, alignment);
}

void CQvPrintFile::WriteCellInt(int value, const char* format, int tab, int alignment)
{
    CString text;
    // The format is applied here and has to take one int: 7 with "%03d" is stored as "007".
    text.Format(format ? format : "%d", value);
    WriteCell(text, tab, alignment);
}

void CQvPrintFile::ResetWidthSlot(int slot)
{
    WriteOpcode(SPOOL_RESET_WIDTH);
    WriteInt(slot);
}

void CQvPrintFile::MeasureText(int slot, int fontSlot, const char* text, int value, int flags)
{
    // No width comes back to the caller: the text and its slot are only recorded.
    WriteOpcode(SPOOL_MEASURE_TEXT);
    WriteInt(slot);
    WriteInt(fontSlot);
    WriteString(text);
    WriteInt(value);
    WriteInt(flags);
}

void CQvPrintFile::MeasureTextId(int slot, int fontSlot, UINT textId, int value, int flags)
{
    MeasureText(slot, fontSlot, LoadStringText(textId), value, flags);
}

void CQvPrintFile::MeasureTabSpan(int slot, int fontSlot, int tabA, int tabB, int value, int flags)
{
    WriteOpcode(SPOOL_MEASURE_TAB_SPAN);
    WriteInt(slot);
    WriteInt(fontSlot);
    WriteInt(tabA);
    WriteInt(tabB);
    WriteInt(value);
    WriteInt(flags);
}

int CQvPrintFile::WriteRule(int leftEnd, int rightEnd, int penWidth, int zero)
{
    // Rules have their own counter, so a rule and a tab may carry the same number.
    const int id = m_nextRuleId++;
    WriteOpcode(SPOOL_RULE);
    WriteInt(id);
    WriteInt(leftEnd);
    WriteInt(rightEnd);
    WriteInt(penWidth);
    WriteInt(zero);
    return id;
}

void CQvPrintFile::SetPageFrame(int penWidth, int horizontalGap, int verticalGap)
{
    WriteOpcode(SPOOL_PAGE_FRAME);
    WriteInt(penWidth);
    WriteInt(horizontalGap);
    WriteInt(verticalGap);
}

// ---- The drawing surface ----

void CQvPrintFile::BeginFigure(int width, int height, int marginX, int marginY, float offsetX, float offsetY,
                               float worldWidth, float worldHeight, int flags)
{
    // Besides the record, this sets the two scales that TextModelLength and TextModelHeight use
    // until EndFigure.
    WriteOpcode(SPOOL_BEGIN_FIGURE);
    WriteInt(width);
    WriteInt(height);
    WriteInt(marginX);
    WriteInt(marginY);
    WriteFloat(offsetX);
    WriteFloat(offsetY);
    WriteFloat(worldWidth);
    WriteFloat(worldHeight);
    WriteInt(flags);
    // The printer shrinks the figure to the model's aspect: the direction
    // that needs more model units per tenth of a millimetre sets the scale.
    // Margins read from a damaged spool file may be near the ends of an int.
    const std::int64_t usableWidth = std::int64_t{width} - 2 * std::int64_t{marginX};
    const std::int64_t usableHeight = std::int64_t{height} - 2 * std::int64_t{marginY};
    // For a width of 1000, a height of 500 and margins of 50, the usable area is 900 by 400. A
    // world of 9 by 8 gives 0.01 across and 0.02 up, and the larger is taken. A size that is not
    // positive gives 0 and avoids a division by zero.
    m_figureScale = width > 0 && usableWidth > 0 && usableHeight > 0
                        ? std::max(std::fabs(worldWidth) / static_cast<float>(usableWidth),
                                   std::fabs(worldHeight) / static_cast<float>(usableHeight))
                        : 0.0f;
    // A figure that fills its area as given is scaled in each direction
    // on its own: up it by its height, known also where its width is the
    // page's.
    m_figureScaleY = (flags & FIGURE_AREA_AS_GIVEN) && usableHeight > 0
                         ? std::fabs(worldHeight) / static_cast<float>(usableHeight)
                         : m_figureScale;
}

void CQvPrintFile::EndFigure()
{
    WriteOpcode(SPOOL_END_FIGURE);
    // With both scales at 0 the text measures return 0 between figures instead of using the scale
    // of the previous one.
    m_figureScale = 0.0f;
    m_figureScaleY = 0.0f;
}

float CQvPrintFile::TextModelHeight()
{
    // A line of the printer's 8 point labels, from the top of its accents
    // to the foot of its descenders: 1.15 of the 28.2 tenths of a
    // millimetre of the font's size.
    constexpr float kLineTenths = 32.0f;
    // At a scale of 0.02 a line is 32 * 0.02 = 0.64 model units high.
    return kLineTenths * m_figureScaleY;
}

float CQvPrintFile::TextModelLength(const char* text)
{
    // The printer's labels are 8 point Arial: an average character takes
    // about 0.6 of the 28.2 tenths of a millimetre of its height.
    constexpr float kAverageCharacterTenths = 17.0f;
    // An estimate from the number of bytes, not from the letters: "abcd" at a scale of 0.02 gives
    // 17 * 4 * 0.02 = 1.36. Null counts as no text.
    return text ? kAverageCharacterTenths * static_cast<float>(std::strlen(text)) * m_figureScale : 0.0f;
}

// Defines a method that records one value and the push flag. The cast to int keeps the bits of a
// UINT or COLORREF, so a reader has to cast back.
#define VKALO_RECORD_INT_PUSH(Name, Op, Type)                                                                          \
    void CQvPrintFile::Name(Type value, BOOL push)                                                                     \
    {                                                                                                                  \
        FlushPendingFigure();                                                                                          \
        WriteOpcode(Op);                                                                                               \
        WriteInt(static_cast<int>(value));                                                                             \
        WriteInt(push);                                                                                                \
    }
// Defines a method whose record is the opcode alone. It serves the path calls as well as the pops,
// since neither has values to store.
#define VKALO_RECORD_POP(Name, Op)                                                                                     \
    void CQvPrintFile::Name()                                                                                          \
    {                                                                                                                  \
        FlushPendingFigure();                                                                                          \
        WriteOpcode(Op);                                                                                               \
    }

// Pushes with several values, such as those for pens and fonts, are written out below, so just
// their pops stand in this list. Pushes and pops are recorded as they come, with no check that
// they match.
VKALO_RECORD_INT_PUSH(PushMapMode, SPOOL_PUSH_MAP_MODE, int)
VKALO_RECORD_POP(PopMapMode, SPOOL_POP_MAP_MODE)
VKALO_RECORD_POP(PopViewportOrg, SPOOL_POP_VIEWPORT_ORG)
VKALO_RECORD_INT_PUSH(PushTextAlign, SPOOL_PUSH_TEXT_ALIGN, UINT)
VKALO_RECORD_POP(PopTextAlign, SPOOL_POP_TEXT_ALIGN)
VKALO_RECORD_INT_PUSH(PushTextColor, SPOOL_PUSH_TEXT_COLOR, COLORREF)
VKALO_RECORD_POP(PopTextColor, SPOOL_POP_TEXT_COLOR)
VKALO_RECORD_INT_PUSH(PushBkColor, SPOOL_PUSH_BK_COLOR, COLORREF)
VKALO_RECORD_POP(PopBkColor, SPOOL_POP_BK_COLOR)
VKALO_RECORD_INT_PUSH(PushBkMode, SPOOL_PUSH_BK_MODE, int)
VKALO_RECORD_POP(PopBkMode, SPOOL_POP_BK_MODE)
VKALO_RECORD_INT_PUSH(PushPolyFillMode, SPOOL_PUSH_FILL_MODE, int)
VKALO_RECORD_POP(PopPolyFillMode, SPOOL_POP_FILL_MODE)
VKALO_RECORD_POP(PopPen, SPOOL_POP_PEN)
VKALO_RECORD_POP(PopFont, SPOOL_POP_FONT)
VKALO_RECORD_INT_PUSH(PushBrush, SPOOL_PUSH_BRUSH, COLORREF)
VKALO_RECORD_POP(PopBrush, SPOOL_POP_BRUSH)
VKALO_RECORD_POP(BeginPath, SPOOL_BEGIN_PATH)
VKALO_RECORD_POP(EndPath, SPOOL_END_PATH)
VKALO_RECORD_POP(FlattenPath, SPOOL_FLATTEN_PATH)
VKALO_RECORD_POP(FillPath, SPOOL_FILL_PATH)
VKALO_RECORD_POP(StrokePath, SPOOL_STROKE_PATH)
VKALO_RECORD_POP(StrokeAndFillPath, SPOOL_STROKE_AND_FILL_PATH)

#undef VKALO_RECORD_INT_PUSH
#undef VKALO_RECORD_POP

void CQvPrintFile::PushViewportOrg(int x, int y, BOOL push)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_PUSH_VIEWPORT_ORG);
    WriteInt(x);
    WriteInt(y);
    WriteInt(push);
}

void CQvPrintFile::SetTickSize(int size)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_SET_TICK_SIZE);
    WriteInt(size);
    // The base class is told as well, so that the size held by this object agrees with the one in
    // the file.
    CQvDrawing::SetTickSize(size);
}

void CQvPrintFile::SetArrowSize(int size)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_SET_ARROW_SIZE);
    WriteInt(size);
    CQvDrawing::SetArrowSize(size);
}

void CQvPrintFile::PushPenStyle(int style, int width, COLORREF color, BOOL push)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_PUSH_PEN_STYLE);
    WriteInt(style);
    WriteInt(width);
    WriteInt(static_cast<int>(color));
    WriteInt(push);
}

void CQvPrintFile::PushPen(const LOGPEN* pen, BOOL push)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_PUSH_PEN);
    // The fields are written one by one, so the record does not depend on how LOGPEN lies in
    // memory. Null gives a pen with zero fields.
    const LOGPEN none{};
    const LOGPEN& p = pen ? *pen : none;
    WriteInt(static_cast<int>(p.lopnStyle));
    WriteInt(p.lopnWidth.x);
    WriteInt(p.lopnWidth.y);
    WriteInt(static_cast<int>(p.lopnColor));
    WriteInt(push);
}

void CQvPrintFile::PushFontSpec(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                                BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                                BYTE quality, BYTE pitchAndFamily, const char* faceName, BOOL push)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_PUSH_FONT_SPEC);
    // Five ints and eight single bytes, 28 bytes together, come before the face name. The order
    // inside the braces is the order in the file.
    for (const int v : {height, width, escapement, orientation, weight})
        WriteInt(v);
    for (const BYTE b : {italic, underline, strikeOut, charSet, outPrecision, clipPrecision, quality, pitchAndFamily})
        WriteByte(b);
    WriteString(faceName);
    WriteInt(push);
}

void CQvPrintFile::PushFont(const LOGFONT* font, BOOL push)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_PUSH_FONT);
    const LOGFONT none{};
    // As in DefineFont, the structure is copied as it lies in memory and null becomes zero fields;
    // PushFontSpec stores separate values instead.
    WriteBytes(font ? font : &none, sizeof(LOGFONT));
    WriteInt(push);
}

void CQvPrintFile::SetBrush(int hatch, COLORREF color, BOOL push)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_SET_BRUSH);
    WriteInt(hatch);
    WriteInt(static_cast<int>(color));
    WriteInt(push);
}

void CQvPrintFile::TextOut(float x, float y, const char* text)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_TEXT_OUT);
    WriteFloat(x);
    WriteFloat(y);
    WriteString(text);
}

void CQvPrintFile::DrawText(const char* text, float x1, float y1, float x2, float y2, UINT format)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_DRAW_TEXT);
    // The text comes before the corners here, whereas TextOut stores the position first.
    WriteString(text);
    for (const float v : {x1, y1, x2, y2})
        WriteFloat(v);
    WriteInt(static_cast<int>(format));
}

void CQvPrintFile::MoveTo(float x, float y)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_MOVE_TO);
    WriteFloat(x);
    WriteFloat(y);
}

void CQvPrintFile::LineTo(float x, float y)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_LINE_TO);
    WriteFloat(x);
    WriteFloat(y);
}

void CQvPrintFile::Rectangle(float x1, float y1, float x2, float y2)
{
    WriteShape(SPOOL_RECTANGLE, {x1, y1, x2, y2});
}

void CQvPrintFile::RoundRect(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight)
{
    WriteShape(SPOOL_ROUND_RECT, {x1, y1, x2, y2, cornerWidth, cornerHeight});
}

void CQvPrintFile::Ellipse(float x1, float y1, float x2, float y2)
{
    WriteShape(SPOOL_ELLIPSE, {x1, y1, x2, y2});
}

void CQvPrintFile::Circle(float cx, float cy, int width, int height)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_CIRCLE);
    WriteFloat(cx);
    WriteFloat(cy);
    // The size is stored as ints although the centre is stored as floats, so a reader cannot treat
    // the four values alike.
    WriteInt(width);
    WriteInt(height);
}

void CQvPrintFile::Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    WriteShape(SPOOL_ARC, {x1, y1, x2, y2, xs, ys, xe, ye});
}

void CQvPrintFile::Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    WriteShape(SPOOL_CHORD, {x1, y1, x2, y2, xs, ys, xe, ye});
}

void CQvPrintFile::Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    WriteShape(SPOOL_PIE, {x1, y1, x2, y2, xs, ys, xe, ye});
}

void CQvPrintFile::ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    WriteShape(SPOOL_ARC_TO, {x1, y1, x2, y2, xs, ys, xe, ye});
}

void CQvPrintFile::Polyline(const CQvPoint* points, int count)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_POLYLINE);
    WritePoints(points, count);
}

void CQvPrintFile::Polygon(const CQvPoint* points, int count)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_POLYGON);
    WritePoints(points, count);
}

void CQvPrintFile::PolyPolygon(const CQvPoint* points, const int* counts, int polygons)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_POLY_POLYGON);
    // A null array of counts means no polygons; the points are then written with count 0 too.
    const int k = counts && polygons > 0 ? polygons : 0;
    WriteInt(k);
    int total = 0;
    for (int i = 0; i < k; ++i) {
        WriteInt(counts[i]);
        // A negative count adds no points: 4, -1 and 3 make a total of 7.
        total += std::max(counts[i], 0);
    }
    WritePoints(points, total);
}

void CQvPrintFile::DrawPenLine(float x1, float y1, float x2, float y2, COLORREF color, int width)
{
    WriteShape(SPOOL_DRAW_PEN_LINE, {x1, y1, x2, y2});
    // WriteShape has already written the opcode and the floats, so these ints complete its record
    // and must follow directly.
    WriteInt(static_cast<int>(color));
    WriteInt(width);
}

void CQvPrintFile::DrawDimension(float x1, float y1, float x2, float y2, float value, const char* format, int flags)
{
    WriteShape(SPOOL_DRAW_DIMENSION, {x1, y1, x2, y2, value});
    // The value is stored as a number beside its format, not as finished text. A null format is
    // replaced by one without decimals.
    WriteString(format ? format : "%.0f");
    WriteInt(flags);
}

void CQvPrintFile::DrawArrow(float x1, float y1, float x2, float y2, int flags)
{
    WriteShape(SPOOL_DRAW_ARROW, {x1, y1, x2, y2});
    WriteInt(flags);
}

void CQvPrintFile::DrawArrowLabel(float x1, float y1, float x2, float y2, const char* text, int flags)
{
    WriteShape(SPOOL_DRAW_ARROW_LABEL, {x1, y1, x2, y2});
    WriteString(text);
    WriteInt(flags);
}

void CQvPrintFile::DrawScale(float x1, float y1, float x2, float y2, float from, float to, const char* format,
                             int flags)
{
    WriteShape(SPOOL_DRAW_SCALE, {x1, y1, x2, y2, from, to});
    // Null is stored as length 0 here, with no default put in as DrawDimension does.
    WriteString(format);
    WriteInt(flags);
}

void CQvPrintFile::DrawSpecialLine(float x1, float y1, float x2, float y2)
{
    WriteShape(SPOOL_DRAW_SPECIAL_LINE, {x1, y1, x2, y2});
}

void CQvPrintFile::DrawNodeMark(float x, float y, COLORREF color, COLORREF textColor, int diameter, int number,
                                int flags)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_DRAW_NODE_MARK);
    WriteFloat(x);
    WriteFloat(y);
    for (const int v : {static_cast<int>(color), static_cast<int>(textColor), diameter, number, flags})
        WriteInt(v);
}

void CQvPrintFile::SetArcDirection(int direction)
{
    FlushPendingFigure();
    WriteOpcode(SPOOL_SET_ARC_DIRECTION);
    WriteInt(direction);
    // Kept in the object as well as recorded, so that both hold the latest direction.
    m_arcDirection = direction;
}
