/*
 * Sets up the shared section view for slabs with a dialog, a help id and a table giving each
 * control its number.
 */
#include "programs/qvbeam/ui/CBDekkAlfaView.h"

IMPLEMENT_DYNCREATE(CBDekkAlfaView, CBasGeomView)

namespace {

const BeamSectionControl kSlabControls[] = {
    {IDC_QB_SECTION_NAME, 0},
    {IDC_QB_SLAB_THICKNESS, 9},
    {IDC_QB_NOTIONAL_SIZE, 10},
    {IDC_QB_SECTION_STANDARD, 8},
};

} // namespace

CBDekkAlfaView::CBDekkAlfaView() : BeamSectionView(IDD_QB_SLAB_SECTION, HID_QB_SLAB_SECTION, kSlabControls) {}
