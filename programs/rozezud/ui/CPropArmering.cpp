/*
 * Adds to the shared reinforcement page what is particular to a frame corner: which results are
 * cleared, and a steel strength that depends on the bar diameter.
 */
#include "programs/rozezud/ui/CPropArmering.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/ui/RozezudIds.h"

IMPLEMENT_DYNCREATE(CPropArmering, CReinforcementPage)

namespace {

// The design strength of BBK 94's Ks60S bars follows their diameter.
constexpr int kKs60sThinBars = 16;
constexpr double kKs60sThinStrength = 620;
constexpr double kKs60sThickStrength = 590;

} // namespace

CPropArmering::CPropArmering() : CReinforcementPage(IDD_FRAME_REINFORCEMENT) {}

void CPropArmering::ResetResults()
{
    if (m_pDiskDoc)
        m_pDiskDoc->GetRammeRes()->Reset();
}

void CPropArmering::OnPrimaryDiameter(int diameter)
{
    // Taken by reference, so the new strength lands in the material itself: diameter 16 gives 620,
    // 20 gives 590.
    CRmat& steel = m_pDiskDoc->GetMaterial().GetRmat();
    if (m_pDiskDoc->m_bBBK94 && steel.Name == "Ks60S")
        steel.fsy = diameter <= kKs60sThinBars ? kKs60sThinStrength : kKs60sThickStrength;
}
