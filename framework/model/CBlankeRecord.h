// The number of blank lines before or after one kind of report element
// (after the header, before the footer, before headings, tables and
// paragraphs). Every run record holds one per kind, in the order of the
// kinds.
#pragma once

#include "framework/model/CQvRecord.h"

// Field id of the count.
constexpr int BL_COUNT = 0;

class CBlankeRecord : public CQvRecord {
    DECLARE_SERIAL(CBlankeRecord)
    DECLARE_FIELD_MAP()
public:
    CBlankeRecord() = default;

    void DefineFields(CQvDataExchange& dx) override;

    int GetBlankLines() const { return m_count; }
    // Stored directly, as the page setup does.
    void SetBlankLines(int count) { m_count = count; }

private:
    int m_count = 0;
};
