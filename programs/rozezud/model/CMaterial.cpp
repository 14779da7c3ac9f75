/*
 * Fills the concrete and steel records with strengths, moduli, strains and material factors for NS
 * 3473 or BBK 94. Each setter checks its input before its first write, so a refused call leaves
 * the record as it was. Concrete values come from a table row, and both steel setters end in one
 * shared routine. The constructor runs the NS 3473 setters, so a new object already holds usable
 * values.
 */
#include "programs/rozezud/model/CMaterial.h"

#include "programs/rozezud/model/Ns3473ConcreteTable.h"

#include <cmath>

namespace {

// Also turns away zero and negative divisors, since the setters test factorB < this limit.
constexpr double kSmallestFactorB = 1e-8;

struct BbkConcreteRow {
    int concreteClass;
    double fct; // MPa
    double Ec;  // GPa
    double fcc; // MPa
};

const BbkConcreteRow kBbkRows[] = {
    {16, 1.05, 25.5, 11.5}, {20, 1.2, 27, 14.5},   {25, 1.4, 28.5, 18},  {30, 1.6, 30, 21.5},
    {35, 1.8, 31, 25},      {40, 1.95, 32, 28.5},  {45, 2.1, 33, 32},    {50, 2.25, 34, 35.5},
    {55, 2.4, 35, 39},      {60, 2.5, 36, 42.5},   {70, 2.6, 37.5, 49.5}, {80, 2.65, 38.5, 56.5},
};

// Exact match only, with no blending: class 33 gives nullptr.
const BbkConcreteRow* FindBbkRow(int concreteClass)
{
    for (const BbkConcreteRow& row : kBbkRows) {
        if (row.concreteClass == concreteClass)
            return &row;
    }
    return nullptr;
}

// Expects fsy already scaled by f; only Es is scaled here. With grade 500 and f = 1, esy = 500 /
// 200000 = 0.0025.
void StoreSteel(CRmat& steel, double grade, double fsy, double f, double gs, double kFactor)
{
    steel.Grade = grade;
    steel.fsy = fsy;
    steel.Es = 200000 * f;
    steel.gs = gs;
    steel.epm = 0.01;
    steel.Kfactor = kFactor;
    steel.esu = 0.01;
    steel.gss = 1.0;
    steel.esy = steel.fsy / steel.Es;
}

} // namespace

CMaterial::CMaterial()
{
    SetConcreteNS3473(35, 1.0, 1.0);
    SetSteelNS3473(500, 1.0, 1.0);
    // The steel setters leave Name alone, and CStatikk::Prepare sets its grade flags from it.
    Rmat.Name = "B500C";
}

int CMaterial::SetConcreteNS3473(int concreteClass, double factorA, double factorB)
{
    Ns3473ConcreteRow row;
    if (factorB < kSmallestFactorB || !LookUpNs3473Concrete(concreteClass, row))
        return 0;
    const double f = factorA * factorA / factorB;
    const double Eck0 = 9500 * std::pow(row.fck, 0.3);
    const double Ecn0 = 10000 * std::pow(row.fcn, 0.3);
    // Compression strains are negative. They use the unscaled fcn and Ecn0, as f would cancel in
    // the ratio.
    const double eco = -(0.004 * row.fcn + 1.9) * 0.001;
    const double k = eco / (-row.fcn / Ecn0);

    Cmat.Valid = 1;
    Cmat.Class = concreteClass;
    Cmat.fcn = row.fcn * f;
    Cmat.ftk = row.ftk * f;
    Cmat.ftn = row.ftn * f;
    Cmat.Ecn = Ecn0 * f;
    Cmat.eco = eco;
    Cmat.ecu = (2.5 * k - 1.5) * (-row.fcn / Ecn0);
    Cmat.ec06 = -0.6 * row.fcn / Ecn0;
    Cmat.k = k;
    Cmat.kr = (k - 0.6) / (k - 1);
    Cmat.gc = 1.4;
    Cmat.gc2 = 1.2;
    Cmat.Eck = Eck0 * f;
    Cmat.eck = -0.5 * concreteClass / Eck0;
    Cmat.gcs = 1.0;
    return 1;
}

int CMaterial::SetConcreteBBK94(int concreteClass, double factorA, double factorB)
{
    const BbkConcreteRow* row = FindBbkRow(concreteClass);
    if (row == nullptr || factorB < kSmallestFactorB)
        return 0;
    const double f = factorA * factorA / factorB;
    Cmat.Valid = 1;
    Cmat.Class = concreteClass;
    Cmat.fcn = row->fcc * f;
    Cmat.ftk = row->fct * f;
    Cmat.ftn = row->fct * f;
    // GPa to MPa: class 30 at f = 1 gives 30000.
    Cmat.Ecn = row->Ec * 1000 * f;
    Cmat.gc = 1.5;
    Cmat.gc2 = 1.2;
    Cmat.Eck = row->Ec * 1000 * f;
    Cmat.gcs = 1.0;
    return 1;
}

int CMaterial::SetSteelNS3473(double grade, double factorA, double factorB)
{
    if (factorB < kSmallestFactorB)
        return 0;
    const double f = factorA * factorA / factorB;
    StoreSteel(Rmat, grade, grade * f, f, 1.25, 1.1);
    return 1;
}

int CMaterial::SetSteelBBK94(double grade, double factorA, double factorB, int barDiameter)
{
    if (factorB < kSmallestFactorB)
        return 0;
    const double f = factorA * factorA / factorB;
    // Another grade keeps this stored value, which is not multiplied by the new f.
    double fsy = Rmat.fsy;
    if (grade == 500)
        fsy = 500 * f;
    else if (grade == 60)
        fsy = (barDiameter <= 16 ? 620 : 590) * f;
    StoreSteel(Rmat, grade, fsy, f, 1.15, 1.0);
    return 1;
}
