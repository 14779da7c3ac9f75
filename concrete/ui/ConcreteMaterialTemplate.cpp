/*
 * Builds the dialog template of the material form in two steps. The constructor lays out the input
 * group on the left and the derived and crack groups on the right, and keeps the items in m_items;
 * Build then appends the program's controls and wraps the list into one template. The small Items
 * class turns row numbers into coordinates and leaves out edits, combo boxes and spin buttons
 * whose id is kNoField. The order of the calls is the order of the items in the list.
 */
#include "concrete/ui/ConcreteMaterialTemplate.h"

#include "platform/dialog/DialogItems.h"
#include "platform/window/WinStyles.h"

#include <algorithm>

namespace {

using namespace DialogItems;

// Must equal ConcreteMaterialTemplate::kTop. The constructor finds the class's constant first,
// while Items and kCrackTop use this one, so a change to one alone would pull labels and edits
// apart from the rest of their row.
constexpr short kTop = 7;

// The input.
constexpr short kInput = 7;
constexpr short kInputLabelWidth = 96;
constexpr short kInputValue = 107;
// The edits are 10 units narrower than the combo boxes (40 against 50), which leaves room for the
// spin buttons at their right edge.
constexpr short kInputValueWidth = 50;
constexpr short kInputEditWidth = 40;
constexpr short kInputUnit = 161;
constexpr short kInputUnitWidth = 28;
constexpr short kInputGroupWidth = 196;
// A second label of a row, between its lead and its value.
constexpr short kInputSubLabel = 68;
// Ends at 68 + 38 = 106, one unit before the value column at 107.
constexpr short kInputSubLabelWidth = 38;
// The wide choice lists start there.
constexpr short kInputWide = 60;
// Ends at 60 + 129 = 189, the same right edge as the unit column (161 + 28), 7 units inside the
// group of 196.
constexpr short kInputWideWidth = 129;

// The derived values and the crack data.
constexpr short kDerived = 210;
constexpr short kDerivedLabelWidth = 84;
constexpr short kDerivedValue = 94;
constexpr short kDerivedValueWidth = 40;
constexpr short kDerivedUnit = 137;
constexpr short kDerivedUnitWidth = 30;
// The group ends at 210 + 170 = 380, which leaves a margin of 7 up to kRight (387). Widening it
// means moving kRight too, or the program's own controls will crowd it.
constexpr short kDerivedGroupWidth = 170;
constexpr short kDerivedRows = 9;
// The height of the derived group, as GroupHeight(kDerivedRows) gives it, and then a gap of 6. The
// 4 is that function's bottom allowance and must follow it if it changes.
constexpr short kCrackTop = kTop + kFirstRow + kDerivedRows * kRow + 4 + 6;

constexpr short X(short group, short offset)
{
    // The sum of two shorts is an int, hence the cast back to the template's coordinate type.
    return static_cast<short>(group + offset);
}
constexpr short GroupHeight(int rows)
{
    return static_cast<short>(kFirstRow + rows * kRow + 4);
}

// Adds the controls of the material's template, row by row.
class Items {
public:
    explicit Items(std::vector<DialogItemTemplate>& items) : m_items(items) {}

    void Group(const char* text, short x, short y, short cx, short cy)
    {
        // The qualifier is needed here and in the methods below: inside the class the plain name
        // finds the member and hides the helper of the same name.
        m_items.push_back(DialogItems::Group(text, x, y, cx, cy));
    }
    void Label(int id, const char* text, short x, short y, short cx)
    {
        // Text without an id becomes a fixed label under IDC_STATIC, which code cannot address by
        // an id of its own. With neither id nor text nothing is added, so a program can drop a
        // label by giving a null text.
        if (id != kNoField || text)
            m_items.push_back(DialogItems::Label(id == kNoField ? IDC_STATIC : id, text, x, y, cx));
    }
    void Edit(int id, short x, short y, short cx)
    {
        if (id != kNoField)
            m_items.push_back(DialogItems::Edit(id, x, y, cx));
    }
    void Combo(int id, DWORD style, short x, short y, short cx)
    {
        if (id != kNoField)
            m_items.push_back(ComboBox(id, x, y, cx, kListHeight, style));
    }
    void Check(int id, const char* text, short x, short y, short cx)
    {
        // There is no test for kNoField as in the edits: the check box is made whatever the id, so
        // each form must name one.
        m_items.push_back(DialogItems::Check(id, text, x, y, cx));
    }
    void Spin(int id, short x, short y)
    {
        if (id != kNoField)
            m_items.push_back(DialogItems::Spin(id, x, y));
    }

    // An input row: the label, the edit and the unit.
    void InputRow(int row, const char* label, int edit, const char* unit = nullptr, int unitId = kNoField)
    {
        // The label does not depend on the edit: it is made for a non-null text even where the
        // form lacks the field.
        Label(kNoField, label, X(kInput, 7), RowY(kTop, row), kInputLabelWidth);
        Edit(edit, X(kInput, kInputValue), RowY(kTop, row), kInputEditWidth);
        if (unit)
            Label(unitId, unit, X(kInput, kInputUnit), RowY(kTop, row), kInputUnitWidth);
    }
    // A derived row: the label, the edit and the unit.
    void DerivedRow(short top, int row, const char* label, int edit, const char* unit)
    {
        // The top is a parameter because the derived group and the crack group share these columns
        // but start at different heights.
        Label(kNoField, label, X(kDerived, 7), RowY(top, row), kDerivedLabelWidth);
        Edit(edit, X(kDerived, kDerivedValue), RowY(top, row), kDerivedValueWidth);
        if (unit)
            Label(kNoField, unit, X(kDerived, kDerivedUnit), RowY(top, row), kDerivedUnitWidth);
    }

private:
    // Refers to the template's own list, so each call adds straight to what Build later uses.
    std::vector<DialogItemTemplate>& m_items;
};

} // namespace

ConcreteMaterialTemplate::ConcreteMaterialTemplate(const ConcreteMaterialForm& form,
                                                   const ConcreteMaterialTexts& texts)
{
    const ConcreteMaterialFields& c = form.controls;
    const ConcreteMaterialLabels& l = form.labels;
    const int ownRows = static_cast<int>(texts.ownRows.size());
    // Thirteen fixed rows (0 to 12), the design life and the edition make 15. With two own rows
    // the group has 17: the own rows are 13 and 14, the design life 15 and the edition 16.
    const int inputRows = 15 + ownRows;
    // The input group alone sets the height, with a margin of 7 below it; rows added on the right
    // do not make the form taller.
    m_height = static_cast<short>(kTop + GroupHeight(inputRows) + 7);
    Items items(m_items);

    items.Group("Materialdata", kInput, kTop, kInputGroupWidth, GroupHeight(inputRows));
    items.InputRow(0, texts.gammaC, c.gammaC);
    items.InputRow(1, texts.gammaS, c.gammaS);
    // A width of 60 rather than the usual 96 ends this label at 14 + 60 = 74, just before the
    // second label at 75.
    items.Label(kNoField, "Zavudakvalitet", X(kInput, 7), RowY(kTop, 2), 60);
    items.Label(l.cLabel, "C:", X(kInput, kInputSubLabel), RowY(kTop, 2), kInputSubLabelWidth);
    // The drop style also lets the user type a value that is not in the list; the list style, used
    // for the classes, corrosion and steel below, allows listed choices only.
    items.Combo(c.cClass, kDropStyle, X(kInput, kInputValue), RowY(kTop, 2), kInputValueWidth);
    items.Label(l.bLabel, "B:", X(kInput, kInputSubLabel), RowY(kTop, 2), kInputSubLabelWidth);
    items.Label(l.lbLabel, "LB:", X(kInput, kInputSubLabel), RowY(kTop, 2), kInputSubLabelWidth);
    items.Combo(c.bClass, kDropStyle, X(kInput, kInputValue), RowY(kTop, 2), kInputValueWidth);
    items.Label(kNoField, "MPa", X(kInput, kInputUnit), RowY(kTop, 2), kInputUnitWidth);
    items.InputRow(3, "Spesifikk tyngde:", c.density, "kg/m3");
    // The unit is left out here and added two lines down, so that the spin button directly follows
    // its edit in the item list.
    items.InputRow(4, "Flytegrense fsk:", c.fsk);
    items.Spin(l.fskSpin, X(kInput, kInputValue + kInputEditWidth), RowY(kTop, 4));
    items.Label(kNoField, "MPa", X(kInput, kInputUnit), RowY(kTop, 4), kInputUnitWidth);
    items.InputRow(5, "Flytegrense bøyler fskb:", c.fskb);
    items.Spin(l.fskbSpin, X(kInput, kInputValue + kInputEditWidth), RowY(kTop, 5));
    items.Label(kNoField, "MPa", X(kInput, kInputUnit), RowY(kTop, 5), kInputUnitWidth);
    items.InputRow(6, texts.tolerance, c.tolerance, "mm");
    items.Label(kNoField, texts.humidity, X(kInput, 7), RowY(kTop, 7), kInputLabelWidth);
    items.Combo(c.humidity, kDropStyle, X(kInput, kInputValue), RowY(kTop, 7), kInputValueWidth);
    items.Label(kNoField, "%", X(kInput, kInputUnit), RowY(kTop, 7), kInputUnitWidth);
    items.InputRow(8, texts.age, c.age, "døgn");
    items.Label(kNoField, "Klasse", X(kInput, 7), RowY(kTop, 9), 60);
    items.Label(l.environmentLabel, "Miljø:", X(kInput, kInputSubLabel), RowY(kTop, 9), kInputSubLabelWidth);
    items.Combo(c.environment, kListStyle, X(kInput, kInputValue), RowY(kTop, 9), kInputValueWidth);
    items.Label(l.exposureLabel, "Eksponer:", X(kInput, kInputSubLabel), RowY(kTop, 9), kInputSubLabelWidth);
    items.Combo(c.exposure, kListStyle, X(kInput, kInputValue), RowY(kTop, 9), kInputValueWidth);
    items.Label(kNoField, "Korrosjon:", X(kInput, 7), RowY(kTop, 10), kInputLabelWidth);
    items.Combo(c.corrosion, kListStyle, X(kInput, kInputWide), RowY(kTop, 10), kInputWideWidth);
    items.Label(kNoField, "Ståltype:", X(kInput, 7), RowY(kTop, 11), kInputLabelWidth);
    items.Combo(c.steel, kListStyle, X(kInput, kInputWide), RowY(kTop, 11), kInputWideWidth);
    items.InputRow(12, "Langtidsandel QL/Q:", c.longTerm);
    int row = 13;
    for (const ConcreteMaterialRow& own : texts.ownRows)
        items.InputRow(row++, own.label, own.control);
    // The row counter now stands just past the own rows: 13 without any, 15 after two. The edition
    // takes the row after it.
    items.Label(l.lifeLabel, "Levetid", X(kInput, 7), RowY(kTop, row), kInputLabelWidth);
    items.Combo(c.life, kDropStyle, X(kInput, kInputValue), RowY(kTop, row), kInputValueWidth);
    items.Label(l.lifeUnit, "år", X(kInput, kInputUnit), RowY(kTop, row), kInputUnitWidth);
    items.Check(c.sixthEdition, "Bruk 6. utg. av NS3473?", X(kInput, 7), RowY(kTop, row + 1), 150);

    items.Group("Beregnete materialdata", kDerived, kTop, kDerivedGroupWidth, GroupHeight(kDerivedRows));
    items.DerivedRow(kTop, 0, "Korttids E-modul Eck:", c.eck, "MPa");
    items.DerivedRow(kTop, 1, texts.ecn, c.ecn, "MPa");
    items.DerivedRow(kTop, 2, "Grensetøyning Eps.cn:", c.epsCn, "promille");
    items.DerivedRow(kTop, 3, "Tøyning Eps.c0:", c.epsC0, "promille");
    items.DerivedRow(kTop, 4, "Bruddtøyning Eps.cu:", c.epsCu, "promille");
    items.DerivedRow(kTop, 5, "Strekkfasthet ftk:", c.ftk, "MPa");
    items.DerivedRow(kTop, 6, "Strekkfasthet ftn:", c.ftn, "MPa");
    items.DerivedRow(kTop, 7, "Trykkfasthet fcn:", c.fcn, "MPa");
    items.DerivedRow(kTop, 8, texts.crackLoad, c.crackLoad, nullptr);

    items.Group("Rissdata", kDerived, kCrackTop, kDerivedGroupWidth, GroupHeight(3));
    items.DerivedRow(kCrackTop, 0, "Rissvidde wd:", c.crackWidth, "mm");
    items.DerivedRow(kCrackTop, 1, "Faktor kt:", c.crackFactor, nullptr);
    items.DerivedRow(kCrackTop, 2, "Min. overdekning Minc:", c.minCover, "mm");
}

// The extras are added to the kept list, so build each object once: a second call with extras
// would hold both sets. The result refers to a member, so this object must outlive its use.
const DialogTemplate& ConcreteMaterialTemplate::Build(std::span<const DialogItemTemplate> extra, short width)
{
    m_items.insert(m_items.end(), extra.begin(), extra.end());
    // The default width of 0 gives 387; a program that asks for 387 + 139 gets 526.
    const short cx = std::max<short>(width, kRight);
    m_template = Form(cx, m_height, m_items);
    return m_template;
}
