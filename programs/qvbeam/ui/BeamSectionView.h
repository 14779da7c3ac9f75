// The form of a section of the beam design program, over its layout
// (Layout), its record class (Section) and its drawing in the help pane
// (Drawing): shown before the tree told the view its section, the first
// section of the kind in the document; then the section of the place. Its
// controls are bound once, in the order given, when the layout first has
// its section.
#pragma once

#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/CBasGeomView.h"
#include "statics/ui/StaticsViewSupport.h"

#include <span>

// A control of a section form and the layout column it shows.
struct BeamSectionControl {
    int id;
    int column;
};

template <class Layout, class Section, class Drawing>
class BeamSectionView : public CBasGeomView {
public:
    void UpdateForm() override
    {
        if (!m_layout.GetSource()) {
            m_layout.SetMainSource(ViewRun(this));
            OnFirstSection();
        }
        BindControls();
    }
    // Shows the section of the place; 0 for a place without one of the
    // kind.
    int SetChangeView(CQvDataSource* source) override
    {
        auto* section = dynamic_cast<Section*>(source);
        if (!section)
            return 0;
        if (!m_layout.GetMainSource())
            m_layout.SetMainSource(ViewRun(this));
        m_layout.BindSection(section, false);
        OnSectionBound(*section);
        BindControls();
        OnSectionShown();
        m_formData.BroadcastUpdate();
        return 1;
    }
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    Layout& GetLayout() { return m_layout; }

protected:
    BeamSectionView(UINT templateId, UINT helpId, std::span<const BeamSectionControl> controls)
        : CBasGeomView(templateId), m_controls(controls)
    {
        RegisterBeamUiResources();
        SetHelpId(helpId);
        SetDrawingInfo(new Drawing);
        SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_SECTION));
    }

    void BindControls()
    {
        // Once, when the layout has its section; afterwards the layout only
        // changes its record.
        if (m_bBound || !m_layout.GetSource())
            return;
        m_bBound = true;
        for (const BeamSectionControl& control : m_controls)
            m_formData.BindSpreadInfo(control.id, &m_layout, control.column);
        BindMoreControls();
    }

    // What a form with more than its table of controls adds: after the
    // layout took the document's first section, after it took the place's
    // section, once after the table's controls were bound, and after the
    // place's section is shown, before the form updates.
    virtual void OnFirstSection() {}
    virtual void OnSectionBound(Section&) {}
    virtual void BindMoreControls() {}
    virtual void OnSectionShown() {}

    Layout m_layout;
    bool m_bBound = false;

private:
    std::span<const BeamSectionControl> m_controls;
};
