// The general reinforcement data of a model in a form of edit fields and
// combo boxes (help text "Generelle armeringsdata"): the diameters and
// covers the design uses, each control bound to a column of the model's
// general layout. Every diameter combo box offers the bar diameters.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsoil/model/ReinforcementLayouts.h"

#include <span>
#include <utility>

class CGGenArmView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CGGenArmView)
public:
    // A control of the form: its id and the layout column it shows.
    struct Binding {
        int id;
        int column;
        bool diameter;
    };

    CGGenArmView(UINT templateId, CGeoGenArmInfo& layout, std::span<const Binding> bindings);

    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }
    void OnInitialUpdate() override;

protected:
    // After the controls are bound, before they show their values.
    virtual void OnControlsBound() {}

    CGeoGenArmInfo& m_layout;
    std::span<const Binding> m_bindings;
};

class CGStotArmView : public CGGenArmView {
    DECLARE_DYNCREATE(CGStotArmView)
public:
    CGStotArmView();

private:
    CGeoGenArmStoInfo m_wall;
};

class CGFundArmView : public CGGenArmView {
    DECLARE_DYNCREATE(CGFundArmView)
public:
    CGFundArmView();

protected:
    // The shear types offer "Bøyler" (0) and "Oppbøyde jern" (1).
    void OnControlsBound() override;

private:
    CGeoGenArmFunInfo m_footing;
};

class CGStriArmView : public CGGenArmView {
    DECLARE_DYNCREATE(CGStriArmView)
public:
    CGStriArmView();

private:
    CGeoGenArmStriInfo m_strip;
};
