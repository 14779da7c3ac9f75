// The diagrams of the capacity summary: each draws one field of the
// sections' summaries (list 1343 of each section's statics companion) along
// the whole beam, the upper field above its axis and the lower field below
// it, with its title and the largest value.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "platform/base/GdiTypes.h"

#include <vector>

class CBetBjelkeQvRec;
class CDC;

// A value of a diagram at a place along the beam (mm from its start).
struct UtilisationPoint {
    double x = 0.0;
    double value = 0.0;
};

class CUtilisationDiagram : public CObject {
    DECLARE_DYNAMIC(CUtilisationDiagram)
public:
    // Placement (view width, model width, x offset) and the diagram: the
    // list read at every section, its record, the fields of the upper and
    // lower curve (-1 none), whether the lower curve is drawn downwards,
    // the label format and the title.
    CUtilisationDiagram(int viewWidth, int modelWidth, int xOffset, int listType, int index, int upperField,
                        int lowerField, bool swap, LPCTSTR format, LPCTSTR title);

    const CString& GetTitle() const { return m_title; }
    int GetUpperField() const { return m_upperField; }
    int GetLowerField() const { return m_lowerField; }
    // The field the diagram shows (upper, else lower).
    int GetField() const { return m_upperField >= 0 ? m_upperField : m_lowerField; }

    // The values of every section of every span that has the record.
    std::vector<UtilisationPoint> Points(const CBetBjelkeQvRec& run) const;
    // Draws into the panel of the view.
    void Draw(CDC& dc, const CRect& panel, const CBetBjelkeQvRec& run) const;

private:
    int m_viewWidth;
    int m_modelWidth;
    int m_xOffset;
    int m_listType;
    int m_index;
    int m_upperField;
    int m_lowerField;
    bool m_swap;
    CString m_format;
    CString m_title;
};

class CMaxUKUtnyttFigure : public CUtilisationDiagram {
    DECLARE_DYNAMIC(CMaxUKUtnyttFigure)
public:
    CMaxUKUtnyttFigure(int viewWidth, int modelWidth, int xOffset);
};

class CMaxOKUtnyttFigure : public CUtilisationDiagram {
    DECLARE_DYNAMIC(CMaxOKUtnyttFigure)
public:
    CMaxOKUtnyttFigure(int viewWidth, int modelWidth, int xOffset);
};

class CMaxSkjarUtnyttFigure : public CUtilisationDiagram {
    DECLARE_DYNAMIC(CMaxSkjarUtnyttFigure)
public:
    CMaxSkjarUtnyttFigure(int viewWidth, int modelWidth, int xOffset);
};

class CMaxRissUtnyttFigure : public CUtilisationDiagram {
    DECLARE_DYNAMIC(CMaxRissUtnyttFigure)
public:
    CMaxRissUtnyttFigure(int viewWidth, int modelWidth, int xOffset);
};
