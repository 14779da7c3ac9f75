// The stress-field analysis of a frame node: the joint where a beam of depth
// hx meets a column of depth hy, both of width b, under the corner moment M,
// the shear V and the normal force N.
//
// The base holds what the seven sign cases of the section forces share: the
// geometry, the section forces next to the node, the design strengths, the
// mandrel and bar-size tables, bar groups and mandrel diameters, and the
// iteration of the cases with a moment that is not negative (the diagonal
// force from the beam side balanced against the one from the column side,
// and the inclination of the node's diagonal strut). The sign cases build
// the stress field of their own geometry.
//
// Everything inside is in metres, newtons, pascals and radians. The results
// go into the result arrays; the first failure adds its message and sets
// their failure flag, after which later steps return or stay silent.
#pragma once

#include "programs/rozezud/model/CItres.h"
#include "programs/rozezud/model/CNodeSide.h"

#include "platform/base/CString.h"
#include "platform/base/CalcMessages.h"

class CRammeDoc;
class CCmat;
class CRmat;
struct CArmOptions;

// A polygon of the stress field, with the stresses at its two edges.
struct CStressPolygon {
    CNodePoint p[4];
    double first = 0;
    double second = 0;
};

// The bars or stirrup legs for a force.
struct CBarGroup {
    double Area = 0;        // m2
    int Count = 0;          // bars or legs
    double Spacing = 0;     // centre spacing, m
    double Utilisation = 0;
};

class CStatikk {
public:
    // Passes of the iterations of the node before the analysis gives up
    // with a message: the inclination of the diagonal strut and the balance
    // of the diagonal forces of the two sides.
    static constexpr int kNodeIterationLimit = 100;
    // Passes of a side's own iteration.
    static constexpr int kSideIterationLimit = 1000;

    CStatikk();
    virtual ~CStatikk();
    CStatikk(const CStatikk&) = delete;
    CStatikk& operator=(const CStatikk&) = delete;

    // For tests: fewer passes for the iterations of the sides.
    void SetSideIterationLimit(int passes) { m_nSideLimit = passes; }

    // The sign cases: the two sides of a moment that is not negative, the
    // run of a negative moment and its steps.
    virtual void SolveFirstSide() {}
    virtual void SolveSecondSide() {}
    virtual void SolveNegative() {}
    virtual void SolveFirstSideNegative() {}
    virtual void SolveSecondSideNegative() {}
    virtual void AdjustNegative(int columnLarger, double angle) { (void)columnLarger; (void)angle; }
    virtual double MandrelDiameterNegative() { return 0.0; }
    virtual void StrutStressNegative() {}

    // Takes the input in mm, kN and kNm, the options, the materials (MPa),
    // the standard (1 NS 3473, 0 BBK 94) and the safety-class factor used
    // with BBK 94. Does nothing without every record.
    void Prepare(CRammeDoc* input, CArmOptions* options, CCmat* concrete, CRmat* steel, int standard, double gn);
    // The run of a corner moment that is not negative.
    void Solve();
    // A copy of the result arrays; like every copy of them it leaves out
    // whether the mandrel fits the node, which MandrelFits answers.
    CItres GetResults() const { return m_Res; }
    // The failures and warnings of the analysis, in their order.
    const CCalcMessages& Messages() const { return m_messages; }
    int MandrelFits() const { return m_Res.MandrelFits; }

    // The section forces of the beam and the column section for the lever
    // arms as they stand, with the corner forces read again from the input.
    void UpdateSectionForces(CRammeDoc* input);

    CBarGroup PrimaryBarGroup(double force) const;
    CBarGroup SecondaryBarGroup(double force, double length) const;
    // The mandrel diameter of the primary bars at the node for the two tie
    // forces; sets the diameter of the bar in the bend.
    double SelectMandrelDiameter(double force1, double force2);
    // The standard mandrel diameter at or above the diameter; a diameter
    // beyond the standard ones is reported.
    double CheckMandrelNS3473(double diameter);
    // Mode 1: the standard diameter at or above; mode 0: the diameter of its
    // class.
    double CheckMandrelBKR94(double diameter, int mode);
    // Takes the mandrel down to the room inside the node (or, with
    // clearOnly, only records that it does not fit).
    void LimitMandrelToNode(int clearOnly);
    // The share of the value in the range of the values, scaled to
    // [low, high]; records the range.
    double ScaleValue(double value, const double* values, int count, double low, double high);

    // The places of a bar diameter (m) in the mandrel tables and of a
    // diameter in the bar sizes.
    static int MandrelIndexNS(double diameter);
    int MandrelIndexBBK(double diameter) const;
    static int NextBarSizeIndex(double diameter);

    // The lever arm of a side for the node point at u: by the node's own
    // stress (mode 0) or by the resultant strut's angle (mode 1).
    void UpdateBeamLeverArm(int mode, double u);
    void UpdateColumnLeverArm(int mode, double u);
    // Places the node point of the stirrup fan: x and t solve the two
    // conditions of the node by Newton steps. 1 when converged (x and t
    // updated), 0 when a guard stops it or it does not converge.
    static int SolveNodeNewton(double* x, double* t, double theta, double W, double d3, double P, double q,
                               double U, double X);

    // What the analysis works with, for the sign cases and for tests.
    const CNodeSide& Beam() const { return m_x; }
    const CNodeSide& Column() const { return m_y; }
    double CornerMoment() const { return M; }
    double CornerShear() const { return V; }
    double CornerNormalForce() const { return N; }
    double Fce() const { return fce; }
    double Fct() const { return fct; }
    double Fyd() const { return fyd; }
    int GradeFlagB500C() const { return m_bB500C; }
    int GradeFlagK400TE() const { return m_bK400TE; }
    int GradeFlagK500() const { return m_bK500; }
    int GradeFlagKs60S() const { return m_bKs60S; }

protected:
    // The first failure: sets the flag and adds the text; later ones do
    // nothing.
    void Fail(LPCTSTR text);
    // Sets the flag without a message.
    void FailSilently() { m_Res.Failed = 1; }
    bool Failed() const { return m_Res.Failed != 0; }

    // The section forces for the lever arms as they stand.
    void ComputeSectionForces();
    void ReadCornerForces();
    void ComputeSectionDistances();
    void FillTables();
    // The row of the BBK 94 mandrel table: 1 K500, 2 Ks60S, 0 none.
    int BbkRow() const;

    // A moment that is not negative: the balance of the diagonal forces and
    // the fan angle of the weaker side.
    void BalanceCornerTies();
    double FanAngle() const;
    void WritePositiveResults();
    void UpdateLeverArm(CNodeSide& s, int mode, double u);
    // The two methods of a side: the node method and the strut-angle
    // method, and the two sides by the strut-angle method together.
    void SolveByNodeMethod(CNodeSide& s, bool beam);
    bool StrutAngleStep(CNodeSide& s, bool beam, int& innerSteps);
    double StrutAngleResidual(const CNodeSide& s, double handedOn) const;
    void SolveByStrutAngle(CNodeSide& s, bool beam, double handedOn);
    void FinishStrutAngleSide(CNodeSide& s, bool fallBackToStrutStress);
    void SolveBothByStrutAngle();
    void CloseSecondSide();
    void StoreSide(const CNodeSide& s, bool beam);

    // A negative moment: the section method and the coupled method.
    double MomentAboutTie(const CNodeSide& s) const;
    void SolveBySectionMethod(CNodeSide& s, bool beam);
    void SolveByCoupledMethod(CNodeSide& s, const CNodeSide& first, bool beam);
    // The strut angles of both sides (and the angle of the diagonal
    // resultant) against the least angle of the model.
    bool CheckNegativeAngles(double angle1, double angle2, double angle3);
    void WriteNegativeResults();
    void WriteDiagonal(double resultant, double angle, const CNodeSide& x, const CNodeSide& y);
    void ChooseNegativeMandrel(double tieX, double tieY);
    // A negative moment's run to its node: both sides solved (the second
    // unless the first failed), their strut angles checked with the third
    // angle and the results written; false when an angle fails. The third
    // angle is read once the sides are solved (a side's diagonal angle is
    // one of their results).
    bool SolveNegativeSides(const double& thirdAngle);
    // Then the node: the diagonal of the resultant and angle, the mandrel
    // for the two ties and the ties' forces.
    void WriteNegativeNode(double resultant, double angle);
    double CheckMandrelForNegative(double diameter);
    double CoupledMandrelDiameter(const CNodeSide& coupled, double otherDepth) const;
    double CoupledStrutStress(const CNodeSide& coupled) const;
    // The share of the loop's polygons in the coupled cases: w of the strut
    // against the diagonal resultant.
    double CoupledShare(const CNodeSide& coupled) const;

    // Drawing data.
    void WritePolygons(int first, const CStressPolygon* polygons, int count);
    void WritePoint(int index, CNodePoint p);
    void WriteStressField(const CStressPolygon* polygons, int count, const CNodePoint* fan, int fanCount);
    void WriteStressFieldWithShares(const CStressPolygon* polygons, int count, const CNodePoint* fan, int fanCount);
    // The shares of the count values in the range of the list.
    void WriteShares(const double* list, int listCount, const double* shareValues, int count);
    void WriteExtents(double extent1, double extent2);
    CNodePoint B(CNodePoint local) const;
    CNodePoint C(CNodePoint local) const;
    CNodePoint BeamTruss(int which, bool branch) const;
    CNodePoint ColumnTruss(int which) const;
    double K() const;
    double X0() const;
    double E0() const;

    CItres m_Res;
    CCalcMessages m_messages;
    CRammeDoc* m_pInput = nullptr;
    CArmOptions* m_pOptions = nullptr;

    double pi = 3.141592654;
    // Geometry.
    double hx = 0, hy = 0, b = 0, phip = 0, phis = 0, c = 0;
    // Corner forces and their signed copies.
    double M = 0, V = 0, N = 0;
    double Ms = 0, Ns = 0, Vs = 0;
    double theta = 0.7853981635;
    CNodeSide m_x; // the beam side
    CNodeSide m_y; // the column side
    double ax = 0, ay = 0;  // distances from the node to the beam and the column section
    double truss3 = 0.785398;
    double scaleLow = 0.0, scaleHigh = 1.0;
    double fce = 0, fct = 0, fyd = 0;
    double minimumAngle = 0.4363;
    double nsMandrels[9] = {};
    double bbkMandrels[7] = {};
    double barSizes[8] = {};
    double tolerance = 0.0005;
    int m_nStandard = 0;
    int m_nSideLimit = kSideIterationLimit;
    CString m_strGrade;
    double m_dGrade = 0; // the grade's value: 500, 400 or 60
    int m_bB500C = 0, m_bK400TE = 0, m_bK500 = 0, m_bKs60S = 0;
};
