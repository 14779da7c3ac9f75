// The printed results of the beam statics: span displacements, span
// forces, the section forces of the chosen spans and the support forces,
// of one combination or of the extremes of all ultimate or serviceability
// combinations. Each table explains its columns only the first time such a
// table is printed.
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/StringTable.h"
#include "statics/model/CKnuteOpplKBList.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTverrKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsResultLayouts.h"

#include <cstdio>

namespace {

constexpr int kTableLevel = 1;
// The heading row of the station table that names each column by its
// quantity and unit ("V1(kN)", "M1(kNm)"): its texts label the explanations.
constexpr int kUnitRow = 2;

struct ResultColumn {
    int column;
    UINT explanation;
    UINT heading0;
    UINT heading1;
    UINT heading2;
};

// A table of the layout; the legend when the first-table flag is set,
// which the table clears.
void WriteResultTable(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, UINT rowLabel,
                      std::initializer_list<ResultColumn> columns, int& firstTable, int explanationRow = 0)
{
    int flags = firstTable ? 0 : TABLE_NO_EXPLANATIONS;
    if (rowLabel)
        flags |= TABLE_ROW_NUMBERS;
    const int table = file.AddTable(&layout, title, kTableLevel, rowLabel, 0, explanationRow, flags);
    for (const ResultColumn& column : columns)
        file.AddTableColumn(table, column.column, column.explanation, column.heading0, column.heading1,
                            column.heading2, 0, 0, 0);
    file.WriteTables();
    firstTable = 0;
}

int SetOf(CQvRecord* combination, int set)
{
    return combination ? ST_RESULT_COMBINATION : set;
}

} // namespace

void CStavKBList::PrintDisplacementTable(CVrkPrintFile& file, int& firstTable, CQvRecord* combination)
{
    CForskyFeltKBInfo layout;
    layout.SetMainSource(GetRootRecord());
    layout.SetResultSet(SetOf(combination, ST_RESULT_SLS), combination);
    WriteResultTable(file, layout, combination ? IDS_SP_DISPLACEMENTS : IDS_SP_SLS_DISPLACEMENTS, 1258,
                     {{0, 1260, 1262, 0, 0}, {1, 1264, 1266, 0, 0}, {2, 1268, 1270, 0, 0}}, firstTable);
}

void CStavKBList::PrintSpanForceTable(CVrkPrintFile& file, CQvRecord* combination, int set, int& firstTable)
{
    CFeltKreftKBInfo layout;
    layout.SetMainSource(GetRootRecord());
    layout.SetResultSet(SetOf(combination, set), combination);
    const UINT title = combination                 ? IDS_SP_SPAN_FORCES
                       : set == ST_RESULT_ULS      ? IDS_SP_ULS_SPAN_FORCES
                                                   : IDS_SP_SLS_SPAN_FORCES;
    WriteResultTable(file, layout, title, 1422,
                     {{1, 1424, 1426, 0, 0},
                      {2, 1428, 1430, 0, 0},
                      {4, 1432, 1434, 0, 0},
                      {3, 1436, 1438, 0, 0},
                      {6, 1440, 1442, 0, 0},
                      {5, 1444, 1446, 0, 0},
                      {7, 1448, 1450, 0, 0}},
                     firstTable);
}

void CStavKBList::PrintSectionForces(CVrkPrintFile& file, CQvRecord* combination, int set, CQvRecordList* choices,
                                     int& firstTable)
{
    if (!choices)
        return;
    bool heading = false;
    int index = 0;
    POSITION choice = choices->GetHeadPosition();
    for (POSITION pos = GetHeadPosition(); pos && choice; ++index) {
        CQvRecord* span = GetNext(pos);
        if (!choices->GetNext(choice)->GetInt(0))
            continue;
        if (!heading) {
            const UINT title = combination            ? IDS_SP_SECTION_FORCES
                               : set == ST_RESULT_ULS ? IDS_SP_ULS_SECTION_FORCES
                                                      : IDS_SP_SLS_SECTION_FORCES;
            CStaBjeUtsRec::KeepWithNextLines(file);
            file.WriteHeadingId(title, kTableLevel);
            file.NewLines(1);
            heading = true;
        }
        CTverrKBList::PrintStationTable(file, span, index, SetOf(combination, set), combination, firstTable);
    }
}

void CTverrKBList::PrintStationTable(CVrkPrintFile& file, CQvRecord* span, int spanIndex, int set,
                                     CQvRecord* combination, int& firstTable)
{
    CStaBjeUtsRec::KeepWithNextLines(file);
    CStaBjeUtsRec::PrintSpanNumberLine(file, spanIndex, -1);
    CTKombKBSnittInfo layout;
    layout.SetMainSource(span);
    layout.SetResultSet(set, combination);
    WriteResultTable(file, layout, 0, 0,
                     {{0, 1490, 0, 0, 1492},
                      {1, 1494, 1326, 0, 1496},
                      {2, 1498, 1330, 0, 1500},
                      {3, 1502, 1327, 0, 1504},
                      {4, 1506, 1330, 0, 1508},
                      {5, 1510, 1328, 0, 1512},
                      {6, 1514, 1330, 0, 1516},
                      {7, 1518, 1329, 0, 1520},
                      {8, 1522, 1330, 0, 1524}},
                     firstTable, kUnitRow);
}

void CKnuteOpplKBList::PrintSupportForces(CVrkPrintFile& file, CQvRecord* combination, int set, int& firstTable)
{
    CTOpplKKreftKBInfo layout;
    layout.SetMainSource(GetRootRecord());
    layout.SetResultSet(SetOf(combination, set), combination);
    const UINT title = combination            ? IDS_SP_SUPPORT_FORCES
                       : set == ST_RESULT_ULS ? IDS_SP_ULS_EXTREMES
                                              : IDS_SP_SLS_EXTREMES;
    const UINT group = IDS_SP_FORCE_GROUP;
    WriteResultTable(file, layout, title, 1322,
                     {{0, 1332, group, 1334, 0},
                      {1, 1336, 1330, 1338, 0},
                      {2, 1340, 1330, 1342, 0},
                      {3, 1344, group + 1, 1346, 0},
                      {4, 1348, 1330, 1350, 0},
                      {5, 1352, 1330, 1354, 0},
                      // The moments are shown with the opposite sign: the
                      // set of the smallest stored moment is that of the
                      // largest moment shown, as in the table on screen.
                      {9, 1356, group + 2, 1358, 0},
                      {10, 1360, 1330, 1362, 0},
                      {11, 1364, 1330, 1366, 0},
                      {6, 1368, group + 3, 1370, 0},
                      {7, 1372, 1330, 1374, 0},
                      {8, 1376, 1330, 1378, 0}},
                     firstTable);
}
