// The graphic window of the capacity summary: the utilisations of all
// sections along the beam, one diagram each for the moment with tension in
// the bottom and in the top face and for the shear (once the ultimate
// check ran and the model has ultimate combinations) and for the cracks
// (once the crack check ran and the model has serviceability
// combinations). A calculation and a change of those two state bits build
// the diagrams again; the values at a section show in the section dialog
// with its utilisations.
#pragma once

#include "statics/ui/StaticsGraphicWindows.h"

class CSammenKBSnittGrafView : public CTKombKBSnittGrafView {
    DECLARE_DYNCREATE(CSammenKBSnittGrafView)
public:
    CSammenKBSnittGrafView() = default;

    void OnInitialUpdate() override;
    // The diagrams of the document's model and calculation state.
    void BuildFigures() override;
    // The section dialog with the utilisations; the envelope of the
    // serviceability combinations when the model has no ultimate one.
    CMinMaxDialog* CreateSectionDialog(CQvRecord* station, int spanIndex) override;
    // How often the diagrams were built.
    int GetBuildCount() const { return m_builds; }

protected:
    // The calculation state changed (the new bits): the diagrams are built
    // again when the ultimate or the crack check bit changed.
    LRESULT OnCalcStateChanged(WPARAM wParam, LPARAM lParam);

private:
    int m_ultimateBit = -1; // -1: none remembered
    int m_crackBit = -1;
    int m_builds = 0;

    DECLARE_MESSAGE_MAP()
};

// The frame of the summary's graphic window.
class CSammenKBSnittGrafFrame : public CTKombKBSnittGrafFrame {
    DECLARE_DYNCREATE(CSammenKBSnittGrafFrame)
public:
    CSammenKBSnittGrafFrame() = default;
    CRuntimeClass* GetViewClass() const override { return RUNTIME_CLASS(CSammenKBSnittGrafView); }
};
