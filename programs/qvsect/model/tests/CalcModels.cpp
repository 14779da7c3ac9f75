/*
 * Builds the inputs that the calculation tests run on and reads back what the user would see. The
 * constructors and Add methods enter numbers through SectModel::Type, so a refused value fails the
 * test at the place where it was entered. Message boxes are caught by swapping the global
 * presenter, so a ShownBoxes must be alive before the run whose boxes are counted. Steps are
 * chosen last, just before Calculate, since ChooseSteps replaces the earlier choice.
 */
#include "CalcModels.h"

#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CTRisBDSnittRec.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "programs/qvsect/model/CBVeggTGQvRec.h"
#include "statics/model/CStavQvElem.h"

#include <gtest/gtest.h>

// m_responder is declared before m_previous, so it is already constructed when its address is
// handed over here.
ShownBoxes::ShownBoxes() : m_previous(SetMessageBoxPresenter(&m_responder)) {}

ShownBoxes::~ShownBoxes()
{
    // The presenter goes back before m_responder is destroyed; otherwise a later box would reach a
    // dead object. Nested objects must therefore end in reverse order.
    SetMessageBoxPresenter(m_previous);
}

// Counts exact matches of the whole text; a box that merely contains the text does not count.
int ShownBoxes::Count(const char* text) const
{
    int count = 0;
    for (const CString& shown : Texts())
        count += shown == text ? 1 : 0;
    return count;
}

SectPrintFile::SectPrintFile(SectModel& model)
{
    file.SetRunRecord(model.run);
    EXPECT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
}

// A null record gives an empty text, so a missing result shows up as a failed comparison and not
// as a crash.
CString Shown(const CQvRecord* record, int fieldId)
{
    CString text;
    if (record)
        record->FormatField(text, fieldId, 0, 0);
    return text;
}

void ChooseSteps(SectModel& model, std::initializer_list<int> steps)
{
    // Clearing relies on the step ids being consecutive from BB_MINIMUM to BB_STIFFNESS. PutBool
    // takes the value first and the field second.
    for (int step = BB_MINIMUM; step <= BB_STIFFNESS; ++step)
        model.Options()->PutBool(0, step);
    for (const int step : steps)
        model.Options()->PutBool(1, step);
}

// The beam.

BeamModel::BeamModel() : model(SK_RECT_BEAM)
{
    CBMatQvRec* material = model.run->GetMaterial();
    EXPECT_TRUE(SectModel::Type(material, BM_B_CLASS, 30.0f));
    EXPECT_TRUE(SectModel::Type(material, BM_FSK, 500.0f));
    CQvRecord* geometry = model.run->GetGeometry();
    EXPECT_TRUE(SectModel::Type(geometry, RT_WIDTH, 300.0f));
    EXPECT_TRUE(SectModel::Type(geometry, RT_HEIGHT, 600.0f));
    EXPECT_NE(model.AddGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, 4.0f, 45.0f), nullptr);
    EXPECT_NE(model.AddGroup(CM_LIST_GIVEN_TOP, 12.0f, 2.0f, 45.0f), nullptr);
    SetStirrups(10.0f, 35.0f, 200.0f);
    EXPECT_TRUE(SectModel::TypeInt(model.Options(), BB_MODE, 1));
}

void BeamModel::SetStirrups(float diameter, float cover, float spacing)
{
    CBTArmBQvRec* stirrup = model.run->GetStirrupList()->GetFirstStirrup();
    // ASSERT_NE leaves only this method when the stirrup is missing; the calling test goes on.
    ASSERT_NE(stirrup, nullptr);
    EXPECT_TRUE(SectModel::Type(stirrup, BQ_DIAMETER, diameter));
    EXPECT_TRUE(SectModel::Type(stirrup, BQ_COVER, cover));
    EXPECT_TRUE(SectModel::Type(stirrup, BQ_SPACING, spacing));
}

CTTorBDSnittRec* BeamModel::AddSection(float mf, float vf, float vred, float mt)
{
    // A row of another class also becomes null here and is reported like a row that could not be
    // added.
    auto* section = dynamic_cast<CTTorBDSnittRec*>(model.AddRow(ST_LIST_CAPACITY_SECTIONS));
    EXPECT_NE(section, nullptr);
    if (!section)
        return nullptr;
    EXPECT_TRUE(SectModel::Type(section, KS_MOMENT, mf));
    EXPECT_TRUE(SectModel::Type(section, KS_STRUT_SHEAR, vf));
    EXPECT_TRUE(SectModel::Type(section, KS_STIRRUP_SHEAR, vred));
    EXPECT_TRUE(SectModel::Type(section, KS_TORSION, mt));
    return section;
}

CQvRecord* BeamModel::AddCrackSection(float mg, float mp)
{
    CQvRecord* section = model.AddRow(ST_LIST_CRACK_SECTIONS);
    EXPECT_NE(section, nullptr);
    if (section) {
        EXPECT_TRUE(SectModel::Type(section, RS_PERMANENT, mg));
        EXPECT_TRUE(SectModel::Type(section, RS_VARIABLE, mp));
    }
    return section;
}

// The wall.

WallCalcModel::WallCalcModel(int kind, float thickness) : model(kind)
{
    CBMatQvRec* material = model.run->GetMaterial();
    EXPECT_TRUE(SectModel::Type(material, BM_B_CLASS, 30.0f));
    EXPECT_TRUE(SectModel::Type(material, BM_FSK, 500.0f));
    EXPECT_TRUE(SectModel::Type(model.run->GetGeometry(), VG_THICKNESS, thickness));
    EXPECT_TRUE(SectModel::Type(model.run->GetMember(), SB_LENGTH, 1000.0f));
}

CQvRecord* WallCalcModel::AddLoad(float n, float m)
{
    CQvRecord* load = model.AddRow(ST_LIST_CAPACITY_SECTIONS);
    EXPECT_NE(load, nullptr);
    if (load) {
        EXPECT_TRUE(SectModel::Type(load, SC_PERMANENT_N, n));
        EXPECT_TRUE(SectModel::Type(load, SC_PERMANENT_M, m));
    }
    return load;
}

// Fills the same two fields as AddLoad, but in the list of crack sections.
CQvRecord* WallCalcModel::AddCrackLoad(float n, float m)
{
    CQvRecord* load = model.AddRow(ST_LIST_CRACK_SECTIONS);
    EXPECT_NE(load, nullptr);
    if (load) {
        EXPECT_TRUE(SectModel::Type(load, SC_PERMANENT_N, n));
        EXPECT_TRUE(SectModel::Type(load, SC_PERMANENT_M, m));
    }
    return load;
}
