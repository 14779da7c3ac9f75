// The design of a reinforced-concrete corbel by a plane strut-and-tie model
// to NS 3473: a horizontal tie of primary bars near the top, an inclined
// strut from the node under the load to the bottom of the support face, and
// closed stirrups as secondary reinforcement, vertical or horizontal by the
// slenderness of the corbel.
//
// The design finds the effective depth and the tie force by iteration,
// classifies the corbel, chooses the primary bars and their layers (standard
// solution, or the theoretical one with an end plate), then the secondary
// bars, the mandrel diameters, the anchorage and bar lengths, the end plate,
// the node under the load plate and the crack-control stress, and writes
// everything into the corbel result record. It works in m, N and Pa and
// stores mm, kN and MPa. Failures and warnings are messages for the caller to
// show (Messages); a failure after the input check resets the result record. Only a design that ran to
// its end marks its results as those of the input (CDiskDoc::HasResults).
#pragma once

#include "platform/base/CalcMessages.h"
#include "platform/base/WinTypes.h"

class CDiskDoc;
class CKonsDoc;
class CKonsRes;
class CCmat;
class CRmat;
struct CArmOptions;

class CBeregnRozezud {
public:
    // Passes of each iteration (effective depth, layer levels) before the
    // design gives up with a message.
    static constexpr int kIterationLimit = 100;
    static constexpr int kMaxTheoreticalLayers = 99;

    explicit CBeregnRozezud(CDiskDoc* doc);
    virtual ~CBeregnRozezud() = default;

    void Design();
    // The failures and warnings of the design, in their order.
    const CCalcMessages& Messages() const { return m_messages; }

    // For tests: a lower bound on the passes of the iterations.
    void SetIterationLimit(int passes) { m_nIterationLimit = passes; }

private:
    static constexpr int kStandardLayers = 6;
    static constexpr int kLayerSlots = 100;

    // Input check and the working quantities.
    bool CheckInput();
    bool CheckDataOfFile();
    void Prepare();
    bool Fail(LPCTSTR message);
    bool FailBeamTheory();
    bool FailLevelsUnsettled();

    // The model.
    double SigmaN() const;
    double U1() const;
    double Cs() const;
    double FreeWidth() const;
    void UpdateLoadNode(double depth);
    double StrutDepth(double depth, double q) const;
    double X(double depth) const;
    double X2(double depth) const;
    double TieForce(double strutDepth) const;
    bool EffectiveDepth(double barLevel, double& depth);
    int Classify(double depth) const;
    bool ClassifyFirst();
    bool Reclassify();
    bool CheckPrimaryCode();
    void StorePrimary(double columnPressure);
    double ColumnPressure(double meanLevel) const;

    // Primary bars: standard solution.
    bool DesignStandard();
    bool FormLayers(int sections, double depth);
    int SectionsPerLayer() const;
    void FillLayers(int sections, int perLayer, int layers, int maxLayers, LPCTSTR limitMessage);
    void FillHoopLayers(int sections, int perLayer, int layers);
    void PlaceLayers(double depth, bool pairedLayers);
    double MeanLevel() const;
    int WeightCount(bool sixWeights) const;
    double BottomEdgeLevel() const;

    // Primary bars: theoretical solution.
    bool DesignTheoretical();
    void StoreTheoreticalLayers();

    // Secondary bars and detailing.
    void DesignSecondary();
    void SecondaryVertical();
    void SecondaryHorizontal();
    void VerticalStirrups(double zone, int legs, double stirrupForce);
    void HorizontalStirrups(int legs);
    void MandrelAtLoadEnd();
    void BarPositions();
    void HookPositions(int q1, double start);
    void HoopPositions(int q1);
    void Anchorage();
    void BarLengths();
    void EndPlate();
    void LoadPlateNode();
    void CrackControl();
    void StoreStandardResults();
    void StoreCommonResults();
    void FinalWarnings();
    void DetailStandard();
    void DetailTheoretical();

    // The records.
    CDiskDoc* m_pDiskDoc;
    CKonsDoc* m_pDoc;
    CKonsRes* m_pRes;
    const CCmat* m_pCmat;
    const CRmat* m_pRmat;
    const CArmOptions* m_pOptions;
    bool m_bTheoretical;
    double m_dLayerSpacing; // m
    int m_nMaxBarsPerLayer;
    int m_nExposure;
    bool m_bCrackCheck;
    int m_nIterationLimit = kIterationLimit;
    CCalcMessages m_messages;

    // Working quantities of the model, m, N and Pa.
    double b = 0, ls = 0, a = 0, h = 0, h1 = 0, l = 0, t = 0, l1 = 0, l2 = 0, e = 0;
    double F = 0, H = 0, Fb = 0, Hb = 0;
    double psi = 0, Fd = 0, Fbd = 0;
    double c = 0, phi = 0, phis = 0, Aphi = 0, Aphis = 0;
    double fsd = 0, fcd = 0, fcd1 = 0, ftd = 0;
    double u0 = 0;
    double aT = 1e-7; // horizontal distance of the load node

    // State of the design.
    int m_nAnchorage = 0;              // the working anchorage type
    int m_nCode = 0;                   // 2 vertical, 3 horizontal secondary model
    bool m_bLayerMessageShown = false; // a layer limit has been reported
    bool m_bSectionMessageShown = false;
    int m_nLayers[kLayerSlots] = {};   // sections in each layer
    double m_dLevels[kLayerSlots] = {}; // level of each layer below the top, m
    int m_nLayerCount = 0;
    int m_nPerLayer = 0;               // sections per full layer
    bool m_bLayersExceeded = false;
    double m_dTopEdge = 0;             // level of the top edge of the top layer
    double d = 0, x = 0, z = 0, T = 0;
    double m_dAsTot = 0;               // area of the chosen primary bars, m2

    // Secondary bars.
    double m_dStirrupZone = 0; // length for vertical stirrups
    double m_dStirrupHeight = 0; // height for horizontal stirrups
    double m_dTs = 0;
    double m_dTheta = 0;       // rad
    int m_nStirrupLegs = 0;
    int m_nStirrups = 0;

    // Detailing.
    double m_dDo = 0;
    double m_dDs = 0;
    double m_dSpacing = 0;   // centre spacing of the top layer
    double m_dHoopWidth = 0; // width of the S-shaped hoops
    double m_dLf = 0;
};
