/*
 * Filters a program's row table by edition and converts what remains to print rows.
 */
#include "concrete/members/ConcreteMaterialPrint.h"

std::vector<QvPrintBlockRow> ConcreteMaterialRows(std::span<const ConcreteMaterialRow> rows, bool sixth,
                                                  bool lightweight)
{
    // Excluding the opposite edition lets kBoth rows through: with sixth set, only kFifth rows are
    // dropped.
    const ConcreteEdition other = sixth ? ConcreteEdition::kFifth : ConcreteEdition::kSixth;
    std::vector<QvPrintBlockRow> printed;
    for (const ConcreteMaterialRow& row : rows) {
        if (row.edition == other)
            continue;
        const UINT symbol = lightweight && row.lightSymbol ? row.lightSymbol : row.symbol;
        printed.push_back({row.column, row.label, symbol, row.unit, row.choiceBase});
    }
    return printed;
}
