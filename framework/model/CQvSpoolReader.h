// Reading the print spool file back: the header, then one record at a time
// with its fields as the writer laid them out. Every length and count is
// checked against what is left in the file before anything is read or
// allocated; a damaged or truncated file ends in a CArchiveException.
#pragma once

#include "framework/model/CQvPoint.h"
#include "platform/base/CString.h"
#include "platform/base/GdiTypes.h"

#include <vector>

class CFile;
class CQvDrawing;

// One field of a record, by its kind in the record's layout.
struct CQvSpoolField {
    char kind = 'i';          // i int32, f float32, b byte, s STR, p PTS, P LOGPEN, F LOGFONT, k counts, 8 raw bytes
    int i = 0;                // i, b
    float f = 0;              // f
    CString text;             // s
    bool isNull = false;      // s: a null string (length 0)
    std::vector<CQvPoint> points; // p
    std::vector<int> counts;  // k
    std::vector<BYTE> bytes;  // P, F, 8
};

struct CQvSpoolRecord {
    int op = 0; // a QvSpoolOp, as the file holds it
    CString text; // op 1: the characters of the run
    std::vector<CQvSpoolField> fields;

    int Int(std::size_t k) const { return fields.at(k).i; }
    float Float(std::size_t k) const { return fields.at(k).f; }
    // The string, or null for a null string.
    const char* Text(std::size_t k) const { return fields.at(k).isNull ? nullptr : fields.at(k).text.c_str(); }
    const std::vector<CQvPoint>& Points(std::size_t k) const { return fields.at(k).points; }
    LOGPEN Pen(std::size_t k) const;
    LOGFONT Font(std::size_t k) const;
};

class CQvSpoolReader {
public:
    explicit CQvSpoolReader(CFile& file) : m_file(file) {}

    // Reads the 20-byte header from the start of the file; false when the
    // file mark or the format word is not the spool file's.
    bool ReadHeader();
    const BYTE* GetHeader() const { return m_header; }

    // Reads the next record; false at the end of the file.
    bool ReadRecord(CQvSpoolRecord& record);

    // The layout of a record's fields, or null for an opcode outside 0-111.
    static const char* LayoutOf(int op);
    // True for the records that go to a drawing surface (figures and the
    // drawing operations).
    static bool IsDrawingRecord(int op);
    // Performs a drawing record on the surface; false for other records.
    static bool Play(const CQvSpoolRecord& record, CQvDrawing& surface);

private:
    DWORD Left() const;
    void ReadExactly(void* buffer, UINT count);
    int ReadInt();
    float ReadFloat();
    void ReadField(char kind, CQvSpoolField& field);
    CString ReadRun();

    CFile& m_file;
    BYTE m_header[20] = {};
};
