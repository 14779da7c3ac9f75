#include "framework/model/CQvSpoolReader.h"

#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvPrintFile.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CFile.h"

#include <cstring>

namespace {

// Field layouts by opcode: i int32, f float32, b byte, s STR, p PTS,
// P LOGPEN, F LOGFONT, k polygon counts with their PTS, 8 eight raw bytes.
// Opcode 1 (a text run) is read apart.
const char* const kLayouts[SPOOL_LAST + 1] = {
    "",         "",        "iiii",     "iisiii",   "i",      "iiiii",  "iiiiii",   "i",        // 0-7
    "ii",       "iFii",    "siiii",    "i",        "i",      "ii",     "i",        "s",        // 8-15
    "i",        "ii",      "i",        "i",        "i",      "iis8",   "iis8",     "",         // 16-23
    "",         "",        "",         "",         "",       "",       "ii",       "",         // 24-31
    "iiiiffffi", "",       "",         "",         "i",      "i",      "i",        "",         // 32-39
    "i",        "i",       "s",        "",         "",       "",       "",         "isi",      // 40-47
    "i",        "ssiii",   "ii",       "sii",      "i",      "iisii",  "iiiiii",   "ii",       // 48-55
    "",         "iii",     "",         "ii",       "",       "ii",     "",         "ii",       // 56-63
    "",         "ii",      "",         "ii",       "",       "i",      "i",        "iiii",     // 64-71
    "Pi",       "",        "iiiiibbbbbbbbsi", "Fi", "",      "ii",     "iii",      "",         // 72-79
    "ffs",      "sffffi",  "ff",       "ff",       "ffff",   "ffffff", "ffff",     "ffii",     // 80-87
    "ffffffff", "ffffffff", "ffffffff", "p",       "p",      "k",      "ffffii",   "fffffsi",  // 88-95
    "ffffi",    "ffffsi",  "ffffffsi", "ffff",     "ffiiiii", "iiiii", "iiii",     "iii",      // 96-103
    "",         "",        "ffffffff", "",         "",       "",       "",         "i",        // 104-111
};

[[noreturn]] void Damaged()
{
    AfxThrowArchiveException(CArchiveException::generic);
}

[[noreturn]] void Truncated()
{
    AfxThrowArchiveException(CArchiveException::endOfFile);
}

} // namespace

LOGPEN CQvSpoolRecord::Pen(std::size_t k) const
{
    LOGPEN pen{};
    const std::vector<BYTE>& bytes = fields.at(k).bytes;
    std::memcpy(&pen, bytes.data(), std::min(bytes.size(), sizeof(pen)));
    return pen;
}

LOGFONT CQvSpoolRecord::Font(std::size_t k) const
{
    LOGFONT font{};
    const std::vector<BYTE>& bytes = fields.at(k).bytes;
    std::memcpy(&font, bytes.data(), std::min(bytes.size(), sizeof(font)));
    return font;
}

const char* CQvSpoolReader::LayoutOf(int op)
{
    return op >= 0 && op <= SPOOL_LAST ? kLayouts[op] : nullptr;
}

bool CQvSpoolReader::IsDrawingRecord(int op)
{
    return op == SPOOL_BEGIN_FIGURE || op == SPOOL_END_FIGURE || (op >= 55 && op <= 111 && (op < 101 || op > 103));
}

DWORD CQvSpoolReader::Left() const
{
    const DWORD length = m_file.GetLength();
    const DWORD position = m_file.GetPosition();
    return length > position ? length - position : 0;
}

void CQvSpoolReader::ReadExactly(void* buffer, UINT count)
{
    if (count > Left() || m_file.Read(buffer, count) != count)
        Truncated();
}

int CQvSpoolReader::ReadInt()
{
    BYTE b[4];
    ReadExactly(b, 4);
    return static_cast<int>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
}

float CQvSpoolReader::ReadFloat()
{
    const auto bits = static_cast<std::uint32_t>(ReadInt());
    float value = 0;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

bool CQvSpoolReader::ReadHeader()
{
    m_file.SeekToBegin();
    if (Left() < SPOOL_HEADER_SIZE)
        return false;
    ReadExactly(m_header, SPOOL_HEADER_SIZE);
    int mark = 0, format = 0;
    std::memcpy(&mark, m_header, 4);
    std::memcpy(&format, m_header + 4, 4);
    return mark == SPOOL_FILE_MARK && format == SPOOL_FORMAT_WORD;
}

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
        field.i = b;
        return;
    }
    case 's': {
        const int n = ReadInt();
        if (n < 0 || static_cast<DWORD>(n) > Left())
            Damaged();
        field.isNull = n == 0;
        std::string bytes(static_cast<std::size_t>(n), '\0');
        ReadExactly(bytes.data(), static_cast<UINT>(n));
        field.text = CString(bytes.c_str()); // up to its terminating zero
        return;
    }
    case 'p': {
        const int n = ReadInt();
        if (n < 0 || static_cast<DWORD>(n) > Left() / 12)
            Damaged();
        field.points.reserve(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            ReadInt(); // no meaning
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
        std::int64_t total = 0;
        for (int j = 0; j < k; ++j) {
            const int count = ReadInt();
            if (count < 0)
                Damaged();
            total += count;
            field.counts.push_back(count);
        }
        CQvSpoolField points;
        ReadField('p', points);
        if (static_cast<std::int64_t>(points.points.size()) != total)
            Damaged();
        field.points = std::move(points.points);
        return;
    }
    case 'P':
    case 'F':
    case '8': {
        const std::size_t size = kind == 'P' ? sizeof(LOGPEN) : kind == 'F' ? sizeof(LOGFONT) : 8;
        field.bytes.resize(size);
        ReadExactly(field.bytes.data(), static_cast<UINT>(size));
        return;
    }
    default:
        Damaged();
    }
}

bool CQvSpoolReader::ReadRecord(CQvSpoolRecord& record)
{
    record = CQvSpoolRecord();
    if (Left() == 0)
        return false;
    record.op = ReadInt();
    const char* layout = LayoutOf(record.op);
    if (!layout)
        Damaged();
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

bool CQvSpoolReader::Play(const CQvSpoolRecord& r, CQvDrawing& s)
{
    switch (r.op) {
    case SPOOL_BEGIN_FIGURE:
        s.BeginFigure(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Float(4), r.Float(5), r.Float(6), r.Float(7), r.Int(8));
        return true;
    case SPOOL_END_FIGURE:
        s.EndFigure();
        return true;
    case 55:
        s.PushMapMode(r.Int(0), r.Int(1));
        return true;
    case 56:
        s.PopMapMode();
        return true;
    case 57:
        s.PushViewportOrg(r.Int(0), r.Int(1), r.Int(2));
        return true;
    case 58:
        s.PopViewportOrg();
        return true;
    case 59:
        s.PushTextAlign(static_cast<UINT>(r.Int(0)), r.Int(1));
        return true;
    case 60:
        s.PopTextAlign();
        return true;
    case 61:
        s.PushTextColor(static_cast<COLORREF>(r.Int(0)), r.Int(1));
        return true;
    case 62:
        s.PopTextColor();
        return true;
    case 63:
        s.PushBkColor(static_cast<COLORREF>(r.Int(0)), r.Int(1));
        return true;
    case 64:
        s.PopBkColor();
        return true;
    case 65:
        s.PushBkMode(r.Int(0), r.Int(1));
        return true;
    case 66:
        s.PopBkMode();
        return true;
    case 67:
        s.PushPolyFillMode(r.Int(0), r.Int(1));
        return true;
    case 68:
        s.PopPolyFillMode();
        return true;
    case 69:
        s.SetTickSize(r.Int(0));
        return true;
    case 70:
        s.SetArrowSize(r.Int(0));
        return true;
    case 71:
        s.PushPenStyle(r.Int(0), r.Int(1), static_cast<COLORREF>(r.Int(2)), r.Int(3));
        return true;
    case 72: {
        const LOGPEN pen = r.Pen(0);
        s.PushPen(&pen, r.Int(1));
        return true;
    }
    case 73:
        s.PopPen();
        return true;
    case 74:
        s.PushFontSpec(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), static_cast<BYTE>(r.Int(5)),
                       static_cast<BYTE>(r.Int(6)), static_cast<BYTE>(r.Int(7)), static_cast<BYTE>(r.Int(8)),
                       static_cast<BYTE>(r.Int(9)), static_cast<BYTE>(r.Int(10)), static_cast<BYTE>(r.Int(11)),
                       static_cast<BYTE>(r.Int(12)), r.Text(13), r.Int(14));
        return true;
    case 75: {
        LOGFONT font = r.Font(0);
        font.lfFaceName[LF_FACESIZE - 1] = '\0';
        s.PushFont(&font, r.Int(1));
        return true;
    }
    case 76:
        s.PopFont();
        return true;
    case 77:
        s.PushBrush(static_cast<COLORREF>(r.Int(0)), r.Int(1));
        return true;
    case 78:
        s.SetBrush(r.Int(0), static_cast<COLORREF>(r.Int(1)), r.Int(2));
        return true;
    case 79:
        s.PopBrush();
        return true;
    case 80:
        s.TextOut(r.Float(0), r.Float(1), r.Text(2));
        return true;
    case 81:
        s.DrawText(r.Text(0), r.Float(1), r.Float(2), r.Float(3), r.Float(4), static_cast<UINT>(r.Int(5)));
        return true;
    case 82:
        s.MoveTo(r.Float(0), r.Float(1));
        return true;
    case 83:
        s.LineTo(r.Float(0), r.Float(1));
        return true;
    case 84:
        s.Rectangle(r.Float(0), r.Float(1), r.Float(2), r.Float(3));
        return true;
    case 85:
        s.RoundRect(r.Float(0), r.Float(1), r.Float(2), r.Float(3), r.Float(4), r.Float(5));
        return true;
    case 86:
        s.Ellipse(r.Float(0), r.Float(1), r.Float(2), r.Float(3));
        return true;
    case 87:
        s.Circle(r.Float(0), r.Float(1), r.Int(2), r.Int(3));
        return true;
    case 88:
    case 89:
    case 90:
    case 106: {
        const float v[8] = {r.Float(0), r.Float(1), r.Float(2), r.Float(3), r.Float(4), r.Float(5), r.Float(6), r.Float(7)};
        if (r.op == 88)
            s.Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        else if (r.op == 89)
            s.Chord(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        else if (r.op == 90)
            s.Pie(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        else
            s.ArcTo(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        return true;
    }
    case 91:
        s.Polyline(r.Points(0).data(), static_cast<int>(r.Points(0).size()));
        return true;
    case 92:
        s.Polygon(r.Points(0).data(), static_cast<int>(r.Points(0).size()));
        return true;
    case 93: {
        const CQvSpoolField& f = r.fields.at(0);
        if (!f.counts.empty())
            s.PolyPolygon(f.points.data(), f.counts.data(), static_cast<int>(f.counts.size()));
        return true;
    }
    case 94:
        s.DrawPenLine(r.Float(0), r.Float(1), r.Float(2), r.Float(3), static_cast<COLORREF>(r.Int(4)), r.Int(5));
        return true;
    case 95:
        s.DrawDimension(r.Float(0), r.Float(1), r.Float(2), r.Float(3), r.Float(4), r.Text(5), r.Int(6));
        return true;
    case 96:
        s.DrawArrow(r.Float(0), r.Float(1), r.Float(2), r.Float(3), r.Int(4));
        return true;
    case 97:
        s.DrawArrowLabel(r.Float(0), r.Float(1), r.Float(2), r.Float(3), r.Text(4), r.Int(5));
        return true;
    case 98:
        s.DrawScale(r.Float(0), r.Float(1), r.Float(2), r.Float(3), r.Float(4), r.Float(5), r.Text(6), r.Int(7));
        return true;
    case 99:
        s.DrawSpecialLine(r.Float(0), r.Float(1), r.Float(2), r.Float(3));
        return true;
    case 100:
        s.DrawNodeMark(r.Float(0), r.Float(1), static_cast<COLORREF>(r.Int(2)), static_cast<COLORREF>(r.Int(3)),
                       r.Int(4), r.Int(5), r.Int(6));
        return true;
    case 104:
        s.BeginPath();
        return true;
    case 105:
        s.EndPath();
        return true;
    case 107:
        s.FlattenPath();
        return true;
    case 108:
        s.FillPath();
        return true;
    case 109:
        s.StrokePath();
        return true;
    case 110:
        s.StrokeAndFillPath();
        return true;
    case 111:
        s.SetArcDirection(r.Int(0));
        return true;
    default:
        return false;
    }
}
