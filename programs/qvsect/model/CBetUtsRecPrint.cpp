// The report of a section document: the parts that the print contents
// switch on, in a fixed order, each announced in the status bar: the
// material, the geometry with its drawing, the reinforcement with the
// drawing of the section, the minimum reinforcement, the capacity, torsion
// and crack tables, the unmet minimum requirements, and for columns the
// N-M diagram with its drawing and the stiffnesses.
#include "programs/qvsect/model/CBetUtsRec.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CVrkPrintFile.h"
#include "programs/qvsect/model/CBMatB1Rec.h"
#include "programs/qvsect/model/CBNMB1ResultList.h"
#include "programs/qvsect/model/CBTArmBB1List.h"
#include "programs/qvsect/model/CBTArmSB1Info.h"
#include "programs/qvsect/model/CBTArmSB1List.h"
#include "programs/qvsect/model/CMinMangelB1Liste.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectCheckLists.h"
#include "programs/qvsect/model/SectGeometryLayer.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectMinimumRecords.h"
#include "programs/qvsect/model/SectStatus.h"
#include "programs/qvsect/model/SectStrings.h"

#include <vector>

namespace {

// The figures of the report: the geometry alone, the section with its bars.
constexpr int kGeometryView = 0;
constexpr int kReinforcementView = 1;
constexpr int kHeadingLevel = 0; // the report's one numbered heading

// The lists of groups the report prints for the kind, in order.
std::vector<int> GroupListsOf(int kind)
{
    // A round column holds its bars in one ring list, so none of the face lists below apply to it.
    if (kind == SK_ROUND_COLUMN)
        return {CP_LIST_GIVEN_BARS};
    std::vector<int> lists = {CM_LIST_GIVEN_BOTTOM};
    // The single wall has one layer and keeps it in the bottom list. A T-beam ends up with bottom,
    // top and flange, in that order; a slab with bottom and top.
    if (kind != SK_SINGLE_WALL)
        lists.push_back(CM_LIST_GIVEN_TOP);
    if (kind == SK_T_BEAM)
        lists.push_back(CM_LIST_GIVEN_FLANGE);
    return lists;
}

// The report of one model.
class SectReport {
public:
    // Holds references only, so the print contents, the run record and the file must outlive the
    // report. The kind is read once here and steers every later choice.
    SectReport(const CBetUtsRec& contents, CZavudaa1QvRec& run, CVrkPrintFile& file)
        : m_contents(contents), m_run(run), m_file(file), m_kind(run.GetKind())
    {
    }

    void Write()
    {
        Material();
        Geometry();
        Reinforcement();
        Results();
    }

private:
    bool On(int field) const { return m_contents.GetInt(field) != 0; }
    bool IsColumn() const { return IsColumnKind(m_kind); }

    void Material()
    {
        // One call prints both halves of the material, so the part is left out only when both
        // switches are off; otherwise each switch is handed on.
        if (!On(BU_MATERIAL_INPUT) && !On(BU_MATERIAL_CALCULATED))
            return;
        ShowSectStatus(IDS_QS_STATUS_MATERIAL);
        if (auto* material = dynamic_cast<CBMatB1Rec*>(m_run.GetMaterial()))
            material->Print(m_file, On(BU_MATERIAL_INPUT), On(BU_MATERIAL_CALCULATED));
    }

    void Geometry()
    {
        CBetTGQvRec* geometry = m_run.GetGeometry();
        if (!geometry || (!On(BU_GEOMETRY_TABLE) && !On(BU_GEOMETRY_DRAWING)))
            return;
        // The figure is opened before the table and closed after the drawing, so the table is
        // written while the figure is open. Opening and closing hang on the same switch, which
        // keeps them paired; with the table alone no figure is opened.
        if (On(BU_GEOMETRY_DRAWING))
            geometry->BeginFigure(m_file, kGeometryView);
        if (On(BU_GEOMETRY_TABLE)) {
            ShowSectStatus(IDS_QS_STATUS_GEOMETRY);
            // Printing the table is a separate interface of the geometry; a geometry class without
            // it writes no table, though the status text has been shown.
            if (auto* printable = dynamic_cast<ISectGeometryPrint*>(geometry))
                printable->PrintGeometry(m_file);
        }
        if (On(BU_GEOMETRY_DRAWING)) {
            ShowSectStatus(IDS_QS_STATUS_GEOMETRY_DRAWING);
            geometry->DrawFigure(m_file, false);
            m_file.EndFigure();
        }
    }

    // The tables of the groups, the drawing of the section beside the
    // stirrups; nothing of it without the tables.
    void Reinforcement()
    {
        if (!On(BU_REINFORCEMENT_TABLES))
            return;
        ShowSectStatus(IDS_QS_STATUS_REINFORCEMENT);
        m_file.WriteHeadingId(IDS_QS_REINFORCEMENT, kHeadingLevel);
        m_file.NewLines(1);
        // Each layout lives until its table has been written.
        const std::vector<int> lists = GroupListsOf(m_kind);
        // Sized once and not grown afterwards, so each reference handed to the print call keeps
        // pointing at its own layout.
        std::vector<CBTArmSB1Info> layouts(lists.size());
        for (std::size_t i = 0; i < lists.size(); ++i)
            CBTArmSB1List::PrintReinforcementGroups(lists[i], m_kind, m_file, layouts[i]);
        CZavudaTverr* section = m_run.GetCrossSection();
        CBetTGQvRec* geometry = m_run.GetGeometry();
        // Worked out once, because BeginFigure and EndFigure below must either both run or both be
        // skipped. The geometry opens the figure and the section draws into it, so both have to be
        // there.
        const bool drawing = On(BU_REINFORCEMENT_DRAWING) && section && geometry;
        if (drawing) {
            if (m_kind == SK_SLAB)
                m_file.NewLines(1);
            geometry->BeginFigure(m_file, kReinforcementView);
        }
        if (HasStirrups(m_kind))
            CBTArmBB1List::PrintStirrups(m_file);
        if (drawing) {
            section->DrawSection(m_file, kReinforcementView);
            m_file.EndFigure();
        }
    }

    void Results()
    {
        // The status text in these blocks comes before the data is looked up, so a part that is on
        // but has no data is announced and prints nothing.
        if (On(BU_MINIMUM)) {
            ShowSectStatus(IDS_QS_STATUS_MINIMUM);
            if (CBTMinArmQvRec* minimum = m_run.GetMinimumReinforcement())
                PrintMinimumTable(m_file, *minimum);
        }
        if (On(BU_CAPACITY)) {
            ShowSectStatus(IDS_QS_STATUS_CAPACITY);
            PrintList(m_run.GetCapacityList());
        }
        if (On(BU_TORSION)) {
            ShowSectStatus(IDS_QS_STATUS_TORSION);
            // Torsion has no list of its own here: its table is printed from the capacity list.
            // That list class is made for every kind that is neither column nor wall, so the beam
            // test is needed besides the cast.
            auto* capacity = dynamic_cast<CTKapBDB1SnittList*>(m_run.GetCapacityList());
            if (capacity && IsBeamKind(m_kind))
                capacity->PrintTorsion(m_file);
        }
        if (On(BU_CRACK)) {
            ShowSectStatus(IDS_QS_STATUS_CRACK);
            PrintList(m_run.GetCrackList());
        }
        if (On(BU_UNMET_MINIMUM))
            PrintList(m_run.GetUnmetMinimumList());
        if (On(BU_NM_TABLE)) {
            ShowSectStatus(IDS_QS_STATUS_NM);
            if (IsColumn())
                PrintList(m_run.GetNMList());
        }
        if (On(BU_NM_DRAWING)) {
            ShowSectStatus(IDS_QS_STATUS_NM_DRAWING);
            // The drawing is a method of the concrete result list, not of the common check list,
            // so this part casts for itself instead of going through PrintList.
            if (auto* points = dynamic_cast<CBNMB1ResultList*>(m_run.GetNMList()); points && IsColumn())
                points->DrawFigure(m_file);
        }
        if (On(BU_STIFFNESS)) {
            ShowSectStatus(IDS_QS_STATUS_STIFFNESS);
            if (IsColumn())
                PrintList(m_run.GetStiffnessList());
        }
    }

    // Accepts null: the cast then gives null and nothing is printed, so the getters' results can
    // be passed in unchecked.
    void PrintList(CQvRecordList* list)
    {
        if (auto* results = dynamic_cast<CSectCheckList*>(list))
            results->Print(m_file);
    }

    const CBetUtsRec& m_contents;
    CZavudaa1QvRec& m_run;
    CVrkPrintFile& m_file;
    int m_kind;
};

} // namespace

int CBetUtsRec::GetGroup(int fieldId)
{
    switch (fieldId) {
    case BU_MATERIAL_INPUT:
    case BU_GEOMETRY_DRAWING:
    case BU_REINFORCEMENT_DRAWING:
    case BU_CAPACITY:
    case BU_CRACK:
    case BU_NM_DRAWING:
    case BU_UNMET_MINIMUM:
        return 0;
    case BU_RESERVED:
        return -1;
    default:
        // Ids not named above land here: 2 (the geometry table) gives 1, while 15 or a negative id
        // gives -1.
        return fieldId >= 0 && fieldId < kFieldCount ? 1 : -1;
    }
}

std::unique_ptr<CVrkPrintFile> CBetUtsRec::WritePrintFile()
{
    // The caller owns the file and gets an object even on failure, so a non-null result does not
    // mean that a report was written.
    auto file = std::make_unique<CVrkPrintFile>();
    CZavudaa1QvRec* run = CZavudaa1QvRec::Of(this);
    file->SetRunRecord(run);
    // Without a run record the file is not even opened, since the test stops at its first half.
    if (!run || !file->Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE))
        return file;
    WriteParts(*file);
    return file;
}

void CBetUtsRec::WriteParts(CVrkPrintFile& file)
{
    // The report object lives for this one statement, so its references cannot outlast what they
    // refer to. Without a run record nothing is written.
    if (CZavudaa1QvRec* run = CZavudaa1QvRec::Of(this))
        SectReport(*this, *run, file).Write();
}
