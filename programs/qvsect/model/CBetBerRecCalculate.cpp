// The calculation of a section document: the material checked, the strips
// of the geometry anew, the covers of bars given for a check against the
// minimum, then the steps chosen in their order through the
// passes of the cross-section: the minimum, the design (in two passes, the
// given bars into the design lists and back), the capacity (in two
// passes), torsion, cracks, the check of the minimum requirements, the N-M
// diagram and the column stiffnesses.
#include "programs/qvsect/model/CBetBerRec.h"

#include "concrete/members/CBDekBjeTverr.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/plates/CBSoyleTverr.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "platform/base/StringTable.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/model/SectTypes.h"
#include "statics/model/CStavQvElem.h"

namespace {

// Which set of bar lists a pass works on.
constexpr int kDesignLists = 1;
constexpr int kGivenLists = 4;
// The flags a failure is reported to the program with.
constexpr UINT kReportFlags = 16;
// The reinforcement mode "Kontrollere": the bars given are checked.
constexpr int kCheckGivenBars = 1;
// Every check section of a list.
constexpr int kAllSections = 0;
constexpr int kAllCrackSections = 1;

// The passes of the cross-section, whichever kind it is.
class SectionPasses {
public:
    SectionPasses(CZavudaTverr& section, int kind)
        : m_section(section), m_kind(kind), m_column(dynamic_cast<CBSoyleTverr*>(&section)),
          m_slabBeam(dynamic_cast<CBDekBjeTverr*>(&section))
    {
    }

    // The lists of the set chosen and checked.
    bool Select(int lists) { return m_section.SelectBarLists(lists); }

    // The minimum for the faces the section forces put in tension.
    bool ComputeMinimum()
    {
        int faces = 0;
        if (m_column)
            faces = m_column->FindTensionFaces();
        else if (m_slabBeam)
            faces = m_slabBeam->MomentSignCase();
        return m_section.ComputeMinReinforcement(faces);
    }

    // A design pass: the given bars into the design lists, the pass, the
    // designed bars back into the given lists.
    bool Design(bool first)
    {
        CopyGivenToDesign();
        if (!Select(kDesignLists))
            return false;
        const bool designed = first ? m_section.DesignUltimate(nullptr, kAllSections) != 0 : SecondDesign();
        if (designed)
            CopyDesignToGiven();
        return designed;
    }

    bool Capacity(bool first)
    {
        if (!Select(kGivenLists))
            return false;
        return first ? m_section.CheckCapacity(nullptr, kAllSections) != 0 : SecondCapacity();
    }

    bool Torsion()
    {
        return Select(kGivenLists) && m_section.CheckTorsion(nullptr, kAllSections) != 0;
    }

    bool Cracks()
    {
        return Select(kGivenLists) && m_section.CheckCracks(nullptr, kAllCrackSections) != 0;
    }

    bool InteractionDiagram()
    {
        return m_column && Select(kGivenLists) && m_column->ComputeInteractionDiagram() != 0;
    }

    bool Stiffnesses() { return m_column && Select(kGivenLists) && m_column->ComputeStiffnesses() != 0; }

    bool HasTorsion() const { return IsBeamKind(m_kind); }
    bool HasColumnTables() const { return IsColumnKind(m_kind); }

private:
    void CopyGivenToDesign()
    {
        if (m_column)
            m_column->CopySetTwoToOne();
        else if (m_slabBeam)
            m_slabBeam->CopySecondPairToFirst();
    }
    void CopyDesignToGiven()
    {
        if (m_column)
            m_column->CopySetOneToTwo();
        else if (m_slabBeam)
            m_slabBeam->CopyFirstPairToSecond();
    }
    // The second passes: the shear of column and wall sections; slabs and
    // beams do all their work in the first.
    bool SecondDesign() { return !m_column || m_column->DesignStirrups(nullptr, kAllSections) != 0; }
    bool SecondCapacity() { return !m_column || m_column->CheckStirrups(nullptr, kAllSections) != 0; }

    CZavudaTverr& m_section;
    int m_kind;
    CBSoyleTverr* m_column;
    CBDekBjeTverr* m_slabBeam;
};

// A check of the bars the user gave warns of every cover below the
// minimum, whether or not the run checks the other minimum requirements.
void WarnOfCoversBelowMinimum(CZavudaa1QvRec& run, CCalcMessages& messages)
{
    const std::vector<SectShortfall> covers = run.FindCoversBelowMinimum();
    if (covers.empty())
        return;
    CString text = LoadStringText(IDS_QS_COVERS_BELOW_MINIMUM);
    for (const SectShortfall& cover : covers) {
        CString rule = LoadStringText(cover.id);
        rule.TrimRight('.');
        CString line;
        line.Format(LoadStringText(IDS_QS_COVER_AT_LEAST), static_cast<LPCTSTR>(rule), cover.value);
        text += "\n" + line;
    }
    messages.Add(text, MB_OK | MB_ICONWARNING);
}

} // namespace

int CBetBerRec::Calculate(CCalcMessages& messages)
{
    CZavudaa1QvRec* run = CZavudaa1QvRec::Of(this);
    if (!run || !run->CheckMaterials(messages))
        return 0;
    if (CBetTGQvRec* geometry = run->GetGeometry())
        geometry->ComputeStripTable();
    CZavudaTverr* section = run->GetCrossSection();
    if (!section)
        return 0;
    // The section's own check of its sizes speaks first, then the check of
    // every number the calculation reads; a refused run changes nothing.
    if (const UINT sizes = section->CheckSizes()) {
        section->ReportReinforcement(sizes, kReportFlags);
        return 0;
    }
    if (!run->CheckCalcInput())
        return 0;
    if (m_mode == kCheckGivenBars)
        WarnOfCoversBelowMinimum(*run, messages);
    PutBool(m_mode == 0 ? 1 : 0, BB_REQUIRED);
    if (CQvRecordDocument* document = GetDocument())
        document->ForgetShownWarnings();
    SectionPasses passes(*section, run->GetKind());

    int result = 0;
    if (m_steps[BB_MINIMUM]) {
        if (!passes.Select(kDesignLists) || !passes.ComputeMinimum())
            return 0;
        result = QS_CALC_MINIMUM;
    }
    if (m_steps[BB_REQUIRED] && !passes.Design(true))
        return result;
    if (m_steps[BB_CAPACITY] && !passes.Capacity(true))
        return result;
    if (m_steps[BB_REQUIRED]) {
        if (!passes.Design(false))
            return result;
        result |= QS_CALC_REQUIRED;
    }
    if (m_steps[BB_CAPACITY]) {
        if (!passes.Capacity(false))
            return result;
        result |= QS_CALC_CAPACITY;
    }
    if (m_steps[BB_TORSION] && passes.HasTorsion()) {
        if (!passes.Torsion())
            return result;
        result |= QS_CALC_TORSION;
    }
    if (m_steps[BB_CRACK]) {
        if (!passes.Cracks())
            return result;
        result |= QS_CALC_CRACK;
    }
    if (m_steps[BB_MINIMUM] && (m_steps[BB_CAPACITY] || m_steps[BB_CRACK]))
        run->CheckUnmetMinimum();
    if (m_steps[BB_NM] && passes.HasColumnTables()) {
        if (!passes.InteractionDiagram())
            return result;
        result |= QS_CALC_NM;
    }
    if (m_steps[BB_STIFFNESS] && passes.HasColumnTables()) {
        if (!passes.Stiffnesses())
            return result;
        result |= QS_CALC_STIFFNESS;
    }
    return result;
}

void CZavudaa1QvRec::GetCalcInput(CQvCalcInput& input) const
{
    input.AddRecord(GetOptions());
    input.AddList(m_materials);
    input.AddRecord(GetGeneralReinforcement());
    input.AddRecord(GetGeometry());
    if (const auto* polygon = dynamic_cast<const CBVBjeTGQvRec*>(GetGeometry()))
        input.AddList(polygon->GetPoints());
    input.AddRecord(GetMember());
    for (const int face : {0, 1})
        input.AddList(GetMainReinforcementList(face));
    input.AddList(GetFlangeReinforcementList());
    input.AddList(GetStirrupList());
    input.AddList(GetCapacityList());
    input.AddList(GetCrackList());
}

int CZavudaa1QvRec::RunCalculation(CCalcMessages& messages)
{
    CQvRecordDocument* document = GetDocument();
    if (CQvUndoList* undo = document ? document->GetUndoList() : nullptr)
        undo->Clear();
    CBetBerRec* options = GetOptions();
    const int bits = options ? options->Calculate(messages) : 0;
    if (document)
        document->AddCalcState(bits);
    return bits;
}
