// The strut-and-tie model of the default corbel checked by hand: from its
// geometry and loads, the forces of the tie, the compression zone and the
// strut are in equilibrium and the nodes carry them at their strengths.
//
// The default corbel: h 600, t 20, b 400, a 250 mm; F 500, H 100 kN, e 40 mm;
// C35 (fcn 22.4 MPa, gc 1.4), B500C (fsy 500, gs 1.25); hooks of 12 mm bars.
#include "CorbelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Everything in N and mm (stresses in MPa).
constexpr double h = 600, t = 20, b = 400, a = 250, l1 = 200, l2 = 300;
constexpr double F = 500e3, H = 100e3, e = 40;
constexpr double fcd = 22.4 / 1.4;   // 16 MPa
constexpr double fcd1 = 1.1 * fcd;   // 17.6 MPa, the compression zone at the support
constexpr double sigmaN = 0.9 * fcd; // 14.4 MPa, the node that anchors hooks
constexpr double fsd = 500 / 1.25;   // 400 MPa

} // namespace

TEST(CorbelEquilibrium, DefaultCorbelByHand)
{
    CDiskDoc doc;
    MakeCorbel(doc);
    EXPECT_TRUE(DesignCorbel(doc).empty());
    const CKonsRes& res = *doc.GetKonsRes();
    ASSERT_EQ(res.ResultCode, 3);
    EXPECT_STREQ(res.ModelName, "horisontal");

    // The load with the eccentricity across the width.
    const double psi = e / (0.9 * b) + 1;
    const double Fd = psi * F; // 555.6 kN
    EXPECT_DOUBLE_EQ(res.psi, psi);

    // The node under the load carries Fd at fcd1 over the length u0.
    const double u0 = Fd / (fcd1 * b);
    EXPECT_NEAR(res.u0, u0, 1e-9);
    EXPECT_NEAR(Fd / (b * res.u0), fcd1, 1e-9);
    // The same in figures: psi = 0.04 / 0.36 + 1, Fd = 555555.56 N, u0 =
    // Fd / (17.6 MPa x 400 mm) = 78.914 mm; the node of the hooks at
    // 0.9 fcd = 14.4 MPa: u1 = 96.451 mm.
    EXPECT_DOUBLE_EQ(res.psi, 1.1111111111111112);
    EXPECT_NEAR(res.u0 * fcd1 * b, 555555.5555555556, 1e-6);
    EXPECT_NEAR(res.u0, 78.91414141414141, 1e-9);
    EXPECT_NEAR(res.u1, 96.45061728395062, 1e-9);

    // The results of the model, in N and mm.
    const double d = res.d;
    const double x = res.x;
    const double z = res.z;
    const double T = res.T * 1000;
    const double C = res.C * 1000;
    const double D = res.D * 1000;
    const double aT = res.a1;

    // The lever arm from the tie to the middle of the compression zone.
    EXPECT_NEAR(z, d - x / 2, 1e-9);
    // The load node lies out by the moment of H about the tie.
    EXPECT_NEAR(aT, a + u0 / 2 + H * (h - d + t) / Fd, 1e-9);
    // The compression zone at the support face works at fcd1.
    EXPECT_NEAR(C, fcd1 * b * x, 1e-6);
    // Horizontal equilibrium: the tie takes the compression and H.
    EXPECT_NEAR(T, C + H, 1e-6);
    // Moments about the compression resultant: the tie against the load at
    // the node and H on top of the bearing plate.
    EXPECT_NEAR(T * z, Fd * (a + u0 / 2) + H * (z + h - d + t), 1e-3);
    // The strut takes the compression and the load: its force is their
    // resultant and its slope is the slope from the lower node to the load node.
    EXPECT_NEAR(D, std::sqrt(C * C + Fd * Fd), 1e-6);
    EXPECT_NEAR(std::tan(res.theta * kPi / 180), z / aT, 1e-12);
    EXPECT_NEAR(z / aT, Fd / C, 1e-12);
    // The strut stress over its width c3 is fcd1.
    EXPECT_NEAR(D / (b * res.c3), fcd1, 1e-9);

    // The tie lies in the middle of the node that anchors it: T over twice
    // the depth above the tie is the node strength of hooks, as far as the
    // depth has settled (0.1 mm).
    EXPECT_NEAR(d, h - T / (2 * sigmaN * b), 0.1);
    EXPECT_NEAR(T / (b * 2 * (h - d)), sigmaN, 0.01);

    // The pressure under the bearing plate against 0.9 fcd.
    EXPECT_NEAR(res.sc, Fd / (l1 * l2), 1e-12);
    EXPECT_NEAR(res.uc, Fd / (l1 * l2) / (0.9 * fcd), 1e-12);

    // The tie force, by hand from the fixed point of the depth (about
    // 406.35 kN with d 564.73 mm and x 43.52 mm), and the bars for it: ten
    // 12 mm sections, eight in the top layer and two below.
    EXPECT_NEAR(res.T, 406.35, 0.02);
    EXPECT_NEAR(res.d, 564.73, 0.1);
    EXPECT_NEAR(res.x, 43.52, 0.01);
    EXPECT_NEAR(res.theta, 61.13, 0.01);
    EXPECT_NEAR(res.AsReq, T / fsd, 1e-9);
    EXPECT_EQ(res.BarsInLayer[0], 8);
    EXPECT_EQ(res.BarsInLayer[1], 2);
    EXPECT_EQ(res.LayerCount, 2);
    EXPECT_DOUBLE_EQ(res.AsTot, 10 * kArea12);
    EXPECT_NEAR(res.sp, T / (10 * kArea12), 1e-9);
    EXPECT_NEAR(res.up, T / (10 * kArea12) / fsd, 1e-12);
    EXPECT_EQ(res.Valid, 1);

    // Horizontal stirrups across the strut: the splitting force of the strut
    // D / (4 cos 30) per sin theta, twice, and at least 0.2 Fd of steel.
    const double splitting = D / (4 * std::cos(kPi / 6)) / std::sin(res.theta * kPi / 180);
    EXPECT_NEAR(res.Ts * 1000, 2 * splitting, 1e-6);
    EXPECT_NEAR(res.AsSecReq, std::max(2 * splitting, 0.2 * Fd) / fsd, 1e-9);
    EXPECT_EQ(res.StirrupLegs, 2);
    EXPECT_GE(res.AsSecTot, res.AsSecReq);
    EXPECT_EQ(res.SecOk, 1);
}

TEST(CorbelEquilibrium, TheoreticalSolutionBalancesAtTheLevelOfItsBars)
{
    // Two sections a layer: six layers, the tie well below the depth its
    // node would give, where H has the longer arm.
    CDiskDoc doc;
    MakeCorbel(doc);
    doc.m_bTheoretical = 1;
    DesignCorbel(doc);
    const CKonsRes& res = *doc.GetKonsRes();
    ASSERT_EQ(res.ResultCode, 3);
    ASSERT_EQ(res.LayerCount, 6);

    const double Fd = (e / (0.9 * b) + 1) * F;
    const double u0 = Fd / (fcd1 * b);
    const double d = res.d;
    const double z = res.z;
    const double T = res.T * 1000;
    // The mean level of the six layers (2 sections each, 12 mm bars, 36 mm
    // layer spacing, 25 mm cover): 25 + 6 + 2.5 (12 + 36) = 151 mm.
    EXPECT_NEAR(d, h - 151, 1e-9);
    EXPECT_NEAR(res.a1, a + u0 / 2 + H * (h - d + t) / Fd, 1e-9);
    EXPECT_NEAR(T, fcd1 * b * res.x + H, 1e-6);
    EXPECT_NEAR(T * z, Fd * (a + u0 / 2) + H * (z + h - d + t), 1e-3);
    // The layers 36 mm apart about that level.
    EXPECT_NEAR(res.LayerLevel[0], 151 - 2.5 * 36, 1e-9);
    EXPECT_NEAR(res.LayerLevel[5], 151 + 2.5 * 36, 1e-9);
}

TEST(CorbelEquilibrium, VerticalModelSharesTheLoadBetweenStrutAndStirrups)
{
    CDiskDoc doc;
    MakeCorbel(doc);
    CKonsDoc& k = *doc.GetKonsDoc();
    k.h = 450;
    k.h1 = 340;
    k.a = 350;
    k.l = 600;
    DesignCorbel(doc);
    const CKonsRes& res = *doc.GetKonsRes();
    ASSERT_EQ(res.ResultCode, 2);
    EXPECT_STREQ(res.ModelName, "vertikal");

    const double Fd = (e / (0.9 * b) + 1) * F;
    const double z = res.z;
    const double aT = res.a1;
    // 1 < aT / z <= 2: the stirrups hang up (aT / z - 1) Fd, the strut
    // carries the rest.
    ASSERT_GT(aT / z, 1);
    ASSERT_LE(aT / z, 2);
    const double stirrupForce = (aT / z - 1) * Fd;
    EXPECT_NEAR(res.Fc * 1000 + stirrupForce, Fd, 1e-6);
    EXPECT_NEAR(res.ShareU0, res.u0 * stirrupForce / Fd, 1e-9);
    // The compression zone and the tie still balance H.
    EXPECT_NEAR(res.T * 1000, res.C * 1000 + H, 1e-6);
    // The stirrups: at least as many legs as the required area needs, as
    // far as they fit.
    EXPECT_EQ(res.StirrupLegs, 2); // 2 b / h and 3.33 b rounded to even
    EXPECT_NEAR(res.AsSecTot, kPi * 100 / 4 * res.Stirrups * res.StirrupLegs, 1e-9);
}
