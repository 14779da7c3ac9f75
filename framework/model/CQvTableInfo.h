// The registrations of record tables and record groups in a report, from
// their registration in the report print file until it writes them. A
// table prints one row per record of a list and one column per field; a
// group prints the fields of one record as lines of label, symbol, value
// and unit. The tab ids are made while the print file writes them.
#pragma once

#include "platform/base/CObject.h"

#include <memory>
#include <vector>

class CQvSpreadInfo;

// Flags of a table.
constexpr int TABLE_NUMBERED_TITLE = 0x01; // the title is a numbered heading
constexpr int TABLE_ROW_NUMBERS = 0x02;
constexpr int TABLE_NO_EXPLANATIONS = 0x04;

// Flags of a table column: its alignment; none: by the field's kind.
constexpr int COLUMN_LEFT = 0x01;
constexpr int COLUMN_RIGHT = 0x02;
constexpr int COLUMN_CENTRE = 0x04;
// A text column of a crowded table: its texts cut shorter than other
// columns' texts, so that the columns behind it stay on the page.
constexpr int COLUMN_SHORT_TEXT = 0x08;

// Flags of a group.
constexpr int GROUP_NUMBERED_TITLE = 0x01;

class CQvTableColInfo : public CObject {
    DECLARE_DYNAMIC(CQvTableColInfo)
public:
    int m_fieldId = 0;      // the layout column printed
    UINT m_explanation = 0; // string ids; 0: none
    UINT m_headings[3] = {0, 0, 0};
    UINT m_separator = 0;   // measured in front of the column
    // Byte and int fields: the string id before the first text of their
    // values (the record shows value v as the text of that id + v); 0 the
    // field's own format.
    int m_decimals = 0;
    int m_flags = 0;

    // Made while writing.
    int m_startTab = -1;
    int m_valueTab = -1;   // headings, and the cells without a decimal tab
    int m_decimalTab = -1; // the cells of a real with decimals; -1 none
    int m_alignment = 0;
};

class CQvTableInfo : public CObject {
    DECLARE_DYNAMIC(CQvTableInfo)
public:
    CQvTableInfo();
    ~CQvTableInfo() override;

    int m_id = 0;
    UINT m_title = 0;
    int m_level = 0;
    UINT m_rowLabel = 0;
    int m_rowLabelRow = 0;
    int m_explanationRow = 0;
    int m_flags = 0;
    int m_headingRowCount = 0;
    bool m_rowUsed[3] = {false, false, false};
    CQvSpreadInfo* m_layout = nullptr; // not owned
    std::vector<std::unique_ptr<CQvTableColInfo>> m_columns;

    // Made while writing.
    int m_leftTab = -1;
    int m_rightTab = -1;
    int m_explanationTab = -1;
    // Extra tab stops the columns' places were found with.
    std::vector<int> m_helperTabs;
};

class CQvGroupColInfo : public CObject {
    DECLARE_DYNAMIC(CQvGroupColInfo)
public:
    int m_fieldId = 0; // the layout column printed
    UINT m_label = 0;
    UINT m_symbol = 0;
    UINT m_unit = 0;
    int m_decimals = 0; // as a table column's
    void* m_pointer = nullptr; // the caller's, not owned
};

class CQvGroupInfo : public CObject {
    DECLARE_DYNAMIC(CQvGroupInfo)
public:
    CQvGroupInfo();
    ~CQvGroupInfo() override;

    int m_id = 0;
    UINT m_title = 0;
    int m_level = 0;
    UINT m_label = 0;   // measured for the label column instead of the labels
    UINT m_symbol = 0;  // measured for the symbol column instead of the symbols
    UINT m_unit = 0;    // measured for the unit column
    UINT m_spacing = 0; // measured as the gap to the next group
    int m_flags = 0;
    CQvSpreadInfo* m_layout = nullptr; // not owned
    std::vector<std::unique_ptr<CQvGroupColInfo>> m_fields;

    // Made while writing.
    int m_startTab = -1;
    int m_symbolTab = -1;
    int m_valueStartTab = -1;
    int m_valueTab = -1;
    int m_unitTab = -1;
};
