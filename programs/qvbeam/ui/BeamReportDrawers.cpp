/*
 * Holds the report's one set of drawers in a local static, empty until the setter replaces it
 * whole.
 */
#include "programs/qvbeam/ui/BeamReportDrawers.h"

namespace {

BeamReportDrawers& Drawers()
{
    static BeamReportDrawers drawers;
    return drawers;
}

} // namespace

void SetBeamReportDrawers(const BeamReportDrawers& drawers)
{
    Drawers() = drawers;
}

const BeamReportDrawers& GetBeamReportDrawers()
{
    return Drawers();
}
