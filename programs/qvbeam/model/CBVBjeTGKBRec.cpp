#include "programs/qvbeam/model/CBVBjeTGKBRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/CArchive.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CBTGPunkterKBInfo.h"
#include "programs/qvbeam/model/CMinArBjeKBRec.h"
#include "programs/qvbeam/model/CMinArBoyKBRec.h"

IMPLEMENT_SERIAL(CBVBjeTGKBRec, CBVBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr BeamSectionValue kValues[] = {
    {9, IDS_QB_NOTIONAL_SIZE, IDS_QB_SYMBOL_H0},
    {10, IDS_QB_WEB_WIDTH, IDS_QB_SYMBOL_BW},
};

constexpr BeamSectionMinimum kMinimums[] = {
    {CM_LIST_STIRRUP_MINIMUM, []() -> CQvRecord* { return new CMinArBoyKBRec; }},
    {CM_LIST_BEAM_MINIMUM, []() -> CQvRecord* { return new CMinArBjeKBRec; }},
};

constexpr BeamSectionKind kKind{IDS_QB_ARBITRARY_SECTION, BeamFormat::kArbitrarySection, "CBVilkAlfaView",
                                "CBVBjeTGB1GrafFrame", QB_LOWER_FLAGS, 59, kValues, kMinimums, -1};

} // namespace

void CBVBjeTGKBRec::WriteClipboard(CArchive& ar)
{
    BeamSectionRec::WriteClipboard(ar);
    CBTGPunkterKBInfo points;
    points.BindSection(this);
    points.CopyRows(ar);
    points.SetSource(nullptr);
}

void CBVBjeTGKBRec::ReadClipboard(CArchive& ar)
{
    BeamSectionRec::ReadClipboard(ar);
    CBTGPunkterKBInfo points;
    points.BindSection(this);
    try {
        points.PasteRows(ar);
    } catch (...) {
        points.SetSource(nullptr);
        throw;
    }
    points.SetSource(nullptr);
}

const BeamSectionKind& CBVBjeTGKBRec::SectionKind() const
{
    return kKind;
}

void CBVBjeTGKBRec::PrintCorners(CVrkPrintFile& file)
{
    CBTGPunkterKBInfo corners;
    corners.BindSection(this);
    const int table = file.AddTable(&corners, 0, 0, IDS_QB_CORNER, 0, 0, TABLE_ROW_NUMBERS | TABLE_NO_EXPLANATIONS);
    file.AddTableColumn(table, 0, IDS_QB_CORNER_Z, IDS_QB_CORNER_Z_HEADING, 0, 0, 0, 0, 0);
    file.AddTableColumn(table, 1, IDS_QB_CORNER_Y, IDS_QB_CORNER_Y_HEADING, 0, 0, 0, 0, 0);
    file.WriteTables();
    corners.SetSource(nullptr);
}
