/*
 * Turns the bytes of a spool file into records and replays the drawing ones on a surface.
 * ReadHeader rewinds the file and leaves it at the first record; after that ReadRecord is called
 * until it answers false. Each record is an opcode followed by the fields its layout names, and
 * Play hands those fields by index to one call of CQvDrawing, so a layout and its case in Play
 * must change together. The reading position is kept in m_file alone, and moving it between calls
 * changes what is read next.
 */
#include "framework/model/CQvSpoolReader.h"

#include "framework/model/CQvDrawing.h"
#include "framework/model/QvSpoolOps.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CFile.h"

#include <cstring>
#include <iterator>

namespace {

// Field layouts by opcode: i int32, f float32, b byte, s STR, p PTS,
// P LOGPEN, F LOGFONT, k polygon counts with their PTS, 8 eight raw bytes.
// Opcode 1 (a text run) is read apart.
struct OpLayout {
    QvSpoolOp op;
    const char* layout;
};

// A record does not say how long it is, so even the opcodes named IGNORED need their true layout:
// reading their fields is the only way to reach the next record. One wrong letter shifts
// everything read after it.
constexpr OpLayout kLayouts[] = {
    {SPOOL_END, ""},
    {SPOOL_TEXT, ""},
    {SPOOL_DEFINE_REGION, "iiii"},
    {SPOOL_DEFINE_TEXT_REGION, "iisiii"},
    {SPOOL_DELETE_REGION, "i"},
    {SPOOL_DEFINE_TAB, "iiiii"},
    {SPOOL_DEFINE_DECIMAL_TAB, "iiiiii"},
    {SPOOL_DELETE_TAB, "i"},
    {SPOOL_IGNORED_8, "ii"},
    {SPOOL_DEFINE_FONT, "iFii"},
    {SPOOL_CONTENTS, "siiii"},
    {SPOOL_CHAPTER_PAGE_BREAK, "i"},
    {SPOOL_IGNORED_12, "i"},
    {SPOOL_MARGIN, "ii"},
    {SPOOL_FIRST_PAGE_NUMBER, "i"},
    {SPOOL_PAGE_NUMBER_PREFIX, "s"},
    {SPOOL_SELECT_LAYOUT, "i"},
    {SPOOL_INDENT, "ii"},
    {SPOOL_WRAP_MODE, "i"},
    {SPOOL_ALIGNMENT, "i"},
    {SPOOL_SELECT_FONT, "i"},
    {SPOOL_IGNORED_21, "iis8"},
    {SPOOL_IGNORED_22, "iis8"},
    {SPOOL_MARK, ""},
    {SPOOL_END_REPEAT, ""},
    {SPOOL_CLEAR_MARK, ""},
    {SPOOL_BEGIN_HEADER, ""},
    {SPOOL_END_HEADER, ""},
    {SPOOL_BEGIN_FOOTER, ""},
    {SPOOL_END_FOOTER, ""},
    {SPOOL_BEGIN_KEEP, "ii"},
    {SPOOL_END_KEEP, ""},
    {SPOOL_BEGIN_FIGURE, "iiiiffffi"},
    {SPOOL_END_FIGURE, ""},
    {SPOOL_OUTPUT_ON, ""},
    {SPOOL_OUTPUT_OFF, ""},
    {SPOOL_IGNORED_36, "i"},
    {SPOOL_NEW_LINES, "i"},
    {SPOOL_IGNORED_38, "i"},
    {SPOOL_NEW_PAGE, ""},
    {SPOOL_IGNORED_40, "i"},
    {SPOOL_IGNORED_41, "i"},
    {SPOOL_COMMENT, "s"},
    {SPOOL_PAGE_NUMBER, ""},
    {SPOOL_IGNORED_44, ""},
    {SPOOL_IGNORED_45, ""},
    {SPOOL_IGNORED_46, ""},
    {SPOOL_IGNORED_47, "isi"},
    {SPOOL_IGNORED_48, "i"},
    {SPOOL_HEADING, "ssiii"},
    {SPOOL_HEADING_AT_TAB, "ii"},
    {SPOOL_CELL, "sii"},
    {SPOOL_RESET_WIDTH, "i"},
    {SPOOL_MEASURE_TEXT, "iisii"},
    {SPOOL_MEASURE_TAB_SPAN, "iiiiii"},
    {SPOOL_PUSH_MAP_MODE, "ii"},
    {SPOOL_POP_MAP_MODE, ""},
    {SPOOL_PUSH_VIEWPORT_ORG, "iii"},
    {SPOOL_POP_VIEWPORT_ORG, ""},
    {SPOOL_PUSH_TEXT_ALIGN, "ii"},
    {SPOOL_POP_TEXT_ALIGN, ""},
    {SPOOL_PUSH_TEXT_COLOR, "ii"},
    {SPOOL_POP_TEXT_COLOR, ""},
    {SPOOL_PUSH_BK_COLOR, "ii"},
    {SPOOL_POP_BK_COLOR, ""},
    {SPOOL_PUSH_BK_MODE, "ii"},
    {SPOOL_POP_BK_MODE, ""},
    {SPOOL_PUSH_FILL_MODE, "ii"},
    {SPOOL_POP_FILL_MODE, ""},
    {SPOOL_SET_TICK_SIZE, "i"},
    {SPOOL_SET_ARROW_SIZE, "i"},
    {SPOOL_PUSH_PEN_STYLE, "iiii"},
    {SPOOL_PUSH_PEN, "Pi"},
    {SPOOL_POP_PEN, ""},
    {SPOOL_PUSH_FONT_SPEC, "iiiiibbbbbbbbsi"},
    {SPOOL_PUSH_FONT, "Fi"},
    {SPOOL_POP_FONT, ""},
    {SPOOL_PUSH_BRUSH, "ii"},
    {SPOOL_SET_BRUSH, "iii"},
    {SPOOL_POP_BRUSH, ""},
    {SPOOL_TEXT_OUT, "ffs"},
    {SPOOL_DRAW_TEXT, "sffffi"},
    {SPOOL_MOVE_TO, "ff"},
    {SPOOL_LINE_TO, "ff"},
    {SPOOL_RECTANGLE, "ffff"},
    {SPOOL_ROUND_RECT, "ffffff"},
    {SPOOL_ELLIPSE, "ffff"},
    {SPOOL_CIRCLE, "ffii"},
    {SPOOL_ARC, "ffffffff"},
    {SPOOL_CHORD, "ffffffff"},
    {SPOOL_PIE, "ffffffff"},
    {SPOOL_POLYLINE, "p"},
    {SPOOL_POLYGON, "p"},
    {SPOOL_POLY_POLYGON, "k"},
    {SPOOL_DRAW_PEN_LINE, "ffffii"},
    {SPOOL_DRAW_DIMENSION, "fffffsi"},
    {SPOOL_DRAW_ARROW, "ffffi"},
    {SPOOL_DRAW_ARROW_LABEL, "ffffsi"},
    {SPOOL_DRAW_SCALE, "ffffffsi"},
    {SPOOL_DRAW_SPECIAL_LINE, "ffff"},
    {SPOOL_DRAW_NODE_MARK, "ffiiiii"},
    {SPOOL_RULE, "iiiii"},
    {SPOOL_IGNORED_102, "iiii"},
    {SPOOL_PAGE_FRAME, "iii"},
    {SPOOL_BEGIN_PATH, ""},
    {SPOOL_END_PATH, ""},
    {SPOOL_ARC_TO, "ffffffff"},
    {SPOOL_FLATTEN_PATH, ""},
    {SPOOL_FILL_PATH, ""},
    {SPOOL_STROKE_PATH, ""},
    {SPOOL_STROKE_AND_FILL_PATH, ""},
    {SPOOL_SET_ARC_DIRECTION, "i"},
};

// The table is read by opcode: every opcode from 0 on stands in its place.
constexpr bool InOpcodeOrder()
{
    for (int op = 0; op < static_cast<int>(std::size(kLayouts)); ++op) {
        if (kLayouts[op].op != op)
            return false;
    }
    // The loop cannot notice rows missing at the end of the table, but this comparison does. It is
    // also what lets LayoutOf index the table with any opcode up to SPOOL_LAST.
    return std::size(kLayouts) == SPOOL_LAST + 1;
}
static_assert(InOpcodeOrder());

// Raised when the content cannot be right: an unknown opcode, a negative count, or a count larger
// than the rest of the file can hold. A string length of 50 with 10 bytes left ends here, not in
// Truncated.
[[noreturn]] void Damaged()
{
    AfxThrowArchiveException(CArchiveException::generic);
}

// Raised by ReadExactly alone, when the file stops inside an item of fixed size or before the zero
// of a text run.
[[noreturn]] void Truncated()
{
    AfxThrowArchiveException(CArchiveException::endOfFile);
}

} // namespace

// Copies the raw bytes of a P field into a real LOGPEN. A field of another size fills only what it
// has and the rest stays zero; an index past the last field throws std::out_of_range from at().
LOGPEN CQvSpoolRecord::Pen(std::size_t k) const
{
    LOGPEN pen{};
    const std::vector<BYTE>& bytes = fields.at(k).bytes;
    std::memcpy(&pen, bytes.data(), std::min(bytes.size(), sizeof(pen)));
    return pen;
}

// Works as Pen does, for an F field. The face name comes over as stored, perhaps without a
// terminating zero, which is why Play sets one before using it.
LOGFONT CQvSpoolRecord::Font(std::size_t k) const
{
    LOGFONT font{};
    const std::vector<BYTE>& bytes = fields.at(k).bytes;
    std::memcpy(&font, bytes.data(), std::min(bytes.size(), sizeof(font)));
    return font;
}

const char* CQvSpoolReader::LayoutOf(int op)
{
    return op >= 0 && op <= SPOOL_LAST ? kLayouts[op].layout : nullptr;
}

// The two ranges rest on the numeric order of the opcodes. SPOOL_RULE, SPOOL_IGNORED_102 and
// SPOOL_PAGE_FRAME lie between them and answer false. Each opcode accepted here has a case in
// Play, and a new drawing opcode needs both.
bool CQvSpoolReader::IsDrawingRecord(int op)
{
    return op == SPOOL_BEGIN_FIGURE || op == SPOOL_END_FIGURE ||
           (op >= SPOOL_PUSH_MAP_MODE && op <= SPOOL_DRAW_NODE_MARK) ||
           (op >= SPOOL_BEGIN_PATH && op <= SPOOL_SET_ARC_DIRECTION);
}

DWORD CQvSpoolReader::Left() const
{
    const DWORD length = m_file.GetLength();
    const DWORD position = m_file.GetPosition();
    // Both values are unsigned, so a position beyond the end must give 0 here; the plain
    // difference would wrap to a huge number and defeat the checks built on it.
    return length > position ? length - position : 0;
}

void CQvSpoolReader::ReadExactly(void* buffer, UINT count)
{
    // The length is tested first, so a request that is too long throws without moving the file.
    // The second test catches a Read that delivers less than the length promised.
    if (count > Left() || m_file.Read(buffer, count) != count)
        Truncated();
}

int CQvSpoolReader::ReadInt()
{
    BYTE b[4];
    ReadExactly(b, 4);
    // The lowest byte comes first: 01 02 00 00 gives 1 + 2 * 256 = 513. The bytes are widened to
    // unsigned before shifting because a top byte of 128 or more would not fit a signed int when
    // shifted by 24.
    return static_cast<int>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
}

float CQvSpoolReader::ReadFloat()
{
    const auto bits = static_cast<std::uint32_t>(ReadInt());
    float value = 0;
    // The four bytes are the bit pattern of the float, not a number to convert, so they are copied
    // rather than cast.
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

bool CQvSpoolReader::ReadHeader()
{
    m_file.SeekToBegin();
    // A file too short for a header is answered with false rather than an exception, so a caller
    // can test any file. In that case m_header keeps its former content.
    if (Left() < SPOOL_HEADER_SIZE)
        return false;
    ReadExactly(m_header, SPOOL_HEADER_SIZE);
    int mark = 0, format = 0;
    std::memcpy(&mark, m_header, 4);
    std::memcpy(&format, m_header + 4, 4);
    return mark == SPOOL_FILE_MARK && format == SPOOL_FORMAT_WORD;
}

// A run has no length in front; it is read byte by byte up to its zero, which is consumed but not
// stored. A file that ends before the zero throws from ReadExactly.
CString CQvSpoolReader::ReadRun()
{
    std::string run;
    for (;;) {
        char ch = 0;
        ReadExactly(&ch, 1);
        if (ch == '\0')
            return CString(std::move(run));
        run += ch;
    }
}

// Expects a fresh field, since the points of kind p and the counts of kind k are appended to what
// is there. Only the members belonging to the kind are set; the others keep their defaults.
void CQvSpoolReader::ReadField(char kind, CQvSpoolField& field)
{
    field.kind = kind;
    switch (kind) {
    case 'i':
        field.i = ReadInt();
        return;
    case 'f':
        field.f = ReadFloat();
        return;
    case 'b': {
        BYTE b = 0;
        ReadExactly(&b, 1);
        // A byte shares the member of the int32 kind, so CQvSpoolRecord::Int reads both.
        field.i = b;
        return;
    }
    case 's': {
        const int n = ReadInt();
        if (n < 0 || static_cast<DWORD>(n) > Left())
            Damaged();
        // The length counts the terminating zero, which keeps null and empty apart: 0 is a null
        // string, 1 with a single zero byte is an empty one, and 4 holds a text of three
        // characters.
        field.isNull = n == 0;
        std::string bytes(static_cast<std::size_t>(n), '\0');
        ReadExactly(bytes.data(), static_cast<UINT>(n));
        field.text = CString(bytes.c_str()); // up to its terminating zero
        return;
    }
    case 'p': {
        const int n = ReadInt();
        // A point takes 12 bytes: an int and two floats. Dividing what is left, rather than
        // multiplying n, cannot overflow; with 30 bytes left at most 2 points are accepted, and
        // reserve never gets a count the file could not hold.
        if (n < 0 || static_cast<DWORD>(n) > Left() / 12)
            Damaged();
        field.points.reserve(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            ReadInt(); // no meaning
            // The coordinates are read in separate statements because the order in which function
            // arguments are evaluated is not fixed; two reads inside the call could swap x and y.
            const float x = ReadFloat();
            const float y = ReadFloat();
            field.points.emplace_back(x, y);
        }
        return;
    }
    case 'k': {
        const int k = ReadInt();
        if (k < 0 || static_cast<DWORD>(k) > Left() / 4)
            Damaged();
        // The sum is 64 bits wide because a few counts, each valid as an int, can together exceed
        // the int range.
        std::int64_t total = 0;
        for (int j = 0; j < k; ++j) {
            const int count = ReadInt();
            if (count < 0)
                Damaged();
            total += count;
            field.counts.push_back(count);
        }
        // The points follow as a complete p field with a count of its own. They are read into a
        // separate field so that this one keeps its kind k and its counts.
        CQvSpoolField points;
        ReadField('p', points);
        // Counts of 3 and 4 require exactly 7 points. PolyPolygon receives only the counts and a
        // pointer, so a larger sum would lead it past the last point.
        if (static_cast<std::int64_t>(points.points.size()) != total)
            Damaged();
        field.points = std::move(points.points);
        return;
    }
    case 'P':
    case 'F':
    case '8': {
        // The width is that of the structures in this build; if LOGPEN or LOGFONT changed size,
        // every field behind them would be read from the wrong place.
        const std::size_t size = kind == 'P' ? sizeof(LOGPEN) : kind == 'F' ? sizeof(LOGFONT) : 8;
        field.bytes.resize(size);
        ReadExactly(field.bytes.data(), static_cast<UINT>(size));
        return;
    }
    default:
        // Reached only by a letter in kLayouts that has no case above.
        Damaged();
    }
}

bool CQvSpoolReader::ReadRecord(CQvSpoolRecord& record)
{
    // Clears what an earlier call left, so a caller may reuse one record for the whole file.
    record = CQvSpoolRecord();
    // The end is accepted only between records; one to three stray bytes make ReadInt throw
    // instead. SPOOL_END does not stop the reading: it comes back as a record without fields, and
    // the caller decides what it means.
    if (Left() == 0)
        return false;
    record.op = ReadInt();
    const char* layout = LayoutOf(record.op);
    // Without a layout the length of the record is unknown, so an unknown opcode cannot be
    // skipped.
    if (!layout)
        Damaged();
    // This must come before the loop: the layout of a text run is empty, and the loop would leave
    // its characters to be read as the next opcode.
    if (record.op == SPOOL_TEXT) {
        record.text = ReadRun();
        return true;
    }
    for (const char* kind = layout; *kind; ++kind) {
        record.fields.emplace_back();
        ReadField(*kind, record.fields.back());
    }
    return true;
}

// Expects a record as ReadRecord fills it. The indexes count the letters of the layout, and the
// kind of a field is not compared: Int on a float field would give 0. True means that the opcode
// belongs to drawing, even if nothing was drawn.
bool CQvSpoolReader::Play(const CQvSpoolRecord& r, CQvDrawing& s)
{
    switch (r.op) {
    case SPOOL_BEGIN_FIGURE:
        s.BeginFigure(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Float(4), r.Float(5), r.Float(6), r.Float(7), r.Int(8));
        return true;
    case SPOOL_END_FIGURE:
        s.EndFigure();
        return true;
    case SPOOL_PUSH_MAP_MODE:
        s.PushMapMode(r.Int(0), r.Int(1));
        return true;
    case SPOOL_POP_MAP_MODE:
        s.PopMapMode();
        return true;
    case SPOOL_PUSH_VIEWPORT_ORG:
        s.PushViewportOrg(r.Int(0), r.Int(1), r.Int(2));
        return true;
    case SPOOL_POP_VIEWPORT_ORG:
        s.PopViewportOrg();
        return true;
    case SPOOL_PUSH_TEXT_ALIGN:
        s.PushTextAlign(static_cast<UINT>(r.Int(0)), r.Int(1));
        return true;
    case SPOOL_POP_TEXT_ALIGN:
        s.PopTextAlign();
        return true;
    case SPOOL_PUSH_TEXT_COLOR:
        // Colours are stored as int32; the cast to the unsigned type keeps their bits.
        s.PushTextColor(static_cast<COLORREF>(r.Int(0)), r.Int(1));
        return true;
    case SPOOL_POP_TEXT_COLOR:
        s.PopTextColor();
        return true;
    case SPOOL_PUSH_BK_COLOR:
        s.PushBkColor(static_cast<COLORREF>(r.Int(0)), r.Int(1));
        return true;
    case SPOOL_POP_BK_COLOR:
        s.PopBkColor();
        return true;
    case SPOOL_PUSH_BK_MODE:
        s.PushBkMode(r.Int(0), r.Int(1));
        return true;
    case SPOOL_POP_BK_MODE:
        s.PopBkMode();
        return true;
    case SPOOL_PUSH_FILL_MODE:
        s.PushPolyFillMode(r.Int(0), r.Int(1));
        return true;
    case SPOOL_POP_FILL_MODE:
        s.PopPolyFillMode();
        return true;
    case SPOOL_SET_TICK_SIZE:
        s.SetTickSize(r.Int(0));
        return true;
    case SPOOL_SET_ARROW_SIZE:
        s.SetArrowSize(r.Int(0));
        return true;
    case SPOOL_PUSH_PEN_STYLE:
        s.PushPenStyle(r.Int(0), r.Int(1), static_cast<COLORREF>(r.Int(2)), r.Int(3));
        return true;
    case SPOOL_PUSH_PEN: {
        const LOGPEN pen = r.Pen(0);
        // The pointer leads to a local copy and is valid only during this call; the same holds for
        // the font below.
        s.PushPen(&pen, r.Int(1));
        return true;
    }
    case SPOOL_POP_PEN:
        s.PopPen();
        return true;
    case SPOOL_PUSH_FONT_SPEC:
        // Fields 5 to 12 are the eight b fields of the layout, already between 0 and 255, so the
        // casts to BYTE lose nothing.
        s.PushFontSpec(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), static_cast<BYTE>(r.Int(5)),
                       static_cast<BYTE>(r.Int(6)), static_cast<BYTE>(r.Int(7)), static_cast<BYTE>(r.Int(8)),
                       static_cast<BYTE>(r.Int(9)), static_cast<BYTE>(r.Int(10)), static_cast<BYTE>(r.Int(11)),
                       static_cast<BYTE>(r.Int(12)), r.Text(13), r.Int(14));
        return true;
    case SPOOL_PUSH_FONT: {
        LOGFONT font = r.Font(0);
        // The name was copied raw from the file and may fill the whole array; without this zero a
        // reader of the name could run past its end.
        font.lfFaceName[LF_FACESIZE - 1] = '\0';
        s.PushFont(&font, r.Int(1));
        return true;
    }
    case SPOOL_POP_FONT:
        s.PopFont();
        return true;
    case SPOOL_PUSH_BRUSH:
        s.PushBrush(static_cast<COLORREF>(r.Int(0)), r.Int(1));
        return true;
    case SPOOL_SET_BRUSH:
        s.SetBrush(r.Int(0), static_cast<COLORREF>(r.Int(1)), r.Int(2));
        return true;
    case SPOOL_POP_BRUSH:
        s.PopBrush();
        return true;
    case SPOOL_TEXT_OUT:
        // A string stored with length 0 is passed on as a null pointer, not as an empty text, here
        // and in the other calls that take Text.
        s.TextOut(r.Float(0), r.Float(1), r.Text(2));
        return true;
    case SPOOL_DRAW_TEXT:
        s.DrawText(r.Text(0), r.Float(1), r.Float(2), r.Float(3), r.Float(4), static_cast<UINT>(r.Int(5)));
        return true;
    case SPOOL_MOVE_TO:
        s.MoveTo(r.Float(0), r.Float(1));
        return true;
    case SPOOL_LINE_TO:
        s.LineTo(r.Float(0), r.Float(1));
        return true;
    case SPOOL_RECTANGLE:
        s.Rectangle(r.Float(0), r.Float(1), r.Float(2), r.Float(3));
        return true;
    case SPOOL_ROUND_RECT:
        s.RoundRect(r.Float(0), r.Float(1), r.Float(2), r.Float(3), r.Float(4), r.Float(5));
        return true;
    case SPOOL_ELLIPSE:
        s.Ellipse(r.Float(0), r.Float(1), r.Float(2), r.Float(3));
        return true;
    case SPOOL_CIRCLE:
        s.Circle(r.Float(0), r.Float(1), r.Int(2), r.Int(3));
        return true;
    case SPOOL_ARC:
    case SPOOL_CHORD:
    case SPOOL_PIE:
    // These four share a layout of eight floats, so the fields are fetched once and only the call
    // differs.
    case SPOOL_ARC_TO: {
        const float v[8] = {r.Float(0), r.Float(1), r.Float(2), r.Float(3), r.Float(4), r.Float(5), r.Float(6), r.Float(7)};
        if (r.op == SPOOL_ARC)
            s.Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        else if (r.op == SPOOL_CHORD)
            s.Chord(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        else if (r.op == SPOOL_PIE)
            s.Pie(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        else
            s.ArcTo(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        return true;
    }
    case SPOOL_POLYLINE:
        s.Polyline(r.Points(0).data(), static_cast<int>(r.Points(0).size()));
        return true;
    case SPOOL_POLYGON:
        s.Polygon(r.Points(0).data(), static_cast<int>(r.Points(0).size()));
        return true;
    case SPOOL_POLY_POLYGON: {
        const CQvSpoolField& f = r.fields.at(0);
        // With no polygons there is nothing to pass on, yet the record still counts as played.
        if (!f.counts.empty())
            s.PolyPolygon(f.points.data(), f.counts.data(), static_cast<int>(f.counts.size()));
        return true;
    }
    case SPOOL_DRAW_PEN_LINE:
        s.DrawPenLine(r.Float(0), r.Float(1), r.Float(2), r.Float(3), static_cast<COLORREF>(r.Int(4)), r.Int(5));
        return true;
    case SPOOL_DRAW_DIMENSION:
        s.DrawDimension(r.Float(0), r.Float(1), r.Float(2), r.Float(3), r.Float(4), r.Text(5), r.Int(6));
        return true;
    case SPOOL_DRAW_ARROW:
        s.DrawArrow(r.Float(0), r.Float(1), r.Float(2), r.Float(3), r.Int(4));
        return true;
    case SPOOL_DRAW_ARROW_LABEL:
        s.DrawArrowLabel(r.Float(0), r.Float(1), r.Float(2), r.Float(3), r.Text(4), r.Int(5));
        return true;
    case SPOOL_DRAW_SCALE:
        s.DrawScale(r.Float(0), r.Float(1), r.Float(2), r.Float(3), r.Float(4), r.Float(5), r.Text(6), r.Int(7));
        return true;
    case SPOOL_DRAW_SPECIAL_LINE:
        s.DrawSpecialLine(r.Float(0), r.Float(1), r.Float(2), r.Float(3));
        return true;
    case SPOOL_DRAW_NODE_MARK:
        s.DrawNodeMark(r.Float(0), r.Float(1), static_cast<COLORREF>(r.Int(2)), static_cast<COLORREF>(r.Int(3)),
                       r.Int(4), r.Int(5), r.Int(6));
        return true;
    case SPOOL_BEGIN_PATH:
        s.BeginPath();
        return true;
    case SPOOL_END_PATH:
        s.EndPath();
        return true;
    case SPOOL_FLATTEN_PATH:
        s.FlattenPath();
        return true;
    case SPOOL_FILL_PATH:
        s.FillPath();
        return true;
    case SPOOL_STROKE_PATH:
        s.StrokePath();
        return true;
    case SPOOL_STROKE_AND_FILL_PATH:
        s.StrokeAndFillPath();
        return true;
    case SPOOL_SET_ARC_DIRECTION:
        s.SetArcDirection(r.Int(0));
        return true;
    default:
        return false;
    }
}
