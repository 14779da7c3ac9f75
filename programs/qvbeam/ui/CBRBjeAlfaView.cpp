/*
 * Sets up the shared section view for rectangular beams; in its control table the height has
 * number 10 and the width 9.
 */
#include "programs/qvbeam/ui/CBRBjeAlfaView.h"

IMPLEMENT_DYNCREATE(CBRBjeAlfaView, CBasGeomView)

namespace {

const BeamSectionControl kRectangleControls[] = {
    {IDC_QB_SECTION_NAME, 0},   {IDC_QB_BEAM_HEIGHT, 10},     {IDC_QB_BEAM_WIDTH, 9},
    {IDC_QB_NOTIONAL_SIZE, 11}, {IDC_QB_SECTION_STANDARD, 8},
};

} // namespace

CBRBjeAlfaView::CBRBjeAlfaView()
    : BeamSectionView(IDD_QB_RECTANGLE_SECTION, HID_QB_RECTANGLE_SECTION, kRectangleControls)
{
}
