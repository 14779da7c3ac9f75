/*
 * Describes the fields of a point load and guards its position. A change goes to the base record
 * first; a validated position is then measured against the span of the parent run. StandsOnBeam
 * holds that rule for typing here and for the run's check before a calculation, which is needed
 * because the span can shrink after a load was placed.
 */
#include "programs/qvdemo/CDemoLoad.h"

#include "programs/qvdemo/CDemoRun.h"
#include "programs/qvdemo/DemoResources.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/ui/CVrkListNode.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"

#include <cmath>

IMPLEMENT_SERIAL(CDemoLoad, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CDemoLoad)

void CDemoLoad::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineStringField(dx, m_name, DL_NAME, {.flags = QV_FIELD_HAS_DEFAULT, .initial = "P"});
    DefineFloatField(dx, m_value, DL_VALUE, {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, .format = "%.1f",
                                             .lower = -100000.0f, .upper = 100000.0f});
    // The upper limit equals the longest span a beam may have; OnChanged narrows it to the actual
    // span.
    DefineFloatField(dx, m_position, DL_POSITION, {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, .format = "%.0f",
                                                   .lower = 0.0f, .upper = 100000.0f});
}

bool CDemoLoad::StandsOnBeam(float position, float span)
{
    // Both supports count as on the beam: for a span of 6000, 0 and 6000 pass and 6000.5 fails.
    return std::isfinite(position) && position >= 0.0f && position <= span;
}

bool CDemoLoad::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (!CQvRecord::OnChanged(value, flags, sender, fieldId))
        return false;
    const CQvRecord* run = GetParentRecord();
    // Changes of other fields, changes without validation and loads without a parent stand as the
    // base class accepted them.
    if (!(flags & QV_CHANGE_VALIDATE) || fieldId != DL_POSITION || !value || !run)
        return true;
    const float span = run->GetFloat(DEMO_SPAN);
    if (StandsOnBeam(*static_cast<const float*>(value), span))
        return true;
    CString text;
    text.Format(LoadStringText(IDS_DEMO_POSITION_OFF_BEAM).c_str(), CDemoRun::FormatLength(span).c_str());
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

CObject* CDemoLoad::CreateTreeNode(CQvChangeView*)
{
    return new CVrkListItemNode;
}
