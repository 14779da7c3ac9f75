/*
 * Pairs each control of the T-beam form with a field number in one table, and hands that table to
 * the shared form base with the dialog and help ids.
 */
#include "programs/qvbeam/ui/CBTBjeAlfaView.h"

IMPLEMENT_DYNCREATE(CBTBjeAlfaView, CBasGeomView)

namespace {

const BeamSectionControl kTBeamControls[] = {
    {IDC_QB_SECTION_NAME, 0}, {IDC_QB_BEAM_HEIGHT, 10},  {IDC_QB_FLANGE_THICKNESS, 11}, {IDC_QB_BEAM_WIDTH, 9},
    {IDC_QB_FLANGE_LEFT, 12}, {IDC_QB_FLANGE_RIGHT, 13}, {IDC_QB_NOTIONAL_SIZE, 14},    {IDC_QB_SECTION_STANDARD, 8},
};

} // namespace

CBTBjeAlfaView::CBTBjeAlfaView() : CBTBjeAlfaView("") {}

// A null text is stored as an empty string.
CBTBjeAlfaView::CBTBjeAlfaView(LPCTSTR text)
    : BeamSectionView(IDD_QB_TSECTION, HID_QB_TSECTION, kTBeamControls), m_text(text ? text : "")
{
}
