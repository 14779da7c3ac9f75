// The printed input of the beam statics: the material, the section and
// column geometries, the main geometry, the load cases and the combinations.
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/StringTable.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CGenGeomInfo.h"
#include "statics/model/CGenMatKBInfo.h"
#include "statics/model/CGenMatKBRec.h"
#include "statics/model/CKnuteOpplKBInfo.h"
#include "statics/model/CKnuteOpplKBList.h"
#include "statics/model/CKombKBInfo.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBInfo.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CSoylOpplQvInfo.h"
#include "statics/model/CSoyleGeomKBList.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsStrings.h"

namespace {

// The level of the list headings and of the tables under them.
constexpr int kListLevel = 1;
// One level below the list headings, for what is printed per record: its heading, its groups and
// its tables.
constexpr int kRecordLevel = 2;

// One column of a printed table, so that a table's columns can be written as a braced list. column
// is the number in the layout the table was added with, not the place on paper: the combination
// table lists 0, 2, 1, 3, 4.
struct PrintColumn {
    int column;
    UINT explanation;
    UINT heading;
    int choiceBase; // the id before the texts of a choice's values; 0 none
    int flags = 0;  // COLUMN_...
};

// Adds the columns in the order given. It may be called several times for one table, which lets a
// caller put optional columns between fixed ones.
void AddColumns(CVrkPrintFile& file, int table, std::initializer_list<PrintColumn> columns)
{
    for (const PrintColumn& column : columns)
        file.AddTableColumn(table, column.column, column.explanation, column.heading, 0, 0, 0, column.choiceBase,
                            column.flags);
}

// Records of a list print the same kind of table one after another, so the column explanations are
// wanted with one of them only. The caller tells which: true gives no flag, false suppresses them.
int LegendFlags(bool legend)
{
    return legend ? 0 : TABLE_NO_EXPLANATIONS;
}

// A line of the data font ended by a new line.
void WriteLine(CVrkPrintFile& file, const CString& text)
{
    file.SelectFont(PF_OTHER_HEADING);
    file.WriteText(text);
    file.NewLines(1);
}

// The keep-together request has to come before the heading is written, so that the heading is not
// parted from the lines after it.
void WriteListHeading(CVrkPrintFile& file, UINT title)
{
    CStaBjeUtsRec::KeepWithNextLines(file);
    file.WriteHeadingId(title, kListLevel);
    file.NewLines(1);
}

} // namespace

void CGenMatKBRec::Print(CVrkPrintFile& file)
{
    // The print file gets the address of this local layout, so the group is written before the
    // method returns. The other print methods that build a layout follow the same order: bind,
    // add, write.
    CGenMatKBInfo layout;
    layout.BindRecord(this);
    const int group = file.AddGroup(&layout, IDS_SP_MATERIAL, kListLevel, 0, 0, 0, 0, 0);
    file.AddGroupField(group, 0, IDS_SP_E_LABEL, IDS_SP_E_SYMBOL, IDS_SP_UNIT_MPA, 0);
    file.AddGroupField(group, 1, IDS_SP_RHO_LABEL, IDS_SP_RHO_SYMBOL, IDS_SP_UNIT_KG_M3, 0);
    file.WriteGroups();
}

// An empty list still prints its heading. Entries of another class are passed over, since the cast
// answers null for them.
void CTverrGeomKBList::PrintAll(CVrkPrintFile& file)
{
    WriteListHeading(file, IDS_SP_SECTION_GEOMETRIES);
    for (POSITION pos = GetHeadPosition(); pos;) {
        if (auto* geometry = dynamic_cast<CTGeomQvRec*>(GetNext(pos)))
            geometry->Print(file);
    }
}

void CTGeomQvRec::Print(CVrkPrintFile& file)
{
    WriteLine(file, LoadStringText(IDS_SP_GENERAL_SECTION) + ": " + GetString(TG_NAME));
    CGenGeomInfo layout;
    layout.BindRecord(this);
    const int group = file.AddGroup(&layout, 0, kRecordLevel, 0, 0, 0, 0, 0);
    file.AddGroupField(group, TG_AREA, IDS_SP_AREA_LABEL, IDS_SP_AREA_SYMBOL, IDS_SP_UNIT_MM2, 0);
    file.AddGroupField(group, TG_INERTIA, IDS_SP_INERTIA_LABEL, IDS_SP_INERTIA_SYMBOL, IDS_SP_UNIT_MM4, 0);
    file.WriteGroups();
}

// Prints the column's name under a title for its kind, then the values common to all kinds, then
// the dimensions that belong to the kind. A kind outside the three cases gets the common values
// without dimensions.
void CSoylOpplQvElem::Print(CVrkPrintFile& file)
{
    const int kind = GetInt(SO_KIND);
    CStaBjeUtsRec::KeepWithNextLines(file);
    file.SelectFont(PF_OTHER_HEADING);
    // The titles are four consecutive strings picked by kind. A kind outside 0 to 3 takes the
    // last: kind 1 gives the id plus 1, kind 7 or -1 gives the id plus 3. A new kind needs its
    // title in this sequence and the limit raised.
    file.WriteText(LoadStringText(IDS_SP_COLUMN_KIND_TITLE + (kind >= 0 && kind <= 3 ? kind : 3)) + ": " +
                   GetString(SO_NAME));
    file.NewLines(1);
    CSoylOpplQvInfo layout;
    layout.BindRecord(this);
    const int group = file.AddGroup(&layout, 0, kRecordLevel, 0, 0, 0, 0, 0);
    file.AddGroupField(group, SO_KIND, IDS_SP_COLUMN_KIND_LABEL, IDS_SP_COLUMN_KIND_SYMBOL, 0, IDS_SP_COLUMN_KIND);
    file.AddGroupField(group, SO_LENGTH, IDS_SP_COLUMN_LENGTH_LABEL, IDS_SP_COLUMN_LENGTH_SYMBOL, IDS_SP_UNIT_MM, 0);
    file.AddGroupField(group, SO_INERTIA, IDS_SP_COLUMN_INERTIA_LABEL, IDS_SP_COLUMN_INERTIA_SYMBOL,
                       IDS_SP_UNIT_MM4, 0);
    file.AddGroupField(group, SO_FIXITY, IDS_SP_COLUMN_FIXITY_LABEL, IDS_SP_COLUMN_FIXITY_SYMBOL, 0, 0);
    file.AddGroupField(group, SO_E, IDS_SP_COLUMN_E_LABEL, IDS_SP_COLUMN_E_SYMBOL, IDS_SP_UNIT_MPA, 0);
    // The group is still open here, so these fields join the ones above and everything is written
    // together by WriteGroups.
    switch (kind) {
    case SO_KIND_RECTANGULAR:
        file.AddGroupField(group, SO_DEPTH, IDS_SP_COLUMN_DEPTH_LABEL, IDS_SP_COLUMN_DEPTH_SYMBOL, IDS_SP_UNIT_MM, 0);
        file.AddGroupField(group, SO_WIDTH, IDS_SP_COLUMN_WIDTH_LABEL, IDS_SP_COLUMN_WIDTH_SYMBOL, IDS_SP_UNIT_MM, 0);
        break;
    case SO_KIND_CIRCULAR:
        file.AddGroupField(group, SO_OUTER_DIAMETER, IDS_SP_COLUMN_OUTER_LABEL, IDS_SP_COLUMN_OUTER_SYMBOL,
                           IDS_SP_UNIT_MM, 0);
        file.AddGroupField(group, SO_INNER_DIAMETER, IDS_SP_COLUMN_INNER_LABEL, IDS_SP_COLUMN_INNER_SYMBOL,
                           IDS_SP_UNIT_MM, 0);
        break;
    case SO_KIND_WALL:
        // A wall prints its depth but no width.
        file.AddGroupField(group, SO_DEPTH, IDS_SP_COLUMN_DEPTH_LABEL, IDS_SP_COLUMN_DEPTH_SYMBOL, IDS_SP_UNIT_MM, 0);
        break;
    default:
        break;
    }
    file.WriteGroups();
}

void CSoyleGeomKBList::PrintAll(CVrkPrintFile& file)
{
    WriteListHeading(file, IDS_SP_COLUMN_GEOMETRIES);
    for (POSITION pos = GetHeadPosition(); pos;) {
        if (auto* column = dynamic_cast<CSoylOpplQvElem*>(GetNext(pos)))
            column->Print(file);
    }
}

// Prints the nodes as one table. The layout takes the run record as its source, not this list, so
// a list whose root is no beam statics run prints nothing.
void CKnuteOpplKBList::PrintTable(CVrkPrintFile& file)
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    if (!run)
        return;
    CKnuteOpplKBInfo layout;
    layout.SetMainSource(run);
    const int table = file.AddTable(&layout, IDS_SP_MAIN_GEOMETRY, kListLevel, 1034, 0, 0, TABLE_ROW_NUMBERS);
    AddColumns(file, table, {{0, 1036, 1038, 0}, {1, 1040, 1042, IDS_SP_SUPPORT_TYPE}, {2, 1096, 1098, 0},
                             {3, 1100, 1102, 0}});
    // The concrete model's supports have a width and an offset: two more
    // columns, for which the section's name is cut shorter.
    const bool concrete = run->IsConcreteModel();
    if (concrete)
        AddColumns(file, table, {{4, 1056, 1058, 0}, {5, 1060, 1062, 0}});
    // Added after the optional pair so that columns 4 and 5 come between 3 and 6. The last two
    // columns take the explanation id and the id after it, so those strings must stay neighbours.
    AddColumns(file, table, {{6, 1068, 1070, IDS_ST_SECTION_KIND_GENERAL},
                             {7, 1080, 1082, 0, concrete ? COLUMN_SHORT_TEXT : 0}, {8, 1084, 1086, 0},
                             {9, IDS_SP_INERTIA_COLUMN, IDS_SP_INERTIA_COLUMN + 1, 0},
                             {10, IDS_SP_AREA_COLUMN, IDS_SP_AREA_COLUMN + 1, 0}});
    file.WriteTables();
}

// Prints one load case as a heading and two tables: its own row, then its loads. Both tables
// follow the same legend choice.
void CLastKBRec::Print(CVrkPrintFile& file, bool legend)
{
    // The load list itself is sorted, not a copy, so printing can change the order of the loads in
    // the model. The keys are span, type and first position: loads at (2, 0, 0), (1, 1, 500) and
    // (1, 1, 200) come out as (1, 1, 200), (1, 1, 500), (2, 0, 0).
    if (CQvRecordList* loads = GetLoads()) {
        CWordArray fields;
        CByteArray ascending;
        for (const int field : {EL_SPAN, EL_TYPE, EL_X1}) {
            fields.Add(static_cast<WORD>(field));
            // The two arrays run in parallel: each field needs its own direction entry.
            ascending.Add(1);
        }
        loads->SortByFields(fields, ascending);
    }
    CStaBjeUtsRec::KeepWithNextLines(file);
    file.WriteHeading(GetString(LCF_NAME), kRecordLevel);
    file.NewLines(1);
    // The load case's own row: its category and whether it dominates.
    CLastKBInfo own;
    own.SetMainSource(this);
    const int row = file.AddTable(&own, 0, kRecordLevel, 0, 0, 0, LegendFlags(legend));
    AddColumns(file, row, {{1, IDS_SP_CATEGORY_COLUMN, IDS_SP_CATEGORY_COLUMN + 1, IDS_ST_CATEGORY_TEXT},
                           {2, IDS_SP_DOMINANT_COLUMN, IDS_SP_DOMINANT_COLUMN + 1, 0}});
    // Written before the second table is added, so the load case's row stands above its loads.
    file.WriteTables();
    CEnkLastKBInfo layout;
    layout.SetMainSource(this);
    const int table = file.AddTable(&layout, 0, kRecordLevel, 0, 0, 0, LegendFlags(legend));
    AddColumns(file, table,
               {{ELI_SPAN, 1120, 1122, 0}, {ELI_TYPE, 1124, 1126, IDS_SP_LOAD_TYPE}, {ELI_X1, 1132, 1134, 0},
                {ELI_Q1, 1136, 1138, 0}, {ELI_EXTENT, 1144, 1146, 0}, {ELI_Q2, 1148, 1150, 0}});
    file.WriteTables();
}

// The column explanations come with the last load case, below the others. index counts list
// positions, also those the cast passes over, to stay comparable with GetCount: with three entries
// the legend goes with index 2.
void CLasterKBList::PrintAll(CVrkPrintFile& file)
{
    WriteListHeading(file, IDS_SP_LOAD_CASES);
    const int count = GetCount();
    int index = 0;
    for (POSITION pos = GetHeadPosition(); pos; ++index) {
        if (auto* loadCase = dynamic_cast<CLastKBRec*>(GetNext(pos)))
            loadCase->Print(file, index == count - 1);
    }
}

// Prints the combination's name with its kind in brackets, then its entries. Here the caller asks
// for the explanations with the first combination, the reverse of the load cases.
void CKombKBRec::Print(CVrkPrintFile& file, bool first)
{
    CStaBjeUtsRec::KeepWithNextLines(file);
    file.WriteHeading(GetString(KB_NAME) + " (" + GetKindText(GetInt(KB_KIND)) + ")", kRecordLevel);
    file.NewLines(1);
    CEnkKombKBInfo layout;
    layout.SetMainSource(this);
    const int table = file.AddTable(&layout, 0, kRecordLevel, 0, 0, 0, LegendFlags(first));
    AddColumns(file, table, {{0, 1192, 1194, 0}, {2, 1196, 1198, IDS_SP_CRITERION}, {1, 1200, 1202, 0},
                             {3, 1204, 1206, 0}, {4, 1208, 1210, 0}});
    // Columns 5 and 6 are for the concrete model only; without a beam statics run at the root they
    // are left out as well.
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    if (run && run->IsConcreteModel())
        AddColumns(file, table, {{5, 1012, 1014, 0}, {6, 1016, 1018, 0}});
    file.WriteTables();
}

int CKombinasjonerKBList::PrintAll(CVrkPrintFile& file)
{
    WriteListHeading(file, IDS_SP_COMBINATIONS);
    bool first = true;
    for (POSITION pos = GetHeadPosition(); pos;) {
        if (auto* combination = dynamic_cast<CKombKBRec*>(GetNext(pos))) {
            combination->Print(file, first);
            // Cleared only after a combination was printed, so an entry of another class at the
            // head does not use up the explanations.
            first = false;
        }
    }
    // The answer is 1 for an empty list too; it does not tell whether a combination was printed.
    return 1;
}
