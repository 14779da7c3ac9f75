/*
 * Turns a print file back into text, either as a dump with a line for each record or as a plain
 * list of its texts. Both functions end the file if it is still open, rewind its store, and read
 * the header before the records, as the reader goes through the store from the start. They use the
 * store in place and move its position.
 */
#include "framework/model/testmodel/SpoolDump.h"

#include "framework/model/CQvSpoolReader.h"
#include "framework/model/CVrkPrintFile.h"

#include <cstdio>

namespace {

// Compares whole texts, not parts of them. A null string field matches nothing.
bool Holds(const CQvSpoolRecord& record, const std::string& text)
{
    if (text == record.text.c_str())
        return true;
    for (const CQvSpoolField& field : record.fields) {
        if (field.kind == 's' && !field.isNull && text == field.text.c_str())
            return true;
    }
    return false;
}

// Writes a space, the kind letter and the value: an integer 42 becomes i42, a point p(1,2.5), the
// counts 3 and 4 k3,4, with the last comma kept. Kinds without a case of their own are written as
// hex bytes.
void AppendField(std::string& line, const CQvSpoolField& field)
{
    char number[64];
    line += ' ';
    line += field.kind;
    switch (field.kind) {
    case 'i':
    case 'b':
        std::snprintf(number, sizeof number, "%d", field.i);
        line += number;
        break;
    case 'f':
        // Nine significant digits are enough to tell any two different floats apart.
        std::snprintf(number, sizeof number, "%.9g", static_cast<double>(field.f));
        line += number;
        break;
    case 's':
        line += field.isNull ? "<null>" : "\"" + std::string(field.text.c_str()) + "\"";
        break;
    case 'p':
        for (const CQvPoint& point : field.points) {
            std::snprintf(number, sizeof number, "(%.9g,%.9g)", static_cast<double>(point.x), static_cast<double>(point.y));
            line += number;
        }
        break;
    case 'k':
        for (const int count : field.counts) {
            std::snprintf(number, sizeof number, "%d,", count);
            line += number;
        }
        break;
    default:
        for (const BYTE byte : field.bytes) {
            std::snprintf(number, sizeof number, "%02x", byte);
            line += number;
        }
        break;
    }
}

} // namespace

std::string SpoolDumpFrom(CVrkPrintFile& file, const std::string& firstText)
{
    // The end is written once, and before the rewind, so that it lands behind the records and not
    // over the start.
    if (!file.IsClosed())
        file.WriteEnd();
    CFile& store = *file.GetFile();
    store.SeekToBegin();
    CQvSpoolReader reader(store);
    std::string dump;
    bool started = false;
    CQvSpoolRecord record;
    if (reader.ReadHeader()) {
        while (reader.ReadRecord(record)) {
            // Once set, the flag stays set, so the dump holds the matching record and all that are
            // read after it. When no record matches, the dump is empty.
            started = started || Holds(record, firstText);
            if (!started)
                continue;
            std::string line = std::to_string(record.op);
            if (!record.text.IsEmpty())
                line += " \"" + std::string(record.text.c_str()) + "\"";
            for (const CQvSpoolField& field : record.fields)
                AppendField(line, field);
            dump += line + '\n';
        }
    }
    store.SeekToBegin();
    return dump;
}

std::vector<std::string> PrintedTexts(CVrkPrintFile& file)
{
    if (!file.IsClosed())
        file.WriteEnd();
    CFile& store = *file.GetFile();
    store.SeekToBegin();
    CQvSpoolReader reader(store);
    std::vector<std::string> texts;
    if (!reader.ReadHeader())
        return texts;
    // One record object serves all reads, so the texts are copied into strings before the next
    // read fills it again.
    CQvSpoolRecord record;
    while (reader.ReadRecord(record)) {
        if (!record.text.IsEmpty())
            texts.emplace_back(record.text.c_str());
        // The record's own text comes before those of its fields, which keep their order. Null and
        // empty strings are left out, so a position in the result is not a field number.
        for (const CQvSpoolField& field : record.fields) {
            if (field.kind == 's' && !field.isNull && !field.text.IsEmpty())
                texts.emplace_back(field.text.c_str());
        }
    }
    store.SeekToBegin();
    return texts;
}
