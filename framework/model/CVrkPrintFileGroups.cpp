// Record groups of the report print file: the fields of one record as
// lines of label, symbol, value and unit, several groups side by side.
#include "framework/model/CVrkPrintFile.h"

#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvFieldKind.h"
#include "platform/base/StringTable.h"

#include <algorithm>

namespace {

// The same values as in CVrkPrintFile.cpp; each of the two files has its own copy, so a change
// must go to both.
constexpr int kAfterSlot0 = -19;
constexpr int kLeftEdgeAndIndent = -5;
constexpr int kResetInChars = 5;

// Decides whether a value is set as a number. Bytes and ints count only with decimals 0, the other
// listed types whatever the decimals: an int with decimals 2 is handled as text, a long with
// decimals 2 as a number.
bool IsGroupNumber(int type, int decimals)
{
    switch (type) {
    case QV_TYPE_BYTE:
    case QV_TYPE_INT:
        return decimals == 0;
    case QV_TYPE_LONG:
    case QV_TYPE_FLOAT:
    case QV_TYPE_DOUBLE:
    case QV_TYPE_PTR:
        return true;
    default:
        return false;
    }
}

// A number's text with at least the decimals, as it is measured for the
// value column: the locale's separator and zeros appended.
CString PaddedToDecimals(CString text, int decimals)
{
    if (decimals <= 0 || text.IsEmpty() || text == "****")
        return text;
    const char separator = CQvCountrySettings::Instance().GetDecimalSeparator();
    // With a comma as separator and 2 decimals, "12" becomes "12," with point at 2, and the loop
    // adds zeros up to "12,00". A text with more decimals is not cut: "1,234" stays.
    int point = text.Find(separator);
    if (point < 0) {
        text += separator;
        point = text.GetLength() - 1;
    }
    while (text.GetLength() - point - 1 < decimals)
        text += '0';
    return text;
}

} // namespace

// The layout is kept as a plain pointer and read again in WriteGroups, so it must live until then.
// The returned id is what AddGroupField looks for; WriteGroups does not set the counter back.
int CVrkPrintFile::AddGroup(CQvSpreadInfo* layout, UINT title, int level, UINT label, UINT symbol, UINT unit,
                            UINT spacing, int flags)
{
    auto group = std::make_unique<CQvGroupInfo>();
    group->m_id = m_nextGroupId++;
    group->m_title = title;
    group->m_level = level;
    group->m_label = label;
    group->m_symbol = symbol;
    group->m_unit = unit;
    group->m_spacing = spacing;
    group->m_flags = flags;
    group->m_layout = layout;
    const int id = group->m_id;
    m_groups.push_back(std::move(group));
    return id;
}

void CVrkPrintFile::AddGroupField(int groupId, int fieldId, UINT label, UINT symbol, UINT unit, int decimals,
                                  void* pointer)
{
    const auto it = std::find_if(m_groups.begin(), m_groups.end(), [&](const auto& g) { return g->m_id == groupId; });
    if (it == m_groups.end())
        return; // a group that is not registered takes no fields
    auto field = std::make_unique<CQvGroupColInfo>();
    field->m_fieldId = fieldId;
    field->m_label = label;
    field->m_symbol = symbol;
    field->m_unit = unit;
    field->m_decimals = decimals;
    field->m_pointer = pointer;
    (*it)->m_fields.push_back(std::move(field));
}

void CVrkPrintFile::WriteGroups()
{
    // Groups without a record print nothing.
    std::erase_if(m_groups, [](const auto& group) {
        return !group->m_layout || (!group->m_layout->GetSource() && !group->m_layout->GetMainSource());
    });
    if (m_groups.empty())
        return;
    std::vector<CQvGroupInfo*> groups;
    // One number field in one group is enough to move the values of all groups to their value
    // tabs.
    bool anyNumber = false;
    for (const auto& group : m_groups) {
        groups.push_back(group.get());
        for (const auto& field : group->m_fields)
            anyNumber |= IsGroupNumber(FieldTypeOf(group->m_layout, field->m_fieldId), field->m_decimals);
    }
    // The groups are laid out from left to right, since each further start tab is defined behind
    // the group before it; the last group leaves next at -1, which is not used.
    int start = DefineTab(0, kLeftEdgeAndIndent, 0, 0);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        int next = -1;
        LayOutGroup(*groups[g], start, g + 1 < groups.size(), next);
        start = next;
    }
    BeginKeepTogether(1, 0);
    bool first = true;
    for (const CQvGroupInfo* group : groups) {
        if (!group->m_title)
            continue;
        WriteTitle(group->m_title, group->m_level, (group->m_flags & GROUP_NUMBERED_TITLE) != 0, group->m_startTab,
                   first);
        first = false;
    }
    if (!first)
        NewLines(1);
    WriteGroupLines(groups, anyNumber);
    EndKeepTogether();
    // Deleted only after the lines are written, as the cells refer to the tabs by number. The
    // start tab of a following group is deleted with that group, not with the one that defined it.
    for (const CQvGroupInfo* group : groups) {
        for (const int tab : {group->m_startTab, group->m_symbolTab, group->m_valueStartTab, group->m_valueTab,
                              group->m_unitTab})
            DeleteTab(tab);
    }
    m_groups.clear();
}

// Defines the group's tabs in a chain: symbols behind the labels, values behind the symbols, units
// behind the values and the next group's start behind the units. A tab takes its distance from
// what slot 0 holds at that moment, so the order of measuring and defining matters.
void CVrkPrintFile::LayOutGroup(CQvGroupInfo& group, int startTab, bool anotherFollows, int& nextStart)
{
    group.m_startTab = startTab;
    CQvSpreadInfo* layout = group.m_layout;
    // A text of the group's own sets the width alone; otherwise the texts of the fields are
    // measured together. Without either the slot stays as the reset left it.
    auto measureEach = [&](UINT own, UINT CQvGroupColInfo::*text, int font, int chars) {
        ResetWidthSlot(0);
        if (own) {
            MeasureTextId(0, font, own, chars, kResetInChars);
            return;
        }
        for (const auto& field : group.m_fields) {
            if (const UINT id = (*field).*text)
                MeasureTextId(0, font, id, chars, kResetInChars);
        }
    };
    measureEach(group.m_label, &CQvGroupColInfo::m_label, PF_FIXED_TEXT, 2);
    group.m_symbolTab = DefineTab(kAfterSlot0, group.m_startTab, 0, 0);
    measureEach(group.m_symbol, &CQvGroupColInfo::m_symbol, PF_FIXED_TEXT, 2);
    group.m_valueStartTab = DefineTab(kAfterSlot0, group.m_symbolTab, 0, 0);

    int decimals = 0;
    for (const auto& field : group.m_fields) {
        const int type = FieldTypeOf(layout, field->m_fieldId);
        if (type == QV_TYPE_FLOAT || type == QV_TYPE_DOUBLE)
            decimals = std::max(decimals, FormatDecimals(layout, field->m_fieldId));
    }
    ResetWidthSlot(0);
    for (const auto& field : group.m_fields) {
        // Padded for measuring only: with 3 decimals and a comma, "12" is measured as "12,000", so
        // that it fits beside "3,456".
        CString text = CellText(layout, field->m_fieldId, 0, field->m_decimals);
        if (IsGroupNumber(FieldTypeOf(layout, field->m_fieldId), field->m_decimals))
            text = PaddedToDecimals(text, decimals);
        MeasureText(0, PF_DATA, text, 2, kResetInChars);
    }
    if (decimals > 0)
        group.m_valueTab = DefineDecimalTab(kAfterSlot0, group.m_valueStartTab, PF_DATA, -2, decimals);
    else
        group.m_valueTab = DefineTab(kAfterSlot0, group.m_valueStartTab, PF_DATA, -2);

    // Without a unit text of the group's own, slot 0 still holds the widths of the values; with
    // one, its width replaces theirs. Either way the unit tab is counted from where the values
    // start.
    if (group.m_unit) {
        ResetWidthSlot(0);
        MeasureTextId(0, PF_DATA, group.m_unit, 2, kResetInChars);
    }
    group.m_unitTab = DefineTab(kAfterSlot0, group.m_valueStartTab, 0, 0);
    if (anotherFollows) {
        measureEach(group.m_spacing, &CQvGroupColInfo::m_unit, PF_FIXED_TEXT, 4);
        nextStart = DefineTab(kAfterSlot0, group.m_unitTab, 0, 0);
    }
}

void CVrkPrintFile::WriteGroupLines(const std::vector<CQvGroupInfo*>& groups, bool numbersRight)
{
    // The longest group sets the number of lines: with 3 and 5 fields there are 5, and the last
    // two hold only the second group.
    std::size_t lines = 0;
    for (const CQvGroupInfo* group : groups)
        lines = std::max(lines, group->m_fields.size());
    bool first = true;
    for (std::size_t i = 0; i < lines; ++i) {
        for (const CQvGroupInfo* group : groups) {
            if (i >= group->m_fields.size())
                continue;
            const CQvGroupColInfo& field = *group->m_fields[i];
            CQvDataCell cell = group->m_layout->GetCell(field.m_fieldId, 0);
            if (!cell.GetSource())
                continue;
            SelectFont(PF_FIXED_TEXT);
            // The spacing is written once, before the first field that has a cell to print;
            // skipped fields do not trigger it.
            if (first) {
                NewLines(GetBlankLines(BK_BEFORE_PARAGRAPH));
                first = false;
            }
            // The hook gets the cell by reference before the field's texts are written, so a
            // derived class can change what WriteValueCell receives; the text is still taken from
            // the layout.
            OnPrintGroupField(group->m_id, field.m_fieldId, cell);
            if (field.m_label)
                WriteCellId(field.m_label, group->m_startTab, 0);
            if (field.m_symbol)
                WriteCellId(field.m_symbol, group->m_symbolTab, 0);
            if (field.m_unit)
                WriteCellId(field.m_unit, group->m_unitTab, 0);
            SelectFont(PF_DATA);
            const CString text = CellText(group->m_layout, field.m_fieldId, 0, field.m_decimals);
            const bool right =
                numbersRight || IsGroupNumber(FieldTypeOf(group->m_layout, field.m_fieldId), field.m_decimals);
            if (right)
                WriteValueCell(cell, text, group->m_valueTab, 1);
            else
                WriteValueCell(cell, text, group->m_valueStartTab, 0);
            FlushPendingFigure();
        }
        if (i == 0)
            EndKeepTogether();
        NewLines(1);
    }
}
