/*
 * Supplies what concrete sections have in common: the minimum-reinforcement list, access to
 * material and geometry, and neutral answers for the design steps that a derived kind overrides.
 * The list is made in Initialize, filled in ResetState and checked in OnChildListChanged, where a
 * record of the wrong class is exchanged. Material is reached through the parent bar, so a section
 * without a parent has none, and the lookups then return null. Failures are reported with the bar
 * lists' areas and covers, through the run services when there are any.
 */
#include "concrete/members/CZavudaTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteRunServices.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/members/ReinforcementDrawing.h"
#include "framework/model/CQvDeletedRecords.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvProgram.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsFileVersions.h"

#include <cmath>

IMPLEMENT_SERIAL(CZavudaTverr, CQvTverrElem, 510 | VERSIONABLE_SCHEMA)

std::vector<int> CZavudaTverr::GetOwnListTypes() const
{
    return {CM_LIST_SECTION_MINIMUM};
}

void CZavudaTverr::Initialize()
{
    CQvTverrElem::Initialize();
    // The type list is virtual and is read here and not in the constructor, where a call would not
    // reach a derived class's version.
    for (const int typeId : GetOwnListTypes())
        MakeConcreteList(*this, typeId);
}

CQvRecordList** CZavudaTverr::GetChildList(int typeId)
{
    return typeId == CM_LIST_SECTION_MINIMUM ? &m_minimum : CQvTverrElem::GetChildList(typeId);
}

int CZavudaTverr::GetChildListType(CQvRecordList* list) const
{
    if (!list)
        return 0;
    for (const int typeId : GetOwnListTypes()) {
        // The slot is dereferenced without a test, so GetChildList must return one for each type
        // that GetOwnListTypes names; a derived kind has to extend both together. The cast is
        // needed because GetChildList is not const.
        if (*const_cast<CZavudaTverr*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CQvTverrElem::GetChildListType(list);
}

CQvRecord* CZavudaTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The base class is asked first, and its record wins. CreateMinimumRecord is virtual, so a
    // kind changes the class of its record there without touching this method.
    if (CQvRecord* record = CQvTverrElem::CreateChild(list, kind, fieldId))
        return record;
    return GetChildListType(list) == CM_LIST_SECTION_MINIMUM ? CreateMinimumRecord() : nullptr;
}

CBTMinArmQvRec* CZavudaTverr::CreateMinimumRecord()
{
    return new CBTMinArmQvRec;
}

void CZavudaTverr::ResetState(bool loading)
{
    CQvTverrElem::ResetState(loading);
    FillConcreteList(m_minimum, 1);
}

namespace {

// The last data version whose files hold the sections in their older form.
constexpr int kLastOldSectionVersion = 612;

} // namespace

int CZavudaTverr::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kLastOldSectionVersion, QV_FILE_LIST_HOOK, flags,
                                [this](int& f) { return CQvTverrElem::GetFileFormatFlags(f); });
}

void CZavudaTverr::OnChildListChanged(CQvRecordList* list)
{
    CQvTverrElem::OnChildListChanged(list);
    if (!list || list != m_minimum)
        return;
    CQvRecord* old = list->GetAt(0);
    if (!old)
        return;
    // The list's own factory, which a program may give its own records.
    CQvRecord* replacement = list->CreateRecord(-1, -1);
    if (!replacement)
        return;
    // The new record is made first just to learn the class the list wants. The comparison is
    // exact, so a derived class counts as different. On a match the new record is deleted here,
    // since the list never took it over.
    if (replacement->GetRuntimeClass() == old->GetRuntimeClass()) {
        delete replacement;
        return;
    }
    CQvRecordDocument* document = GetDocument();
    // Lasts to the end of the function and so covers both the replacement and the copying of
    // values; without a document it gets null.
    CQvUndoSuspend suspend(document ? document->GetUndoList() : nullptr);
    list->ReplaceRecord(old, replacement, -1, -1, -1);
    // Reads from the old record after it has left the list, so that record must stay alive until
    // this is done and is handed over last.
    replacement->CopyFieldsFrom(old, -1, false);
    CQvDeletedRecords::Instance().Add(old);
}

CBMatQvRec* CZavudaTverr::GetMaterial() const
{
    const CStavQvElem* bar = GetParent();
    // The outer test guards the call on the bar; an empty pointer or a record of another class
    // gives null through the cast.
    return bar ? dynamic_cast<CBMatQvRec*>(bar->GetRecordPtr(SB_MATERIAL)) : nullptr;
}

CBetTGQvRec* CZavudaTverr::GetGeometry() const
{
    return dynamic_cast<CBetTGQvRec*>(GetRecordPtr(TV_GEOMETRY));
}

CBTMinArmQvRec* CZavudaTverr::GetMinReinforcement() const
{
    return m_minimum ? dynamic_cast<CBTMinArmQvRec*>(m_minimum->GetAt(0)) : nullptr;
}

CKGenArmQvRec* CZavudaTverr::GetReinforcementData() const
{
    const CBMatQvRec* material = GetMaterial();
    return material ? material->GetGeneralReinforcement() : nullptr;
}

// The design and the checks that concrete sections without reinforcement
// pass as they are.

int CZavudaTverr::DesignUltimate(CQvRecord*, int)
{
    return 1;
}

int CZavudaTverr::CheckCapacity(CQvRecord*, int)
{
    return 1;
}

int CZavudaTverr::CheckCracks(CQvRecord*, int)
{
    return 1;
}

bool CZavudaTverr::SelectBarLists(int)
{
    // The kind is ignored because this base has one state of its lists; a derived kind with
    // separate design and check lists must switch them itself.
    return SortBarLists();
}

bool CZavudaTverr::ComputeMinReinforcement(int faceCase)
{
    // An empty list is no failure: nothing is computed and the answer is still true.
    if (CBTMinArmQvRec* minimum = GetMinReinforcement())
        minimum->Compute(GetGeometry(), GetMaterial(), 0, faceCase);
    return true;
}

int CZavudaTverr::PrepareReinforcement(int, bool, bool)
{
    return 1;
}

CBTArmStrekk* CZavudaTverr::GetBarList(bool) const
{
    return nullptr;
}

int CZavudaTverr::DesignStirrups(double, double)
{
    return 0;
}

double CZavudaTverr::StirrupCover(bool)
{
    return 0.0;
}

bool CZavudaTverr::IsCapacitySufficient(double capacity, double design)
{
    // Also keeps the division below away from zero.
    if (std::fabs(capacity) < 1.0)
        return false;
    const double ratio = design / capacity;
    // Opposite signs give a negative ratio and fail, while two negative moments pass like two
    // positive ones. With a capacity of 100, a design of 100.05 passes (1.0005) and 100.2 fails
    // (1.002).
    return ratio >= 0.0 && ratio <= 1.001;
}

double CZavudaTverr::UtilizationRatio(double a, double b, int decimals)
{
    const double ratio = a / b;
    // Written as a negation so that a NaN, as from 0 / 0, is returned here too.
    if (!(ratio > 1.0))
        return ratio;
    const double scale = std::pow(10.0, decimals);
    const double ra = std::round(a * scale) / scale;
    const double rb = std::round(b * scale) / scale;
    // With one decimal, 100.04 / 100 rounds to 100.0 / 100.0 and gives 1.0, while 100.06 / 100
    // rounds to 100.1 / 100.0 and keeps its exact 1.0006. The small deduction absorbs
    // floating-point noise in the quotient. A divisor that rounds to zero skips this and returns
    // the plain ratio.
    if (rb != 0.0) {
        const double rounded = ra / rb - 0.00001;
        if (!(rounded > 1.0))
            return ra / rb;
    }
    return ratio;
}

int CZavudaTverr::BarNumber() const
{
    const CStavQvElem* bar = GetParent();
    return bar ? bar->GetIndexInList() + 1 : 0;
}

UINT CZavudaTverr::CheckSizes() const
{
    CBetTGQvRec* geometry = GetGeometry();
    return geometry && geometry->HasValidSizes() ? 0 : IDS_CM_MISSING_GEOMETRY;
}

void CZavudaTverr::ReportReinforcement(UINT status, UINT flags)
{
    double values[4] = {};
    // Fills the array as bottom area, bottom cover, top area, top cover; a face without a list
    // keeps its zeros.
    for (int face = 0; face < 2; ++face) {
        if (CBTArmStrekk* list = GetBarList(face == 0)) {
            values[2 * face] = list->AnchoredAreaSum();
            values[2 * face + 1] = list->SmallestCover();
        }
    }
    if (IConcreteRunServices* services = ConcreteRunServicesOf(this)) {
        services->ShowCalcError(status, flags, 4, values, BarNumber(), GetPosition());
        return;
    }
    // Without run services the user gets just the text of the status; the values and flags are
    // dropped.
    TellUser(LoadStringText(status), MB_OK | MB_ICONERROR);
}

void CZavudaTverr::DrawSection(CQvDrawing& drawing, int mode)
{
    CBetTGQvRec* geometry = GetGeometry();
    if (!geometry)
        return;
    // Drawn before the reinforcement, so that the bars lie on top of the outline.
    geometry->DrawFigure(drawing, true);
    if (mode != 1)
        return;
    const COLORREF colour = QvDrawingColor(CM_COLOR_REINFORCEMENT);
    drawing.PushPenStyle(PS_SOLID, 0, colour, TRUE);
    drawing.PushBrush(colour, TRUE);
    drawing.PushTextColor(QvDrawingColor(CM_COLOR_REINFORCEMENT_TEXT), TRUE);
    DrawReinforcement(drawing);
    // The pops mirror the pushes in reverse order and must stay balanced, or the reinforcement
    // colours would carry over into later drawing.
    drawing.PopTextColor();
    drawing.PopBrush();
    drawing.PopPen();
}
