/*
 * Shows section corners through the figure's own layout, m_points, which the two bind methods fill
 * before they rebuild the marks. A layout without a source is refused, so an unbound figure takes
 * its layout at a later bind.
 */
#include "programs/qvbeam/ui/CCoorFigureEx.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordDocument.h"

IMPLEMENT_DYNAMIC(CCoorFigureEx, CCoorFigure)

namespace {

// The colour slots of the marks, the outline and the numbers.
constexpr int kPointSlot = 6;
constexpr int kLineSlot = 8;
constexpr int kTextSlot = 7;
constexpr int kZColumn = 0;
constexpr int kYColumn = 1;

} // namespace

CCoorFigureEx::CCoorFigureEx() : CCoorFigure(kPointSlot, kLineSlot, kTextSlot, kZColumn, kYColumn) {}

CCoorFigureEx::~CCoorFigureEx()
{
    // m_points is destroyed before the base class, so the figure must drop it here. The base's
    // SetSpreadInfo is called directly because the override ignores null.
    if (GetSpreadInfo() != &m_points)
        return;
    DeleteParts();
    for (const int column : {kZColumn, kYColumn})
        m_points.SetColumnDestination(column, nullptr);
    m_points.ReleaseRowHandler();
    CQvFigure::SetSpreadInfo(nullptr);
}

void CCoorFigureEx::BindToDocument(CQvRecordDocument* document)
{
    CQvRecord* root = document ? document->GetRootRecord() : nullptr;
    m_points.BindIndex(root, 0);
    SetSpreadInfo(&m_points);
    CreateObjects();
}

void CCoorFigureEx::SetSpreadInfo(CQvSpreadInfo* layout)
{
    if (layout && layout->GetSource())
        CCoorFigure::SetSpreadInfo(layout);
}

void CCoorFigureEx::BindToSection(CQvRecord* section)
{
    const bool hadList = m_points.GetSource() != nullptr;
    m_points.BindSection(section);
    if (!GetSpreadInfo()) {
        SetSpreadInfo(&m_points);
    } else if (!hadList && m_points.GetSource()) {
        // The figure already had this layout, but without corners, so its columns are registered
        // now.
        m_points.RegisterColumn(kZColumn);
        m_points.RegisterColumn(kYColumn);
    }
    CreateObjects();
}
