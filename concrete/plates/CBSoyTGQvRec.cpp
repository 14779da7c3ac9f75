#include "concrete/plates/CBSoyTGQvRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/CMinArmSoyleRec.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/QvProgram.h"
#include "statics/model/StaticsFileVersions.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBSoyTGQvRec, CBetTGQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The last data version whose files hold no minimum of the column geometry.
constexpr int kVersionWithoutMinimum = 612;
// The format flag of those files.
constexpr int kFileWithoutMinimum = 0x10;
// The colours of the figure.
constexpr int kOutlineColour = 6;
constexpr int kDimensionColour = 2;

} // namespace

void CBSoyTGQvRec::Initialize()
{
    CBetTGQvRec::Initialize();
    MakeConcreteList(*this, CP_LIST_COLUMN_MINIMUM);
}

CQvRecordList** CBSoyTGQvRec::GetChildList(int typeId)
{
    return typeId == CP_LIST_COLUMN_MINIMUM ? &m_columnMinimum : CBetTGQvRec::GetChildList(typeId);
}

int CBSoyTGQvRec::GetChildListType(CQvRecordList* list) const
{
    if (list && list == m_columnMinimum)
        return CP_LIST_COLUMN_MINIMUM;
    return CBetTGQvRec::GetChildListType(list);
}

CQvRecord* CBSoyTGQvRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (GetChildListType(list) == CP_LIST_COLUMN_MINIMUM)
        return CreateColumnMinimum();
    return CBetTGQvRec::CreateChild(list, kind, fieldId);
}

CMinArmSoyleRec* CBSoyTGQvRec::CreateColumnMinimum()
{
    return new CMinArmSoyleRec;
}

void CBSoyTGQvRec::ResetState(bool loading)
{
    FillConcreteList(m_columnMinimum, 1);
    CBetTGQvRec::ResetState(loading);
}

int CBSoyTGQvRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithoutMinimum, kFileWithoutMinimum, flags,
                                [this](int& f) { return CBetTGQvRec::GetFileFormatFlags(f); });
}

bool CBSoyTGQvRec::IsMemberInFile(CObject* member) const
{
    if (member && member == m_columnMinimum && GetFileDataVersion() <= kVersionWithoutMinimum)
        return false;
    return CBetTGQvRec::IsMemberInFile(member);
}

CMinArmSoyleRec* CBSoyTGQvRec::GetColumnMinimum() const
{
    return dynamic_cast<CMinArmSoyleRec*>(FirstOf(m_columnMinimum));
}

int CBSoyTGQvRec::ComputeMinimumReinforcement(int)
{
    CMinArmSoyleRec* minimum = GetColumnMinimum();
    CBMatQvRec* material = GetFirstMaterial();
    if (!minimum || !material)
        return 0;
    minimum->Compute(*this, *material);
    m_bMinimumComputed = true;
    return 1;
}

CQvRecord* CBSoyTGQvRec::GetMinimumRecord()
{
    return m_bMinimumComputed ? GetColumnMinimum() : nullptr;
}

// Figures.

void CBSoyTGQvRec::BeginColumnFrame(CQvDrawing& drawing, double width, double height, bool dimensions,
                                    bool labelsRight)
{
    // The drawing's window starts at (-m, -below) and is as wide and as
    // high as the extent with its margins on both sides.
    const double m = 0.1 * std::max(width, height);
    const double below = dimensions ? 3.0 * m : m;
    // The section with its bars has their labels beside it, as a beam's
    // has: two and a half tenths on that side.
    const double labels = dimensions ? m : 2.5 * m;
    const double right = labelsRight ? labels : m;
    const double above = labelsRight ? m : labels;
    BeginFrame(drawing, 500, 40, m, below, width + m + right, height + below + above);
}

void CBSoyTGQvRec::PushOutlinePen(CQvDrawing& drawing)
{
    drawing.PushPenStyle(PS_SOLID, 0, QvDrawingColor(kOutlineColour), TRUE);
}

void CBSoyTGQvRec::PushDimensionPen(CQvDrawing& drawing)
{
    drawing.PushPenStyle(PS_SOLID, 0, QvDrawingColor(kDimensionColour), TRUE);
    drawing.PushTextColor(QvDrawingColor(kDimensionColour), TRUE);
}

void CBSoyTGQvRec::PopDimensionPen(CQvDrawing& drawing)
{
    drawing.PopTextColor();
    drawing.PopPen();
}
