// The concrete material of the beam design program: the reduction of the
// support moments, the printout by edition, the questions of its views,
// the self-weight loads that follow its specific weight, and its clipboard
// form with the long-term values of the sections.
#include "BeamModel.h"

#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteChoices.h"
#include "concrete/members/CRissdataQvRec.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/testmodel/SpoolDump.h"
#include "platform/base/Cp1252.h"
#include "platform/testsupport/SourceFiles.h"
#include "statics/model/CEnkLastQvRec.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/CBMatKBInfo.h"
#include "programs/qvbeam/model/CBMatKBRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "statics/model/CEgenLastKBRec.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CLoadTypes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Hands back whatever the run holds, without a null check. The first test asserts that the
// material exists; the others use the pointer directly.
CBMatKBRec* Material(const BeamModel& model)
{
    return model.run->GetConcreteMaterial();
}

// Attaches to the clipboard as it stands at the call, so a test must have put its data there
// first.
COleDataObject Clipboard()
{
    COleDataObject data;
    data.AttachClipboard();
    return data;
}

} // namespace

TEST(BeamMaterial, TheProgramMakesItsMaterialAndGeneralData)
{
    BeamModel model;
    ASSERT_NE(Material(model), nullptr);
    // The cast checks the program's own type behind the base pointer. A missing record fails here
    // as well, since casting null gives null.
    EXPECT_NE(dynamic_cast<CKGenArmKBRec*>(model.run->GetGeneralReinforcement()), nullptr);
    // A slab model's general data know it.
    BeamModel slab(QB_MODEL_SLAB);
    EXPECT_EQ(slab.run->GetGeneralReinforcement()->GetSlabFlag(), 1);
    // The model built without a kind is the counter-check: a flag set for both models would pass
    // the line above but fail here.
    EXPECT_EQ(model.run->GetGeneralReinforcement()->GetSlabFlag(), 0);
}

TEST(BeamMaterial, TheReductionOfSupportMomentsStaysWithinItsLimits)
{
    BeamModel model;
    CBMatKBRec* material = Material(model);
    EXPECT_EQ(material->GetFloat(BM_SUPPORT_REDUCTION), 0.0f);
    // A refused value makes Type return false and leaves the field as it was, so the next read
    // must still give 0. With 0.15 accepted below, the upper limit lies from 0.15 up to but not
    // including 0.2.
    EXPECT_FALSE(BeamModel::Type(material, BM_SUPPORT_REDUCTION, 0.2f));
    EXPECT_EQ(material->GetFloat(BM_SUPPORT_REDUCTION), 0.0f);
    EXPECT_TRUE(BeamModel::Type(material, BM_SUPPORT_REDUCTION, 0.15f));
    EXPECT_FALSE(BeamModel::Type(material, BM_SUPPORT_REDUCTION, -0.01f));
    // One read settles two things: 0.15 was stored, and the refused -0.01 did not replace it.
    EXPECT_FLOAT_EQ(material->GetFloat(BM_SUPPORT_REDUCTION), 0.15f);
    EXPECT_EQ(material->GetRecordInfo()->GetFieldFormat(BM_SUPPORT_REDUCTION), "%.2f");
}

TEST(BeamMaterial, ThePrintoutNamesTheStrengthClassOfItsEdition)
{
    struct Case {
        int sixth;
        float density;
        const char* label;
        const char* symbol;
        const char* environment;
    };
    // In the sixth edition the density chooses the symbol, LB at 2100 and B at 2400. The last case
    // has the light density too but expects C, so there the edition decides.
    for (const Case c : {Case{1, 2100, "Fasthetsklasse", "LB", "Eksponeringsklasse"},
                         Case{1, 2400, "Fasthetsklasse", "B", "Eksponeringsklasse"},
                         Case{0, 2100, "Zavudakvalitet", "C", "Miljøklasse"}}) {
        SCOPED_TRACE(c.symbol);
        // A new model for each case keeps the edition and density of one case out of the next.
        BeamModel model;
        CBMatKBRec* material = Material(model);
        ASSERT_TRUE(BeamModel::TypeInt(material, BM_SIXTH_EDITION, c.sixth));
        ASSERT_TRUE(BeamModel::Type(material, BM_DENSITY, c.density));
        const PrintedReport report =
            PrintReport(model, [&](CVrkPrintFile& file) { material->PrintData(file, false); });
        EXPECT_GE(report.Find(c.label), 0);
        // The symbols follow the labels: the class's after GammaS.
        const int gammaS = report.Find("GammaS");
        // Must stop the test before the index is used: -1 cast to size_t plus 1 wraps round to 0,
        // and the first text of the report would be compared instead.
        ASSERT_GE(gammaS, 0);
        EXPECT_EQ(report.texts[static_cast<size_t>(gammaS) + 1], c.symbol);
        EXPECT_GE(report.Find("Mreduksjon"), 0);
        EXPECT_GE(report.Find(c.environment), 0);
        // Compares two truth values, so the row must be present in the sixth edition and absent in
        // the other.
        EXPECT_EQ(report.Find("Dimensjonerende levetid") >= 0, c.sixth != 0);
        EXPECT_LT(report.Find("Bjelkens E-modul"), 0);
        // The derived values and the long-term values of the sections come
        // when asked for.
        model.AddGeometry(QB_KIND_RECTANGLE)->PutString("R1", TG_NAME);
        // A second, separate report of the same material. The first was made before R1 existed and
        // stays unchanged.
        const PrintedReport derived =
            PrintReport(model, [&](CVrkPrintFile& file) { material->PrintData(file, true); });
        EXPECT_GE(derived.Find("Bjelkens E-modul"), 0);
        EXPECT_GE(derived.Find("EcL (MPa)"), 0);
        EXPECT_GE(derived.Find("R1"), 0);
    }
}

TEST(BeamMaterial, TheMaterialBlockPrintsTheSameEveryRecordAndArgument)
{
    // Every row of the block, of both editions, normal and light concrete,
    // with and without the derived values, pinned record by record.
    const struct {
        int sixth;
        float density;
        bool derived;
        const char* printout; // in tests/printouts
    } cases[] = {
        {1, 2100, true, "material-6th-2100-derived.txt"},  {1, 2400, true, "material-6th-2400-derived.txt"},
        {0, 2400, true, "material-5th-2400-derived.txt"},  {1, 2400, false, "material-6th-2400.txt"},
        {0, 2100, false, "material-5th-2100.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sixth << " " << c.density << " " << c.derived);
        BeamModel model;
        CBMatKBRec* material = Material(model);
        ASSERT_TRUE(BeamModel::TypeInt(material, BM_SIXTH_EDITION, c.sixth));
        ASSERT_TRUE(BeamModel::Type(material, BM_DENSITY, c.density));
        // The section is added for the cases without derived values too, so their printouts are
        // pinned with a section present.
        model.AddGeometry(QB_KIND_RECTANGLE)->PutString("R1", TG_NAME);
        model.run->LoadDefaultPageLayout();
        CVrkPrintFile file;
        file.SetRunRecord(model.run);
        // The spool is opened here by hand, not through PrintReport, because the dump below is
        // taken from the open file itself.
        ASSERT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
        material->PrintData(file, c.derived);
        const std::string dump = SpoolDumpFrom(file, "Materialdata");
        // An empty dump would equal an empty expected text, so it is ruled out before the
        // comparison.
        ASSERT_FALSE(dump.empty());
        const std::string expected = SourceFileText(std::string("programs/qvbeam/model/tests/printouts/") + c.printout);
        // The dump is in code page 1252 and is converted to match the UTF-8 text of the expected
        // file. Letters such as ø differ in bytes between the two.
        EXPECT_EQ(Cp1252ToUtf8(dump), expected);
    }
}

TEST(BeamMaterial, OnlyASevereEnvironmentLetsTheCrackDataBeEdited)
{
    BeamModel model;
    CBMatKBInfo layout;
    layout.SetMainSource(model.run);
    // Relies on the environment constants being consecutive with CM_ENV_SA as the last. The layout
    // stays attached throughout, so its answer has to follow each newly typed value.
    for (int environment = CM_ENV_LA; environment <= CM_ENV_SA; ++environment) {
        ASSERT_TRUE(BeamModel::TypeInt(Material(model), BM_ENVIRONMENT, environment));
        EXPECT_EQ(layout.IsSevereEnvironment(), environment == CM_ENV_SA) << environment;
    }
    // The crack data of the material show in columns 29 to 31.
    float width = 0.0f;
    // The loop has left the material in CM_ENV_SA, so the cell is read in the severe environment.
    EXPECT_TRUE(layout.GetFloatCell(width, MC_CRACK_WIDTH, 0));
    EXPECT_EQ(width, Material(model)->GetCrackData()->GetFloat(0));
    layout.SetSource(nullptr);
}

TEST(BeamMaterial, ANewSpecificWeightMakesTheSelfWeightLoadsAgain)
{
    BeamModel model;
    CBetTGQvRec* section = model.AddGeometry(QB_KIND_RECTANGLE);
    model.AppendSpan(6000.0f);
    CLasterKBList* loadCases = model.run->GetLoadCaseList();
    ASSERT_EQ(loadCases->AddSelfWeightCase(), 1);
    CEgenLastKBRec* selfWeight = loadCases->FindSelfWeightCase();
    // Looks the load up at every call instead of keeping a pointer, because a change of density
    // may replace the load record.
    const auto intensity = [&] { return selfWeight->FindBarLoad(model.Span(0))->GetFloat(EL_Q1); };
    const float area = section->GetFloat(TG_AREA);
    ASSERT_TRUE(BeamModel::Type(Material(model), BM_DENSITY, 2400.0f));
    // The load is proportional to density and area: an area of 180000 would give 2400 x 180000 x
    // 1e-8 = 4.32.
    EXPECT_FLOAT_EQ(intensity(), 2400.0f * area * 1e-8f);
    // A second, different weight shows that the load follows a change, even if the material had
    // started at 2400.
    ASSERT_TRUE(BeamModel::Type(Material(model), BM_DENSITY, 1800.0f));
    EXPECT_FLOAT_EQ(intensity(), 1800.0f * area * 1e-8f);
}

TEST(BeamMaterial, APastedMaterialOverwritesTheLongTermValuesOfTheSectionsRowByRow)
{
    BeamModel from;
    from.AddGeometry(QB_KIND_RECTANGLE);
    from.AddGeometry(QB_KIND_TBEAM);
    ASSERT_TRUE(BeamModel::Type(Material(from), BM_SUPPORT_REDUCTION, 0.1f));
    // The rows get different values, 1.5 and 2.5, so that swapped rows would be noticed.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(BeamModel::Type(from.Geometry(i)->GetMaterialSections()->GetAt(0), MS_CREEP, 1.5f + i));
    // Has to succeed before the paste, which would otherwise read whatever the clipboard held
    // earlier.
    ASSERT_TRUE(ToClipboard(Material(from)->CopyToClipboard()));

    BeamModel to;
    to.AddGeometry(QB_KIND_RECTANGLE);
    to.AddGeometry(QB_KIND_RECTANGLE);
    to.AddGeometry(QB_KIND_RECTANGLE);
    // Read before the paste: the source has only two sections, so the third has no row to take and
    // must keep this value.
    const float third = to.Geometry(2)->GetMaterialSections()->GetAt(0)->GetFloat(MS_CREEP);
    EXPECT_EQ(Material(to)->Paste(Clipboard()), QvPasteResult::kPasted);
    EXPECT_FLOAT_EQ(Material(to)->GetFloat(BM_SUPPORT_REDUCTION), 0.1f);
    EXPECT_FLOAT_EQ(to.Geometry(0)->GetMaterialSections()->GetAt(0)->GetFloat(MS_CREEP), 1.5f);
    // The row copied from the T-beam lands on a rectangle: rows are matched by position, not by
    // the kind of section.
    EXPECT_FLOAT_EQ(to.Geometry(1)->GetMaterialSections()->GetAt(0)->GetFloat(MS_CREEP), 2.5f);
    EXPECT_FLOAT_EQ(to.Geometry(2)->GetMaterialSections()->GetAt(0)->GetFloat(MS_CREEP), third);
}
