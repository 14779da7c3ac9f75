// The figure of the corners of an arbitrary beam section: the corners of
// the section as marks joined into the outline, bound to the first
// arbitrary section of the document and then to the section chosen in the
// project tree.
#pragma once

#include "framework/graphics/CCoorFigure.h"
#include "programs/qvbeam/model/CBTGPunkterKBInfo.h"

class CQvRecord;
class CQvRecordDocument;

class CCoorFigureEx : public CCoorFigure {
    DECLARE_DYNAMIC(CCoorFigureEx)
public:
    // The colours of "Koordinat-punkter", "Streker i tverrsnitts-omriss"
    // and "Koordinat-tekst"; z in column 0, y in column 1.
    CCoorFigureEx();
    // The layout lets go of the figure before the layout goes.
    ~CCoorFigureEx() override;
    CCoorFigureEx(const CCoorFigureEx&) = delete;
    CCoorFigureEx& operator=(const CCoorFigureEx&) = delete;

    CBTGPunkterKBInfo& GetPointLayout() { return m_points; }
    // Whether the figure shows the corners of a section.
    bool IsBound() const { return m_points.GetSource() != nullptr; }

    // The corners of the first arbitrary section of the document.
    void BindToDocument(CQvRecordDocument* document);
    // The corners of the section (none: the figure stays as it is unbound).
    void BindToSection(CQvRecord* section);
    // Takes the layout only once it shows a section's corners.
    void SetSpreadInfo(CQvSpreadInfo* layout) override;

private:
    CBTGPunkterKBInfo m_points;
};
