/*
 * Maps the fields of a concrete material and its crack data to columns and answers questions about
 * the material from those cells. SetMainSource finds the beam's first material and hands it to
 * BindMaterial, which a caller may also use directly. The questions read row 0, so a material must
 * be bound first; a cell that cannot be read answers false.
 */
#include "programs/qvbeam/model/CBMatKBInfo.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CRissdataQvRec.h"
#include "concrete/members/ConcreteChoices.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"

IMPLEMENT_DYNAMIC(CBMatKBInfo, CQvSpreadInfo)

namespace {

// Below this density a concrete is a light-weight concrete, kg/m3.
constexpr float kLightweightDensity = 2200.0f;

} // namespace

void CBMatKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(source);
    BindMaterial(run ? run->GetFirstMaterial() : nullptr);
}

void CBMatKBInfo::BindMaterial(CQvRecord* material)
{
    SetSource(material);
    // The material's own columns hold field numbers and stay valid for another material. The crack
    // columns name a particular record and must be bound again each time.
    if (GetColumnCount() > 0) {
        BindCrackData(material);
        return;
    }
    for (int column = 0; column <= 5; ++column)
        SetColumn(column, BM_GAMMA_C + column);
    SetColumn(6, BM_TOLERANCE);
    // Column 9, for example, takes the field two after BM_HUMIDITY, the environment class.
    for (int column = 7; column <= 12; ++column)
        SetColumn(column, BM_HUMIDITY + column - 7);
    SetColumn(MC_REDUCTION, 31);
    for (int column = 14; column <= 25; ++column)
        SetColumn(column, BM_ECK + column - 14);
    SetColumn(MC_SIXTH_EDITION, BM_SIXTH_EDITION);
    SetColumn(MC_EXPOSURE, BM_EXPOSURE);
    SetColumn(MC_DESIGN_LIFE, BM_DESIGN_LIFE);
    BindCrackData(material);
}

void CBMatKBInfo::BindCrackData(CQvRecord* material)
{
    // The columns name the crack data record itself, so that its changes
    // (new values of the environment class) reach what shows them.
    const auto* concrete = dynamic_cast<CBMatQvRec*>(material);
    CQvRecord* crack = concrete ? concrete->GetCrackData() : nullptr;
    SetColumnInSource(MC_CRACK_WIDTH, RD_CRACK_WIDTH, crack);
    SetColumnInSource(MC_CRACK_FACTOR, RD_FACTOR, crack);
    SetColumnInSource(MC_CRACK_COVER, RD_COVER, crack);
}

CQvRecord* CBMatKBInfo::GetLinkedRecord(int, CQvRecord* rowRecord)
{
    const auto* material = dynamic_cast<CBMatQvRec*>(rowRecord);
    return material ? material->GetCrackData() : nullptr;
}

bool CBMatKBInfo::UsesNewConcreteCode()
{
    int value = 0;
    return GetIntCell(value, MC_SIXTH_EDITION, 0) && value != 0;
}

bool CBMatKBInfo::IsLightweightConcrete()
{
    float density = 0.0f;
    // The limit itself is excluded: a density of exactly 2200 is not light-weight.
    return GetFloatCell(density, MC_DENSITY, 0) && density < kLightweightDensity;
}

bool CBMatKBInfo::IsSevereEnvironment()
{
    int value = 0;
    return GetIntCell(value, MC_ENVIRONMENT, 0) && value == CM_ENV_SA;
}
