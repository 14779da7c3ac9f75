/*
 * Binds two table layouts to a combination: one row with its own fields, and a table with one row
 * per entry. SetMainSource has to run before rows are read or written, since it sets both the row
 * source and the columns. The entry layout keeps the combination itself as main source, so that
 * the locking rule can ask its kind.
 */
#include "statics/model/CKombKBInfo.h"

#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CStatBjelkQvRec.h"

void CKombKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    SetSource(source);
    SetColumn(0, KB_KIND);
    SetColumn(1, KB_NAME);
}

CQvRecord* CKombKBInfo::CreateRowRecord(int)
{
    return new CKombKBRec;
}

void CEnkKombKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    auto* combination = dynamic_cast<CKombQvRec*>(source);
    SetSource(combination ? combination->GetEntries() : nullptr);
    // Once the columns exist, a further call only exchanges the row source.
    if (GetColumnCount() > 0)
        return;
    CStatBjelkQvRec* run = combination ? CStatBjelkQvRec::AsStatBjelkRec(combination->GetRootRecord()) : nullptr;
    if (run) {
        SetColumn(0, EK_LOAD_CASE, QV_LIST_CHOICE, run->GetLoadCases());
        SetChoiceNameField(0, LCF_NAME); // the load case by its name, as the table shows it
    } else
        SetColumn(0, EK_LOAD_CASE);
    // Column n takes fields[n - 1]: column 3, for instance, shows EK_MIN_FACTOR.
    const int fields[] = {EK_MAX_FACTOR, EK_CRITERION, EK_MIN_FACTOR, EK_PSI, EK_LONG_TERM, EK_CRACK_LOAD};
    for (int column = 1; column < 7; ++column)
        SetColumn(column, fields[column - 1]);
}

CQvRecord* CEnkKombKBInfo::CreateRowRecord(int)
{
    return new CEnkKombQvRec;
}

int CEnkKombKBInfo::IsCellLocked(int column, int row)
{
    const CQvRecord* entry = GetSource() ? GetSource()->GetAt(row) : nullptr;
    // The columns are the fields of an entry.
    if (!entry || column < EK_MIN_FACTOR)
        return 0;
    if (entry->GetInt(EK_CRITERION) == EK_PERMANENT)
        return 1;
    if (column < EK_LONG_TERM)
        return 0;
    const auto* combination = dynamic_cast<const CQvRecord*>(GetMainSource());
    // Without a combination the kind counts as 0, which locks the columns from EK_LONG_TERM on.
    const int kind = combination ? combination->GetInt(KB_KIND) : 0;
    return kind == KB_KIND_SLS || kind == KB_KIND_CRACKS_ONLY || kind == KB_KIND_DISPLACEMENTS_ONLY ? 0 : 1;
}
