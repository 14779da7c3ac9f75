// Design of a rectangular reinforced-concrete section for a moment and a
// normal force (tension positive): the areas of the bar layer by the
// tension face and of the layer by the other face, and the internal lever
// arm, by a search over strain planes with the concrete law of NS 3473.
// Units are the caller's: the unit factors scale the MPa of the concrete
// table (1 and 1: mm and N; 1 and 1000: mm and kN).
#pragma once

#include "platform/base/CString.h"

class CDesCalcTools {
public:
    static constexpr int kPlanes = 22;
    static constexpr int kStrips = 40;

    CDesCalcTools() = default;
    virtual ~CDesCalcTools() = default;

    void SetUnits(double lengthUnit, double forceUnit);
    // The concrete class as a number, the material factor and the ultimate
    // strain (negative; 0 when not given).
    void SetConcrete(double concreteClass, double factor, double epsA);
    // Type 1 is a rectangle; no other type is cut into strips.
    void SetSection(double type, double width, double height);
    // Yield strength, modulus, material factor, ultimate strain, distance of
    // the bar centres from the faces, and the given area of the layer by the
    // compression face.
    void SetReinforcement(double fy, double Es, double gsm, double epsU, double a, double Asu);
    void SetForces(double M, double N, double V);

    // 0: solved; 1: concrete class outside 15 to 105, nothing written; 4: the
    // section cannot carry the moment (lever arm height / 2).
    int Solve();

    double GetLeverArm() const { return m_dZ; }
    double GetTensionArea() const { return m_dAsTension; }
    double GetOtherArea() const { return m_dAsOther; }
    // A readable record of the last solution, written when first asked for.
    const CString& GetText() const;

private:
    struct Plane {
        double tensionStrain;
        double force;  // compression positive
        double moment; // about the tension layer
        double compressionLayerStress;
    };

    bool PrepareConcrete();
    double ConcreteStress(double strain) const;
    Plane SolvePlane(double tensionStrain, double faceStrain) const;
    void KeepRecord();
    void BuildText() const;

    // Units.
    double m_dLengthUnit = 1;
    double m_dForceUnit = 1;
    // Concrete.
    double m_dClass = 0;
    double m_dMaterialFactor = 0;
    double m_dEpsA = 0;
    // Section.
    double m_dType = 0;
    double m_dWidth = 0;
    double m_dHeight = 0;
    // Reinforcement.
    double m_dFy = 0;
    double m_dEs = 0;
    double m_dGsm = 0;
    double m_dEpsU = 0;
    double m_dA = 0;
    double m_dAsu = 0;
    // Forces.
    double m_dM = 0;
    double m_dN = 0;
    double m_dV = 0;
    // The concrete law: fcn, ftk, ftn, Ecn, eco, ecu, e06, k, kr and the
    // material factor.
    double m_dFcn = 0;
    double m_dFtk = 0;
    double m_dFtn = 0;
    double m_dEcn = 0;
    double m_dEco = 0;
    double m_dEcu = 0;
    double m_dE06 = 0;
    double m_dK = 0;
    double m_dKr = 0;
    // Results.
    double m_dAsTension = 0;
    double m_dAsOther = 0;
    double m_dZ = 0;
    // The values of the record of the last solution, in the order of its
    // lines, and its text once written.
    static constexpr int kRecordValues = 27;
    double m_record[kRecordValues] = {};
    mutable bool m_bTextWritten = true;
    mutable CString m_strText;
};
