// The form templates of the section program's views, laid out when the
// program starts from the fields each form shows: a row per field with its
// short symbol, the control, its unit and its description (the texts of the
// field's string ids), grids under their captions, and groups around them.
// Dialog units of "MS Sans Serif" 8.
#include "programs/qvsect/ui/SectForms.h"

#include "platform/base/CString.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogItems.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsect/ui/SectUiIds.h"
#include "programs/qvsect/ui/SectViewIds.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace DialogItems;

// Measured from a row's x, the control starts at 40, the unit at 90 and the description at 118,
// with 4 units of gap before the unit. Rows are 15 apart and most controls 12 high, which leaves 3
// units between them.
constexpr short kMargin = 7;
constexpr short kRow = 15;
constexpr short kSymbolWidth = 40;
constexpr short kControlWidth = 46;
constexpr short kUnitWidth = 28;
constexpr short kDescriptionWidth = 230;
// Windows counts the open list in the height of a drop-down combo box, so this may exceed kRow
// without the closed box covering the next row.
constexpr short kDropHeight = 100;

// A form made from rows and grids; it keeps the texts its template points
// to.
class FormLayout {
public:
    // Rows and captions move the cursor m_y down; grids, labels and added items leave it where it
    // is. Code that places such items itself must therefore move the cursor afterwards, with
    // BelowGrids, Skip or SetY.
    explicit FormLayout(UINT id) : m_id(id) {}

    // A row: the symbol, the control, the unit and the description.
    void Row(int id, FormField kind, short x = kMargin)
    {
        const short top = m_y;
        // A check box carries its own text, so it takes the symbol's place at x and gets neither a
        // symbol nor a unit.
        if (kind != FormField::Check)
            Label(IDC_STATIC, Symbol(id), x, top, kSymbolWidth);
        const short control = static_cast<short>(x + (kind == FormField::Check ? 0 : kSymbolWidth));
        switch (kind) {
        case FormField::Edit:
            Add(Edit(id, control, top, kControlWidth));
            break;
        case FormField::ReadOnly:
            Add(EditBox(id, control, top, kControlWidth, 12, kEditStyle | ES_READONLY));
            break;
        case FormField::Drop:
            Add(Drop(id, control, top, kControlWidth, kDropHeight));
            break;
        case FormField::List:
            // A list is 106 units wide and covers the unit's place, which is why it gets no unit
            // below. It also reaches past the description's place, 78 units from the control's
            // left edge, so this kind suits forms with descriptions off.
            Add(List(id, control, top, kControlWidth + 60, kDropHeight));
            break;
        case FormField::Check:
            // The box takes the string that other kinds show as their symbol, without the colon.
            // Its width of 114 ends just before the description at 118.
            Add(CheckBox(id, Text(LoadStringText(static_cast<UINT>(id) + 2)), control, top,
                         kSymbolWidth + kControlWidth + kUnitWidth, 12));
            break;
        }
        const short unit = static_cast<short>(control + kControlWidth + 4);
        if (kind != FormField::Check && kind != FormField::List)
            Label(IDC_STATIC, Unit(id), unit, top, kUnitWidth);
        if (m_descriptions) {
            const short description = static_cast<short>(x + kSymbolWidth + kControlWidth + 4 + kUnitWidth);
            Label(IDC_STATIC, Text(LoadStringText(static_cast<UINT>(id))), description, top, kDescriptionWidth);
        }
        Grow(static_cast<short>(x + kSymbolWidth + kControlWidth + kUnitWidth + (m_descriptions ? kDescriptionWidth : 0)));
        m_y = static_cast<short>(m_y + kRow);
    }
    // A row whose edit has its spin buttons beside it, in the control's
    // room.
    void SpinRow(int id, int spinId, short x)
    {
        constexpr short kSpinWidth = 10;
        // Taken before Row, which moves m_y on to the next row; the spin buttons belong on this
        // one.
        const short top = m_y;
        Row(id, FormField::Edit, x);
        // The edit is already in the list, so it is narrowed there from 46 to 36 units. The row's
        // labels carry IDC_STATIC and are not matched.
        for (DialogItemTemplate& item : m_items) {
            if (item.id == id)
                item.cx = static_cast<short>(kControlWidth - kSpinWidth);
        }
        // The buttons fill the 10 units freed, from 76 to 86 after x, so the unit keeps its usual
        // place.
        Add(Control("msctls_updown32", nullptr, spinId, WS_VISIBLE | UDS_ARROWKEYS,
                    static_cast<short>(x + kSymbolWidth + kControlWidth - kSpinWidth), top, kSpinWidth, 12));
    }
    void Rows(std::initializer_list<int> ids, FormField kind)
    {
        for (const int id : ids)
            Row(id, kind);
    }
    // A caption above what follows.
    void Caption(const char* text)
    {
        Label(IDC_STATIC, Text(text), kMargin, m_y, 200);
        // A label starts 2 units down and is 9 high, so 11 units clear it.
        m_y = static_cast<short>(m_y + 11);
    }
    // A grid under its caption at x, the next row below the lowest grid.
    void Grid(int id, const char* caption, short x, short top, short width, short height, int columns)
    {
        // The top is passed in and m_y is not changed, so that several grids can stand side by
        // side at the same height.
        short y = top;
        if (caption) {
            Label(IDC_STATIC, Text(caption), x, y, width);
            // The caption pushes the grid down without making it lower: at top 7 and height 84 the
            // grid runs from 18 to 102.
            y = static_cast<short>(y + 11);
        }
        // The grid's settings travel as its window text, for example "MaxCols=4 MaxRows=1". Text
        // keeps a copy, because this string is gone when the method returns.
        const std::string size = "MaxCols=" + std::to_string(columns) + " MaxRows=1";
        Add(DialogItems::Grid(id, Text(size.c_str()), x, y, width, height));
        Grow(static_cast<short>(x + width));
        // Keeps the lowest bottom edge of the grids so far plus a gap of 8; a grid that ends at
        // 102 gives 110.
        m_lowest = std::max<short>(m_lowest, static_cast<short>(y + height + 8));
    }
    // Needed before rows that follow a grid, which would otherwise lie on top of it. Taking the
    // larger value means the cursor never moves up.
    void BelowGrids() { m_y = std::max(m_y, m_lowest); }
    void Skip(short units) { m_y = static_cast<short>(m_y + units); }
    short Y() const { return m_y; }
    void SetY(short y) { m_y = y; }
    // Applies to the rows added from here on, not to those already placed.
    void Descriptions(bool on) { m_descriptions = on; }

    void Label(int id, const char* text, short x, short y, short width)
    {
        // The 2 units bring the text level with the text inside a 12-unit control beside it.
        Add(Static(id, text, x, static_cast<short>(y + 2), width, 9));
    }
    void Add(const DialogItemTemplate& item) { m_items.push_back(item); }
    // The width only grows, so the item reaching furthest right decides it, whatever the order of
    // calls.
    void Grow(short right) { m_width = std::max<short>(m_width, static_cast<short>(right + kMargin)); }
    const char* Text(LPCTSTR text)
    {
        // The items keep bare pointers to these texts. A deque leaves its elements in place when
        // it grows at the end, whereas a vector could move them and leave the pointers dangling. A
        // null text becomes an empty one.
        m_texts.emplace_back(text ? text : "");
        return m_texts.back().c_str();
    }

    void Register()
    {
        // Comes last, since the form's size is read here. A form with just a 400 by 200 grid at
        // the origin gets width 407 and height 208 + 7 = 215.
        m_template = DialogItems::Form(m_width, static_cast<short>(std::max(m_y, m_lowest) + kMargin), m_items);
        RegisterDialogResource(m_id, m_template);
    }

private:
    // A field's id is also the number of its description string, with the symbol at id + 2 and the
    // unit at id + 3: field 1620 uses strings 1620, 1622 and 1623.
    const char* Symbol(int id) { return Text(LoadStringText(static_cast<UINT>(id) + 2) + ":"); }
    const char* Unit(int id) { return Text(LoadStringText(static_cast<UINT>(id) + 3)); }

    UINT m_id;
    // The top of the next row or caption.
    short m_y = kMargin;
    // The first free position below the grids, or 0 while there are none.
    short m_lowest = 0;
    // The form's width so far, right margin included.
    short m_width = 0;
    bool m_descriptions = true;
    // The controls in the order they were added; their texts point into m_texts.
    std::vector<DialogItemTemplate> m_items;
    std::deque<std::string> m_texts;
    // Built by Register and then referred to by the resource, so it has to live as long as the
    // form can be opened.
    DialogTemplate m_template{};
};

// The forms, kept for the life of the program (the resources point to
// them).
std::vector<std::unique_ptr<FormLayout>>& Forms()
{
    // The forms are held by pointer so that they keep their addresses when the vector grows; both
    // the registered templates and the references from NewForm rely on that.
    static std::vector<std::unique_ptr<FormLayout>> forms;
    return forms;
}

FormLayout& NewForm(UINT id)
{
    Forms().push_back(std::make_unique<FormLayout>(id));
    return *Forms().back();
}

// Reinforcement groups: two grids side by side (or one), and the stirrups
// below them.
constexpr short kGroupGridWidth = 210;
constexpr short kGroupGridHeight = 84;

// Makes one form with its grids in a row from the left and, if asked for, three stirrup rows
// beneath.
void GroupForm(UINT id, std::initializer_list<std::pair<int, const char*>> grids, bool stirrups)
{
    FormLayout& form = NewForm(id);
    short x = kMargin;
    for (const auto& [grid, caption] : grids) {
        // Y() returns the same value for each grid. The second one starts at 7 + 210 + 10 = 227
        // and ends at 437, which makes the form 444 wide.
        form.Grid(grid, caption, x, form.Y(), kGroupGridWidth, kGroupGridHeight, 4);
        x = static_cast<short>(x + kGroupGridWidth + 10);
    }
    // Moves the cursor from 7 to 110 when the grids have captions, so the stirrup caption lands
    // below them and its rows at 121, 136 and 151.
    form.BelowGrids();
    if (stirrups) {
        form.Caption("Bøyler");
        form.Row(IDC_QS_STIRRUP_DIAMETER, FormField::Drop);
        form.Rows({IDC_QS_STIRRUP_COVER, IDC_QS_STIRRUP_SPACING}, FormField::Edit);
    }
    form.Register();
}

// A form of rows.
void RowForm(UINT id, std::initializer_list<std::pair<int, FormField>> rows)
{
    // The order of the pairs is the order of the rows. Four rows take the cursor from 7 to 67 and
    // give a height of 74.
    FormLayout& form = NewForm(id);
    for (const auto& [field, kind] : rows)
        form.Row(field, kind);
    form.Register();
}

// A form of one grid that fills the view.
void GridForm(UINT id, int grid, int columns)
{
    FormLayout& form = NewForm(id);
    // Placed at the corner without a margin or a caption.
    form.Grid(grid, nullptr, 0, 0, 400, 200, columns);
    form.Register();
}

void RegisterGroupForms()
{
    // A grid id has its meaning within its own form: 2002 holds the top bars of a slab but the
    // bottom bars of a beam. Code that handles these grids must know the form as well as the id.
    GroupForm(IDD_QS_SLAB_BARS, {{2001, "Armering i underkant"}, {2002, "Armering i overkant"}}, false);
    GroupForm(IDD_QS_BEAM_BARS, {{2002, "Armering i underkant"}, {2003, "Armering i overkant"}}, true);
    GroupForm(IDD_QS_RECT_COLUMN_BARS, {{2056, "Armering i venstre kant"}, {2057, "Armering i høyre kant"}}, true);
    GroupForm(IDD_QS_ROUND_COLUMN_BARS, {{2058, "Strekkarmering"}}, true);
    GroupForm(IDD_QS_FLANGE_BARS, {{2069, nullptr}}, false);
    GroupForm(IDD_QS_DOUBLE_WALL_BARS, {{2001, "Armering i venstre side"}, {2002, "Armering i høyre side"}}, false);
    GroupForm(IDD_QS_SINGLE_WALL_BARS, {{2001, nullptr}}, false);
}

void RegisterDataForms()
{
    using F = FormField;
    // The ids also select the texts, so a field added here needs its description, symbol and unit
    // strings registered under the matching numbers.
    RowForm(IDD_QS_SLAB_DATA, {{1600, F::Drop}, {1604, F::Drop}, {1620, F::Edit}, {1624, F::Edit}});
    RowForm(IDD_QS_BEAM_DATA,
            {{1600, F::Drop}, {1604, F::Drop}, {1616, F::Drop}, {1620, F::Edit}, {1624, F::Edit}, {1636, F::Edit}});
    RowForm(IDD_QS_T_BEAM_DATA, {{1600, F::Drop},
                                 {1604, F::Drop},
                                 {1616, F::Drop},
                                 {1620, F::Edit},
                                 {1624, F::Edit},
                                 {1636, F::Edit},
                                 {1900, F::Drop},
                                 {1904, F::Edit},
                                 {1908, F::Check},
                                 {1912, F::Check},
                                 {1916, F::Check}});
    RowForm(IDD_QS_RECT_COLUMN_DATA,
            {{1608, F::Drop}, {1612, F::Drop}, {1616, F::Drop}, {1628, F::Edit}, {1632, F::Edit}, {1636, F::Edit}});
    RowForm(IDD_QS_ROUND_COLUMN_DATA, {{1640, F::Drop}, {1616, F::Drop}, {1644, F::Edit}});
    RowForm(IDD_QS_DOUBLE_WALL_DATA, {{1608, F::Drop}, {1612, F::Drop}, {1628, F::Edit}, {1632, F::Edit}});
    RowForm(IDD_QS_SINGLE_WALL_DATA, {{1640, F::Drop}, {1644, F::Edit}});
}

void RegisterGeometryForms()
{
    using F = FormField;
    RowForm(IDD_QS_SLAB_GEOMETRY, {{1128, F::Edit}, {1132, F::Edit}});
    RowForm(IDD_QS_RECT_BEAM_GEOMETRY, {{1140, F::Edit}, {1136, F::Edit}, {1132, F::Edit}});
    RowForm(IDD_QS_T_BEAM_GEOMETRY,
            {{1140, F::Edit}, {1136, F::Edit}, {1128, F::Edit}, {1144, F::Edit}, {1148, F::Edit}, {1132, F::Edit}});
    RowForm(IDD_QS_RECT_COLUMN_GEOMETRY, {{1168, F::Edit}, {1164, F::Edit}, {1172, F::Edit}, {1132, F::Edit}});
    RowForm(IDD_QS_ROUND_COLUMN_GEOMETRY, {{1176, F::Edit}, {1180, F::Edit}, {1172, F::Edit}, {1132, F::Edit}});
    RowForm(IDD_QS_WALL_GEOMETRY, {{1188, F::Edit}, {1172, F::Edit}, {1132, F::Edit}});
    // The arbitrary beam: the web and the effective depth, then the corners.
    FormLayout& arbitrary = NewForm(IDD_QS_ARBITRARY_GEOMETRY);
    arbitrary.Rows({1132, 1184}, F::Edit);
    // The two rows end at 37 and the skip puts the caption at 41, the grid from 52 to 172 and the
    // form's bottom at 187.
    arbitrary.Skip(4);
    arbitrary.Grid(IDC_QS_CORNERS, "Hjørner", kMargin, arbitrary.Y(), 130, 120, 2);
    arbitrary.BelowGrids();
    arbitrary.Register();
}

void RegisterMinimumForms()
{
    const FormField r = FormField::ReadOnly;
    // These forms show calculated values, so the fields share the read-only kind and only their
    // ids are listed.
    const auto form = [r](UINT id, std::initializer_list<int> fields) {
        FormLayout& layout = NewForm(id);
        layout.Rows(fields, r);
        layout.Register();
    };
    form(IDD_QS_SLAB_MINIMUM, {1264, 1252, 1260, 1280, 1268, 1276, 1756, 1760, 1764});
    form(IDD_QS_BEAM_MINIMUM, {1264, 1260, 1256, 1280, 1276, 1272, 1304, 1296, 1300});
    // The first nine fields are those of the beam form in the same order; the last four are added
    // for the T-beam.
    form(IDD_QS_T_BEAM_MINIMUM, {1264, 1260, 1256, 1280, 1276, 1272, 1304, 1296, 1300, 1772, 1780, 1768, 1776});
    form(IDD_QS_RECT_COLUMN_MINIMUM, {1740, 1736, 1732, 1752, 1748, 1744, 1304, 1296, 1300});
    form(IDD_QS_ROUND_COLUMN_MINIMUM, {1292, 1288, 1284, 1304, 1296, 1300});
    form(IDD_QS_DOUBLE_WALL_MINIMUM, {1740, 1784, 1736, 1752, 1788, 1748, 1800, 1796, 1808, 1804});
    form(IDD_QS_SINGLE_WALL_MINIMUM, {1292, 1792, 1288, 1816, 1812});
}

// The material: the input on the left, the derived values on the right.
// The controls of the two editions of the standard lie on top of each
// other; the view shows those of the edition chosen.
void RegisterMaterialForm()
{
    FormLayout& form = NewForm(IDD_QS_MATERIAL);
    // Without descriptions a row is narrow enough for two columns. The right one starts at 190,
    // clear of the lists on the left, which end at 7 + 40 + 106 = 153.
    form.Descriptions(false);
    using F = FormField;
    const short left = kMargin;
    const short right = 190;
    form.Caption("Forutsetninger");
    // Kept so that the right column can start level with the first row on the left.
    const short top = form.Y();
    for (const int id : {1004, 1008})
        form.Row(id, F::Edit, left);
    // The concrete's class: grade (5th edition) or strength class (6th).
    const short classRow = form.Y();
    // These labels have ids of their own, not the shared IDC_STATIC, so that each can be shown or
    // hidden separately.
    form.Label(IDC_QS_C_LABEL, nullptr, left, classRow, kSymbolWidth);
    form.Label(IDC_QS_B_LABEL, nullptr, left, classRow, kSymbolWidth);
    form.Label(IDC_QS_LB_LABEL, nullptr, left, classRow, kSymbolWidth);
    form.Add(Drop(IDC_QS_C_CLASS, static_cast<short>(left + kSymbolWidth), classRow, kControlWidth, kDropHeight));
    form.Add(Drop(IDC_QS_B_CLASS, static_cast<short>(left + kSymbolWidth), classRow, kControlWidth, kDropHeight));
    // Label and Add do not move the cursor, so the shared row is stepped over by hand. Without
    // this the density would land on the class.
    form.SetY(static_cast<short>(classRow + kRow));
    form.Row(IDC_QS_DENSITY, F::Edit, left);
    form.SpinRow(IDC_QS_FSK, IDC_QS_FSK_SPIN, left);
    form.SpinRow(IDC_QS_FSKB, IDC_QS_FSKB_SPIN, left);
    form.Row(1112, F::Edit, left);
    form.Row(IDC_QS_HUMIDITY, F::Drop, left);
    form.Row(1032, F::Edit, left);
    // The environment: its class (5th edition) or the exposure class (6th).
    const short environmentRow = form.Y();
    form.Label(IDC_QS_ENVIRONMENT_LABEL, nullptr, left, environmentRow, kSymbolWidth);
    form.Label(IDC_QS_EXPOSURE_LABEL, nullptr, left, environmentRow, kSymbolWidth);
    for (const int id : {IDC_QS_ENVIRONMENT, IDC_QS_EXPOSURE})
        form.Add(List(id, static_cast<short>(left + kSymbolWidth), environmentRow, kControlWidth + 60, kDropHeight));
    form.SetY(static_cast<short>(environmentRow + kRow));
    form.Row(IDC_QS_CORROSION, F::List, left);
    form.Row(IDC_QS_STEEL, F::List, left);
    form.Row(1064, F::Edit, left);
    // The design working life (6th edition).
    const short lifeRow = form.Y();
    form.Label(IDC_QS_LIFE_LABEL, nullptr, left, lifeRow, kSymbolWidth);
    form.Add(Drop(IDC_QS_LIFE, static_cast<short>(left + kSymbolWidth), lifeRow, kControlWidth, kDropHeight));
    // Placed where Row would put the unit, but under an id of its own so that it can be hidden
    // with the rest of the row.
    form.Label(IDC_QS_LIFE_UNIT, nullptr, static_cast<short>(left + kSymbolWidth + kControlWidth + 4), lifeRow,
               kUnitWidth);
    form.SetY(static_cast<short>(lifeRow + kRow));
    form.Add(CheckBox(IDC_QS_SIXTH_EDITION, "Bruk 6. utg. av NS3473?", left, form.Y(), 120, 12));
    // The end of the left column, 243, remembered before the cursor goes back up for the right
    // one.
    const short bottom = static_cast<short>(form.Y() + kRow);

    // Back to the height of the left caption. Caption itself is not used here, because it writes
    // at the left margin.
    form.SetY(static_cast<short>(top - 11));
    form.Label(IDC_STATIC, "Beregnede verdier", right, form.Y(), 150);
    form.SetY(top);
    for (const int id : {1068, 1072, 1076, 1080, 1084, 1088, 1092, 1096, 1100, 1104, 1108, 1700, 1704, 1708})
        form.Row(id, F::Edit, right);
    // The longer column sets the height: the right one ends at 18 + 14 * 15 = 228, the left one at
    // 243.
    form.SetY(std::max(bottom, form.Y()));
    // Adds the 4 units of gap before the unit, which Row leaves out of its own width; the form
    // becomes 315 wide.
    form.Grow(static_cast<short>(right + kSymbolWidth + kControlWidth + kUnitWidth + 4));
    form.Register();
}

void RegisterResultForms()
{
    // The last argument is the number of columns the grid starts with.
    GridForm(IDD_QS_CAPACITY_RESULTS, IDC_QS_CAPACITY_GRID, 12);
    GridForm(IDD_QS_COLUMN_CAPACITY_RESULTS, IDC_QS_COLUMN_CAPACITY_GRID, 14);
    GridForm(IDD_QS_WALL_CAPACITY_RESULTS, IDC_QS_WALL_CAPACITY_GRID, 10);
    GridForm(IDD_QS_TORSION_RESULTS, IDC_QS_TORSION_GRID, 11);
    GridForm(IDD_QS_CRACK_RESULTS, IDC_QS_CRACK_GRID, 11);
    GridForm(IDD_QS_COLUMN_CRACK_RESULTS, IDC_QS_COLUMN_CRACK_GRID, 13);
    GridForm(IDD_QS_NM_RESULTS, IDC_QS_NM_GRID, 6);
    GridForm(IDD_QS_STIFFNESS_RESULTS, IDC_QS_STIFFNESS_GRID, 6);
    GridForm(IDD_QS_UNMET_MINIMUM, IDC_QS_UNMET_GRID, 2);
}

} // namespace

void RegisterSectForms()
{
    // The strings are read and copied while the forms are laid out, so texts registered later do
    // not reach them.
    static const bool registered = [] {
        RegisterGroupForms();
        RegisterDataForms();
        RegisterGeometryForms();
        RegisterMinimumForms();
        RegisterMaterialForm();
        RegisterResultForms();
        return true;
    }();
    (void)registered;
}
