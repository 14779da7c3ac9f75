// A bar group in a concrete section (lists 254 and 255, and 251 and 252 of
// the first pair): bars of one diameter at one cover, counted (beams) or
// spaced (slabs), in bundles, with the anchorage available at the section.
// It answers the area, bond perimeter, level and anchored area that the
// section analysis integrates, how many bars fit in its layer, and grows
// by bars or by area per metre. The groups of circular sections and of
// flanges derive from it.
#pragma once

#include "framework/model/CQvRecord.h"

class CBMatQvRec;
class CBetTGQvRec;
class CKGenArmQvRec;
class CZavudaTverr;

// Field ids.
enum BTArmSField : int {
    BA_DIAMETER = 0,         // float, mm
    BA_COVER = 1,            // float, clear cover from the group's face, mm
    BA_SPACING = 2,          // float, mm (slab kinds)
    BA_BARS = 3,             // int (beam kinds)
    BA_BUNDLE = 4,           // int, bars per bundle
    BA_ANCHORAGE_LENGTH = 5, // float, anchorage length at the section, mm; negative: none to reduce
    BA_ANCHORAGE_FACTOR = 6  // float, anchorage factor of the governing end
};

class CBTArmSQvRec : public CQvRecord {
    DECLARE_SERIAL(CBTArmSQvRec)
    DECLARE_FIELD_MAP()
public:
    CBTArmSQvRec() = default;

    int GetFaceFlag() const { return m_face; }
    bool IsBottom() const { return m_face != 0; }
    float BarDiameter() const { return m_diameter; }
    int GetIntField4() const { return m_bundle; }
    // d x sqrt(bars per bundle).
    double EquivalentBundleDiameter() const;

    // The section that holds the group, its bar element's material, its
    // general reinforcement data and the geometry at the bar's start.
    CZavudaTverr* GetSection() const;
    CBMatQvRec* GetMaterial() const;
    virtual CKGenArmQvRec* GetReinforcementData() const;
    virtual CBetTGQvRec* GetStartGeometry() const;
    // Whether the bar element of the section is a slab kind (3, 11, 13, 14).
    bool IsSlabKind() const;

    // Area (mm2, per metre in slabs), bond perimeter and anchored area;
    // the mode selects a sixth of a circular arrangement.
    virtual double Area(int mode) const;
    virtual double BondPerimeter(int mode) const;
    virtual double AnchoredArea(int mode) const;
    // The height of the bar centres above the bottom face, and their
    // distance from the group's face.
    virtual double LevelAboveBottom(CBetTGQvRec* geometry, int index) const;
    double CentreDistance() const;
    virtual double GetWorkValue(int index) const;
    virtual void SetWorkValue(double value, int index);
    // The bars that fit in the group's layer; with the flag the side covers
    // and one diameter are taken off the width.
    virtual int BarsThatFit(CBetTGQvRec* geometry, bool reduce, const CBMatQvRec* material) const;
    // The smallest spacing an area per metre may take the bars down to:
    // the smallest centre distance here.
    virtual double SmallestSpacing(const CBMatQvRec* material) const;

    // The casting factor of bars at the height above the bottom face: 1 up
    // to 100 mm, 0.7 above 250 mm, linear between.
    static double CastingFactor(double height);
    // The smallest centre distance of the bars (NS 3473).
    double MinBarCentreDistance(const CBMatQvRec* material) const;
    // The bars; with the flag the bars per metre of the spacing.
    int BarCount(bool perMetre) const;
    // Adds bars as far as the layer has room; answers the bars that did
    // not fit.
    int AddBars(int count, CBetTGQvRec* geometry, bool reduce, const CBMatQvRec* material);
    // Adds an area per metre through a smaller spacing as far as the
    // smallest spacing allows; answers the area that did not fit.
    double AddAreaPerMetre(double area, CBetTGQvRec* geometry, bool reduce, const CBMatQvRec* material);
    // The first group of a list of a face's main bars (not of a flange)
    // keeps the face's diameter and cover of the general reinforcement data.
    void SetFaceDiameter(float value);
    void RaiseEffectiveCover(float value, bool onlyIfLarger);
    // The group's diameter becomes the face's diameter of the general
    // reinforcement data, and the face's cover there rises to the group's
    // cover where that is larger (a document that was read passes its first
    // groups on so). 1 when the section has the data, else 0.
    int PassToReinforcementData();

    void DefineFields(CQvDataExchange& dx) override;
    // The face of its list; a new group takes the face's diameter and cover
    // from the general reinforcement data.
    void ResetState(bool loading) override;
    // A diameter or cover the user gives the first group goes to the
    // general reinforcement data.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    bool IsFirstOfList() const;
    // Whether the group gives the face's diameter and cover to the general
    // reinforcement data: the first group of a list of a face's main bars.
    bool KeepsFaceData() const;

    float m_diameter = 0.0f;
    float m_cover = 0.0f;
    float m_spacing = 0.0f;
    int m_bars = 0;
    int m_bundle = 0;
    float m_anchorageLength = 0.0f;
    float m_anchorageFactor = 0.0f;
    int m_face = 1;            // not stored
    double m_workValue = 0.0;  // not stored
};
