// A cross-section geometry: its name, its kind, the area and the second
// moment of area that the statics uses, four values of the concrete
// geometries, and whether it is the standard section that new spans get.
// The beam statics uses CTGeomKBRec; the concrete geometries derive from it
// too.
#pragma once

#include "statics/model/CQvElemData.h"

class CVrkPrintFile;

// Field ids.
enum TGeomField : int {
    TG_NAME = 0,     // string
    TG_KIND = 1,     // int, selects the record's kind
    TG_AREA = 2,     // float, mm2
    TG_VALUE_3 = 3,  // float, of the concrete geometries
    TG_INERTIA = 4,  // float, second moment of area, mm4
    TG_VALUE_5 = 5,  // float, of the concrete geometries
    TG_VALUE_6 = 6,
    TG_VALUE_7 = 7,
    TG_STANDARD = 8  // bool: new spans get this section
};

// The data version up to which files lack the standard mark.
constexpr int TG_VERSION_WITHOUT_STANDARD = 601;

class CTGeomQvRec : public CQvElemData {
    DECLARE_SERIAL(CTGeomQvRec)
    DECLARE_FIELD_MAP()
public:
    CTGeomQvRec() = default;

    int GetKindCode() const { return m_nKindCode; }
    float GetArea() const { return m_area; }
    float GetInertia() const { return m_inertia; }

    // The section height; 0 for a geometry without one.
    virtual double GetHeight() { return 0.0; }
    virtual int ComputeMinimumReinforcement(int mode) { (void)mode; return 1; }
    virtual int ComputeProperties(int mode) { (void)mode; return 1; }
    // The geometry's input check: a message id, 0 for none.
    virtual int Check() { return 0; }
    virtual int IsStandardSection() { return m_standard; }
    // Through the field setter with the post hook.
    virtual void SetStandardSection(int value);
    // The geometry in the printout of the section geometries: here the
    // general section, its name, area and second moment of area; a
    // geometry of another kind prints its own values.
    virtual void Print(CVrkPrintFile& file);

    void DefineFields(CQvDataExchange& dx) override;
    // Every change recomputes the properties and is accepted.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // The class's kind code into field 1.
    void ResetState(bool loading) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    int m_nKindCode = 0; // the kind of geometry of the class

    CString m_name;
    int m_kind = 0;
    float m_area = 0.0f;
    float m_value3 = 0.0f;
    float m_inertia = 0.0f;
    float m_value5 = 0.0f;
    float m_value6 = 0.0f;
    float m_value7 = 0.0f;
    int m_standard = 0;
};
