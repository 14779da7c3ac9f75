// A column geometry: a column under or over a support, which the node turns
// into a rotational spring. The kind, the shape and the section values give
// its second moment of area; with its length, modulus and the fixity of its
// far end it gives the spring.
#pragma once

#include "framework/model/QvClipboardHelpers.h"
#include "statics/model/CQvElemData.h"

class CVrkPrintFile;
class CArchive;

// Column kinds (field 1).
enum SoylKind : int {
    SO_KIND_RECTANGULAR = 0, // "Rektangulær": Is from b and h
    SO_KIND_CIRCULAR = 1,    // "Sirkulær": Is from the outer and inner diameter
    SO_KIND_WALL = 2,        // "Vegg": a strip 1000 mm wide of thickness h
    SO_KIND_GENERAL = 3      // "Generell": Is as the user gives it
};

// Field ids.
enum SoylField : int {
    SO_NAME = 0,           // string
    SO_KIND = 1,           // int: 0 rectangular, 1 circular, 2 wall, 3 general
    SO_LENGTH = 2,         // float, mm
    SO_INERTIA = 3,        // float, mm4
    SO_FIXITY = 4,         // float, fixity factor at the far end, 0 to 1
    SO_E = 5,              // float, MPa
    SO_WIDTH = 6,          // float, mm
    SO_DEPTH = 7,          // float, mm (wall thickness)
    SO_OUTER_DIAMETER = 8, // float, mm
    SO_INNER_DIAMETER = 9  // float, mm
};

class CSoylOpplQvElem : public CQvElemData {
    DECLARE_SERIAL(CSoylOpplQvElem)
    DECLARE_FIELD_MAP()
public:
    // The kind's title with the name, then a group of the values of its kind.
    void Print(CVrkPrintFile& file);
    CSoylOpplQvElem() = default;

    // 12 Es Is / ((4 - ks) Ls), Nmm per radian: 3 Es Is / Ls for a pinned
    // far end, 4 Es Is / Ls for a fixed one.
    double GetRotationalStiffness() const;
    // Whether length, Is, ks and Es are numbers their fields allow (a file
    // or a program may have stored others).
    bool HasValidStiffness() const;
    // Is from the shape of the kind (nothing for the general kind), stored
    // with the post-change hook only. Answers 1.
    int ComputeInertia();
    // The kind that the model allows: in the statics model only the general
    // kind, in a beam model no wall, in a slab model no rectangular or
    // circular column. Stored without notification.
    void AdjustKind();

    // The column's fields through its layout, and back.
    void WriteToArchive(CArchive& ar);
    void ReadFromArchive(CArchive& ar);
    // The column alone for the clipboard ("VRKS DozeRovez En Søylegeometri").
    COleDataSource* CopyToClipboard() override;
    bool CanCopy() override { return true; }
    // The column takes the values of a column in the data.
    QvPasteResult Paste(const COleDataObject& data);
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanPaste() override { return true; }

    // Its place in the project tree (index 0), and its items follow its name.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    CObject* CreateTreeNode(CQvChangeView* view) override;

    void DefineFields(CQvDataExchange& dx) override;
    // Unique names; a new kind or shape gives Is again.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

protected:
    CString m_name;
    int m_kind = 0;
    float m_length = 0.0f;
    float m_inertia = 0.0f;
    float m_fixity = 0.0f;
    float m_e = 0.0f;
    float m_width = 0.0f;
    float m_depth = 0.0f;
    float m_outerDiameter = 0.0f;
    float m_innerDiameter = 0.0f;
};
