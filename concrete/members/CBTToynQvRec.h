// The strain state of a concrete section: the engine of every section
// analysis. A plane strain distribution over the height (heights from the
// bottom face, tension positive), the concrete integrated over the 20
// strips of the geometry and the bars group by group. A two-unknown Newton
// iteration finds the plane that carries given loads; the capacity
// iteration turns the plane about a pivot at a strain limit until the
// axial force vanishes; the strain limits are checked at the end. Each
// section embeds one; it is not stored in the file.
#pragma once

#include "platform/base/CObject.h"

#include <memory>

class CBMatQvRec;
class CBTArmSQvRec;
class CBTArmStrekk;
class CBetTGQvRec;

// How a strain state starts its plane and which iteration it runs.
enum ToynMode : int {
    TM_NONE = 0,
    TM_EDGE_STRAINS = 1,    // the plane through both strain limits
    TM_ELASTIC = 2,         // the elastic plane of the loads
    TM_PIVOT_CONCRETE = 3,  // capacity: turned about the compression face at its limit
    TM_PIVOT_STEEL = 4      // capacity: turned about the tension steel at its limit
};

class CBTToynQvRec : public CObject {
public:
    static constexpr int kStrips = 20;
    // The size of a step below which an iteration has converged.
    static constexpr double kConverged = 1e-6;
    // The bound that says the compression edge has none.
    static constexpr double kNoBound = 1e19;

    CBTToynQvRec() = default;
    ~CBTToynQvRec() override = default;
    CBTToynQvRec(const CBTToynQvRec&) = delete;
    CBTToynQvRec& operator=(const CBTToynQvRec&) = delete;

    // The force of strip i: its area x its stress.
    virtual double StripForce(int i);
    // The force of a bar group (or, circular sections, of one of its six
    // positions).
    virtual double BarForce(CBTArmSQvRec& group, int position);
    // The axial force and the moment about the concrete centroid of the
    // present plane; 0.
    virtual int IntegrateForces(double& moment, double& axial);

    // Binds an analysis and starts its plane; 0 or a message id. The
    // compression face is the top when load1 + 0.6 x load3 is not above 0.
    int Setup(CBMatQvRec* material, CBetTGQvRec* geometry, CBTArmStrekk* bottom, CBTArmStrekk* top,
              bool incremental, bool design, double load1, double load2, double creep, double initialStrain,
              int mode, double load3);
    // Further loads on the stored strip state of the analysis; 0.
    int SetState(bool incremental, double load1, double load2, double creep, double initialStrain, int mode);
    void PlaneFromElasticForces(double moment, double axial);
    void PlaneFromEdgeStrains();

    double StrainAt(double y, bool withoutInitial) const;
    double CompressionFaceStrain(bool withoutInitial) const;
    double TensionFaceStrain(bool withoutInitial) const;
    double TensionSteelStrain(bool withoutInitial) const;
    double Curvature() const;
    // The concrete stress at the middle of strip i.
    double StripStress(int i);
    void SectionStiffness(double& k00, double& k01, double& k11);

    // One step of the load iteration towards the residuals; true while the
    // iteration goes on, false when it has converged or failed (status).
    bool NewtonStep(double axialResidual, double momentResidual, int& status);
    // The load iteration: evaluations and Newton steps towards the moment
    // and the axial force, at most 20 steps, then the strain limits; 0 or a
    // message id. Under small forces a failing step gives 20041 and too
    // many steps 20042 instead of 20003.
    int IterateLoad(double moment, double axial, bool smallForces);
    // One step of the capacity iteration towards the axial residual; true
    // while it goes on, false when it has converged or failed (status).
    bool CapacityStep(double axialResidual, int& status);
    // 0, or the message id of the first strain limit passed.
    int CheckStrainLimits() const;
    void FreeBuffers();

    // What the analysis holds.
    bool HasBuffers() const { return m_refStress != nullptr; }
    int GetMode() const { return m_mode; }
    bool IsSagging() const { return m_sagging; }
    double GetConcreteLimit() const { return m_concreteLimit; }
    double GetSteelLimit() const { return m_steelLimit; }
    double GetCompressionEdgeBound() const { return m_edgeBound; }
    double GetCentroidStrain() const { return m_centroidStrain; }
    double GetCurvatureValue() const { return m_curvature; }
    double GetBottomSteelLevel() const { return m_bottomSteelLevel; }
    double GetTopSteelLevel() const { return m_topSteelLevel; }
    double GetInitialStrain() const { return m_initialStrain; }
    double GetHeight() const { return m_height; }
    double GetCentroidHeight() const { return m_centroid; }
    int GetCounter() const { return m_counter; }
    // Puts a plane, as an iteration would.
    void SetPlane(double centroidStrain, double curvature)
    {
        m_centroidStrain = centroidStrain;
        m_curvature = curvature;
    }

private:
    // The plane through the steel limit at the pivot and the strain at the
    // compression face (mode 4), or through the concrete limit at the pivot
    // and the strain at the tension steel (mode 3).
    void ResetPlaneFromCompressionFace(double strain);
    void ResetPlaneFromSteel(double strain);
    double PivotHeight() const;
    template <class Visit>
    void ForEachBar(bool withTopList, Visit visit);

    std::unique_ptr<double[]> m_refStress; // per strip: the reference stress
    std::unique_ptr<double[]> m_refStrain; // per strip: the creep strain of that stress
    double m_concreteLimit = 0.0;
    double m_edgeBound = kNoBound;
    double m_steelLimit = 0.010;
    double m_centroidStrain = 0.0;
    double m_curvature = 0.0;
    double m_bottomSteelLevel = 0.0;
    double m_topSteelLevel = 0.0;
    double m_creep = 0.0;
    double m_initialStrain = 0.0;
    double m_height = 0.0;
    double m_centroid = 0.0;
    double m_lever = 0.0;
    double m_stepLimit = 0.0;
    int m_mode = TM_NONE;
    bool m_incremental = false;
    bool m_design = false;
    bool m_sagging = true;
    int m_counter = 0;
    int m_limitPasses = 0; // passes of the concrete limit in mode 4
    CBMatQvRec* m_material = nullptr;
    CBetTGQvRec* m_geometry = nullptr;
    CBTArmStrekk* m_bottom = nullptr;
    CBTArmStrekk* m_top = nullptr;
    bool m_withoutTopBars = false; // geometry kind 14
    bool m_circular = false;       // geometry kind 10
};
