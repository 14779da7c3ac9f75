// The rows of the printed block "Materialdata" of a concrete material, as
// a program lists them: each with its layout column and texts, some only in
// one edition of NS 3473, the strength class with its own symbol for
// lightweight concrete. The programs differ in their columns, their texts
// and the rows they print; the choice of the rows is the same.
#pragma once

#include "framework/model/QvPrintHelpers.h"

#include <span>
#include <vector>

// The edition of NS 3473 a row prints in.
enum class ConcreteEdition { kBoth, kFifth, kSixth };

// One row: the layout column, the texts of its label, symbol and unit (0
// for none), for a value shown as a text the string id of the text of its
// value 0, the edition it prints in, and the symbol it shows for
// lightweight concrete (0: the same symbol).
struct ConcreteMaterialRow {
    int column;
    UINT label;
    UINT symbol;
    UINT unit;
    int choiceBase = 0;
    ConcreteEdition edition = ConcreteEdition::kBoth;
    UINT lightSymbol = 0;
};

// A number row whose symbol and unit follow its label (2 and 3 after it).
constexpr ConcreteMaterialRow ConcreteTextRow(int column, UINT label, ConcreteEdition edition = ConcreteEdition::kBoth)
{
    return {column, label, label + 2, label + 3, 0, edition};
}

// A choice shown as a text: its symbol 2 after the label, no unit.
constexpr ConcreteMaterialRow ConcreteChoiceRow(int column, UINT label, int choiceBase,
                                                ConcreteEdition edition = ConcreteEdition::kBoth)
{
    return {column, label, label + 2, 0, choiceBase, edition};
}

// The rows of a program's block: those of the input values and those of
// the calculated ones.
struct ConcreteMaterialPrintRows {
    std::span<const ConcreteMaterialRow> input;
    std::span<const ConcreteMaterialRow> calculated;
};

// The rows that print for the edition (sixth or fifth), with the light
// symbol where the concrete is lightweight, in order.
std::vector<QvPrintBlockRow> ConcreteMaterialRows(std::span<const ConcreteMaterialRow> rows, bool sixth,
                                                  bool lightweight);
