/*
 * Prints one titled block of a concrete material, picking the typed rows, the calculated rows or
 * both, each filtered by code edition and lightweight class.
 */
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/ConcreteMaterialPrint.h"

void CBMatQvRec::PrintBlock(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title,
                            const ConcreteMaterialPrintRows& rows, bool input, bool calculated, int groupFlags) const
{
    const bool sixth = m_sixthEdition != 0;
    const bool lightweight = IsLightweight();
    std::vector<QvPrintBlockRow> printed;
    if (input)
        printed = ConcreteMaterialRows(rows.input, sixth, lightweight);
    if (calculated) {
        const std::vector<QvPrintBlockRow> values = ConcreteMaterialRows(rows.calculated, sixth, lightweight);
        printed.insert(printed.end(), values.begin(), values.end());
    }
    // With neither group asked for, or no rows left, not even the title is printed.
    if (!printed.empty())
        QvPrintRecordBlock(file, layout, title, printed, groupFlags);
}
