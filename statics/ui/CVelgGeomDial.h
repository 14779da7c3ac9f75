// "Velg tverrsnittstype": the kind of a new section geometry. Only the
// kinds of the document's model can be chosen (the statics: the general
// section; a concrete beam: rectangular, T and arbitrary beams; a concrete
// slab: the slab; any other model: all). On OK the chosen kind becomes the
// kind of the target list's next new geometry.
#pragma once

#include "statics/ui/CBjelkeDialog.h"

class CTverrGeomKBList;

class CVelgGeomDial : public CBjelkeDialog {
    DECLARE_DYNAMIC(CVelgGeomDial)
public:
    // The kind chosen at first, and the list that takes the chosen kind.
    CVelgGeomDial(int kind, CTverrGeomKBList* target, CWnd* parent = nullptr);

    int GetKind() const { return m_nKind; }
    // The radio button of a section kind, and the kind of a radio button
    // (0 for the general section).
    static int RadioOfKind(int kind);
    static int KindOfRadio(int radioId);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    int m_nKind;
    CTverrGeomKBList* m_pTarget; // not owned
};

// Registers the dialog as the model's choice of a new section's kind.
void RegisterSectionKindDialog();
