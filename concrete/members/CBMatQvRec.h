// A concrete material: the strength class with its edition of NS 3473, the
// density, the material factors, the yield strengths of the steel, the
// environment and exposure data that fix the cover, and the values derived
// from the strength class (design strengths, moduli, strain limits). It
// supplies the stress-strain laws of concrete and steel that the section
// analysis integrates. It owns its general reinforcement data (list 334)
// and its crack data (list 338), and every section geometry keeps one
// long-term record (CBMatSniRec) for it.
#pragma once

#include "statics/model/CGenMatQvRec.h"

class CKGenArmQvRec;
class CQvSpreadInfo;
class CRissdataQvRec;
class CVrkPrintFile;
struct ConcreteMaterialPrintRows;

// Field ids (besides name 0, E-modulus 1 and specific weight 2).
enum BMatField : int {
    BM_GAMMA_C = 3,          // float, material factor of concrete
    BM_GAMMA_S = 4,          // float, material factor of steel
    BM_C_CLASS = 5,          // float, strength class of the 5th edition
    BM_DENSITY = 6,          // float, kg/m3
    BM_FSK = 7,              // float, yield strength of the main reinforcement, MPa
    BM_FSKB = 8,             // float, yield strength of the stirrups, MPa
    BM_HUMIDITY = 9,         // float, relative humidity, %
    BM_AGE = 10,             // float, age at loading, days
    BM_ENVIRONMENT = 11,     // int, environment class of the 5th edition
    BM_CORROSION = 12,       // int, corrosion sensitivity
    BM_STEEL_TYPE = 13,      // int
    BM_LONG_TERM_SHARE = 14, // float, long-term share of the variable load
    BM_ECK = 15,             // float, short-term modulus, MPa
    BM_ECN = 16,             // float, modulus of the stress-strain diagram, MPa
    BM_EPS_CN = 17,          // float, end of the linear branch, per mille
    BM_EPS_CO = 18,          // float, strain at the peak stress, per mille
    BM_EPS_CU = 19,          // float, ultimate strain, per mille
    BM_FTK = 20,             // float, characteristic tensile strength, MPa
    BM_FTN = 21,             // float, tensile strength for design, MPa
    BM_FCN = 22,             // float, compressive strength for design, MPa
    BM_B_CLASS = 23,         // float, strength class of the 6th edition
    BM_ES = 24,              // float, modulus of steel, MPa
    BM_EPS_SU = 25,          // float, ultimate steel strain, per mille
    BM_CRACK_LOAD = 26,      // float, crack-load coefficient of the imposed load
    BM_TOLERANCE = 27,       // float, placing tolerance of the bars, mm
    BM_SIXTH_EDITION = 28,   // bool: the B class is the input
    BM_EXPOSURE = 29,        // int, exposure class of the 6th edition
    BM_DESIGN_LIFE = 30      // float, design working life, years
};

// The vertical distance that the placing of required bars adds between bar
// layers, mm.
constexpr float BarLayerSpacing = 25.0f;

class CBMatQvRec : public CGenMatQvRec {
    DECLARE_SERIAL(CBMatQvRec)
    DECLARE_FIELD_MAP()
public:
    CBMatQvRec() = default;

    CQvRecordList* GetReinforcementDataList() const { return m_reinforcementData; }
    CQvRecordList* GetCrackDataList() const { return m_crackData; }
    // The first record of list 334 or 338; null when the list is empty. A
    // program whose members take their data from other records of list 334
    // answers none for the general reinforcement data.
    virtual CKGenArmQvRec* GetGeneralReinforcement() const;
    CRissdataQvRec* GetCrackData() const;

    // 20044 when the strength class is too high for the density (also when
    // the concrete curve of a light-weight concrete would have no peak), else 0.
    int CheckValues();
    // "B" for normal concrete, "LB" for light-weight concrete.
    const char* GetStrengthClassSymbol() const;
    bool IsLightweight() const;

    // The values of the strength class; the force flag goes on to the
    // long-term records of the sections.
    void DeriveFromStrengthClass(bool force);
    // Field 26 from field 14.
    void DeriveFactor26();
    // Every section geometry refreshes its long-term record of this material.
    void ApplyToSections(bool force);
    // The values of the strength class (without forcing) and field 26, then
    // this material's long-term record in every section geometry.
    void Recalculate();
    // The general reinforcement data recompute their covers.
    virtual void UpdateCovers();
    // Placing tolerance plus the minimum cover of the crack data.
    float MinimumCover() const;
    // Crack width limit, required cover (with the tolerance), crack width
    // factor and the cover factor of the steel type.
    void GetCoverData(float& crackWidth, float& cover, float& factor, float& steelFactor) const;
    // The bond factor of the steel type used by anchorage lengths.
    float GetSteelTypeFactor() const;
    int GetFactorPair(float& longTermShare, float& crackLoad) const;
    // Top plus bottom distance from the faces to the bar centres of the
    // general reinforcement data.
    float GetBarCentreDepthSum() const;

    // The concrete curve (strains as fractions, compression negative).
    void SetupConcreteCurve(double creep);
    void SetStrainOffset(double strain) { m_strainOffset = strain; }
    double GetUltimateStrain() const { return m_epsCu + m_strainOffset; }
    double GetStrainLimitSum() const { return m_epsCu + m_epsCo + m_strainOffset; }
    // The stress at the strain; status 20000 beyond the ultimate strain.
    double ConcreteStress(double strain, double creep, bool design, bool relative, double& refStrain,
                          double& refStress, int& status);
    double ConcreteTangent(double strain, bool design, bool relative, double refStrain, int& status) const;
    // The steel law; status 20001 beyond the ultimate steel strain.
    double SteelStress(double strain, bool design, int& status) const;
    double SteelTangent(double strain, bool design, int& status) const;

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    void ResetState(bool loading) override;
    void OnClose(bool quiet) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // The values worked out from the strength class (the class of the other
    // edition among them), the crack-load coefficient, and the statics'
    // modulus and specific weight (the short-term modulus and the density).
    bool IsDerivedField(int fieldId) const override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;
    bool IsMemberInFile(CObject* member) const override;

protected:
    // The block of the program's input rows and calculated rows as asked,
    // those of this material's edition, through the layout under the title
    // (with the print file's group flags); nothing when no row prints.
    void PrintBlock(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, const ConcreteMaterialPrintRows& rows,
                    bool input, bool calculated, int groupFlags = 0) const;
    // Fills the crack data from the environment fields.
    void FillCrackData();
    // The section geometries of the run record's list 112.
    template <class Visit>
    void ForEachGeometry(Visit visit);

    float m_gammaC = 0.0f;
    float m_gammaS = 0.0f;
    float m_cClass = 0.0f;
    float m_density = 0.0f;
    float m_fsk = 0.0f;
    float m_fskb = 0.0f;
    float m_humidity = 0.0f;
    float m_age = 0.0f;
    int m_environment = 0;
    int m_corrosion = 0;
    int m_steelType = 0;
    float m_longTermShare = 0.0f;
    float m_eck = 0.0f;
    float m_ecn = 0.0f;
    float m_epsCnField = 0.0f;
    float m_epsCoField = 0.0f;
    float m_epsCuField = 0.0f;
    float m_ftk = 0.0f;
    float m_ftn = 0.0f;
    float m_fcn = 0.0f;
    float m_bClass = 0.0f;
    float m_es = 0.0f;
    float m_epsSu = 0.0f;
    float m_crackLoad = 0.0f;
    float m_tolerance = 0.0f;
    int m_sixthEdition = 0;
    int m_exposure = 0;
    float m_designLife = 0.0f;

    CQvRecordList* m_reinforcementData = nullptr; // 334
    CQvRecordList* m_crackData = nullptr;         // 338

    // Not stored.
    bool m_bCoversPending = false;
    // The cache of the concrete curve, strains as fractions.
    double m_curveCreep = -1.0;
    double m_strainOffset = 0.0;
    double m_epsCn = 0.0;
    double m_epsCo = 0.0;
    double m_epsCu = 0.0;
    double m_k = 0.0;
    double m_ec = 0.0;
};
