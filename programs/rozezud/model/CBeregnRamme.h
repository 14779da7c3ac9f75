// The design of the reinforcement of a frame corner: the joint where a beam
// of depth hx meets a column of depth hy, both of width b, under a corner
// moment M1, a shear V1 and a normal force N1.
//
// The design checks the input, takes the sign case of the three forces,
// finds the lever arms of the beam and the column sections with the section
// design tool, runs the stress-field analysis of the sign case, computes
// the anchorage lengths of the bars and writes the results into the result
// record in the units of the report: mm, mm2, kN, kNm and degrees.
// Failures and warnings are messages for the caller to show (Messages). Only a design that ran to its
// end with a valid sign case and a successful analysis marks its results as
// those of the input (CDiskDoc::HasResults).
#pragma once

#include "programs/rozezud/model/CItres.h"

#include "platform/base/CalcMessages.h"
#include "platform/base/WinTypes.h"

#include <memory>

class CDiskDoc;
class CRammeDoc;
class CRammeRes;
class CCmat;
class CRmat;
class CStatikk;
struct CArmOptions;

class CBeregnRamme {
public:
    // Rounds of a lever-arm iteration before it stops with the smaller of
    // its last two lever arms.
    static constexpr int kLeverArmRounds = 100;
    // The sign case of a corner moment, shear and normal force that cannot
    // occur together.
    static constexpr int kInvalidSignCase = 7;

    explicit CBeregnRamme(CDiskDoc* doc);
    virtual ~CBeregnRamme();

    void Design();
    // The failures and warnings of the design and its analysis, in their
    // order.
    const CCalcMessages& Messages() const { return m_messages; }

    int GetSignCase() const { return m_nSignCase; }
    // The sign case of the three corner forces: 0 to 6, or 7 for an invalid
    // combination.
    static int SignCaseOf(double M1, double V1, double N1);
    // The analysis object of a sign case (none for 7).
    static std::unique_ptr<CStatikk> MakeAnalysis(int signCase);

    // For tests: the rounds of the lever-arm iterations.
    void SetLeverArmRounds(int rounds) { m_nLeverArmRounds = rounds; }

private:
    bool CheckInput();
    void FindLeverArms();
    double LeverArm(double height, double start, double (CBeregnRamme::*moment)(double) const, double N,
                    double V) const;
    double BeamMoment(double z) const;
    double ColumnMoment(double z) const;
    bool PositiveMoment() const { return m_nSignCase < 4; }
    void Analyse();
    // The utilisation of the node's concrete, uc; a node over its strength
    // is warned of, and the report marks it.
    void NodeUtilisation();
    void Anchorage(int mode);
    double BondStrength(double spacing) const;
    void StoreResults();

    CDiskDoc* m_pDiskDoc;
    CRammeDoc* m_pDoc;
    CRammeRes* m_pRes;
    CCmat* m_pCmat;
    CRmat* m_pRmat;
    CArmOptions* m_pOptions;
    int m_nSignCase = 0;
    int m_nExposure;
    int m_bCrackCheck;
    CItres m_Itres;
    double pi = 3.141592653589793;
    int m_bNS3473;
    double m_dGn;
    CCalcMessages m_messages;
    int m_nLeverArmRounds = kLeverArmRounds;
};
