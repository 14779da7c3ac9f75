// The term tables of a combination: which cells cannot be typed, the load
// case of a term chosen by its name, and the calculated terms.
#include "SoilModel.h"

#include "programs/qvsoil/model/CEnkKombGeoInfo.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

namespace {

CQvRecord* AddTerm(CQvRecordList* terms, CQvRecord* loadCase, int criterion)
{
    CQvRecord* term = terms->GetRecordAt(terms->AddTail(nullptr));
    term->SetRecordPtr(loadCase, 0, nullptr, EK_LOAD_CASE);
    term->SetInt(criterion, kTyped, nullptr, EK_CRITERION);
    return term;
}

} // namespace

TEST(TermTables, TheFactorsOfAnExcludedLoadCaseAndPsiOfAPermanentTermAreLocked)
{
    SoilModel model(GT_MODEL_FOOTING);
    auto* wind = static_cast<CLastGeoRec*>(model.Append(ST_LIST_LOAD_CASES));
    wind->SetString("Vind", kTyped, nullptr, LCF_NAME);
    auto* combination = static_cast<CKombGeoRec*>(model.Append(ST_LIST_COMBINATIONS));
    combination->SetInt(GT_COMBINATION_CAPACITY, 0, nullptr, KB_KIND);
    CLastGeoRec* ground =
        model.Problem()->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, combination, false);
    CQvRecordList* terms = combination->GetEntries();
    AddTerm(terms, wind, EK_PERMANENT);
    CQvRecord* variable = AddTerm(terms, wind, EK_VARIABLE_TOTAL);
    AddTerm(terms, ground, EK_VARIABLE_TOTAL);
    AddTerm(terms, nullptr, EK_VARIABLE_TOTAL);
    CEnkKombGeoInfo layout;
    layout.BindCombination(model.run, 0, true);
    ASSERT_EQ(layout.GetCombination(), combination);

    // Row by row: the locks of columns 0 to 4.
    const struct {
        int row;
        int locked[5];
    } cases[] = {
        {0, {0, 0, 0, 0, 1}}, // permanent: psi locked
        {1, {0, 0, 0, 0, 0}}, // variable
        {2, {0, 1, 1, 1, 0}}, // the ground pressure: left out of a capacity combination
        {3, {0, 0, 0, 0, 0}}, // no load case
        {4, {0, 1, 1, 1, 1}}, // a new row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(layout.IsCellLocked(column, c.row), c.locked[column]) << column;
    }
    // Psi follows the criterion, whatever the smallest factor holds.
    variable->PutFloat(1.0f, EK_MIN_FACTOR);
    EXPECT_EQ(layout.IsCellLocked(EKC_PSI, 1), 0);
    variable->SetInt(EK_PERMANENT, kTyped, nullptr, EK_CRITERION);
    EXPECT_EQ(layout.IsCellLocked(EKC_PSI, 1), 1);
    // In a stability combination the ground pressure is taken in.
    combination->SetInt(GT_COMBINATION_STABILITY, 0, nullptr, KB_KIND);
    EXPECT_EQ(layout.IsCellLocked(EKC_MAX_FACTOR, 2), 0);
    layout.UnbindAllColumns();
}

TEST(TermTables, TheLoadCaseOfATermIsNamed)
{
    SoilModel model(GT_MODEL_WALL);
    auto* own = static_cast<CLastGeoRec*>(model.Append(ST_LIST_LOAD_CASES));
    own->SetString("Egenlast", kTyped, nullptr, LCF_NAME);
    auto* snow = static_cast<CLastGeoRec*>(model.Append(ST_LIST_LOAD_CASES));
    snow->SetString("Snø", kTyped, nullptr, LCF_NAME);
    auto* combination = static_cast<CKombGeoRec*>(model.Append(ST_LIST_COMBINATIONS));
    CQvRecord* term = AddTerm(combination->GetEntries(), own, EK_PERMANENT);
    CEnkKombGeoInfo layout;
    layout.BindCombination(model.run, 0, false);
    CString name;
    ASSERT_TRUE(layout.GetStringCell(name, EKC_LOAD_CASE, 0));
    EXPECT_EQ(name, "Egenlast");
    EXPECT_EQ(layout.SetStringCell("Snø", kTyped, nullptr, EKC_LOAD_CASE, 0), 1);
    EXPECT_EQ(term->GetRecordPtr(EK_LOAD_CASE), snow);
    // An unknown or empty name changes nothing.
    for (const char* text : {"Vind", ""}) {
        EXPECT_EQ(layout.SetStringCell(text, kTyped, nullptr, EKC_LOAD_CASE, 0), 0);
        EXPECT_EQ(term->GetRecordPtr(EK_LOAD_CASE), snow);
    }
    term->SetRecordPtr(nullptr, 0, nullptr, EK_LOAD_CASE);
    ASSERT_TRUE(layout.GetStringCell(name, EKC_LOAD_CASE, 0));
    EXPECT_EQ(name, "");
    layout.UnbindAllColumns();

    // The calculated terms show the name of their calculated load case.
    CLastGeoRec* weight = model.Problem()->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, false);
    AddTerm(combination->GetCalculatedTerms(), weight, EK_PERMANENT);
    CEnkKombResultInfo results;
    results.BindCombination(model.run, 0, false);
    ASSERT_TRUE(results.GetStringCell(name, EKC_LOAD_CASE, 0));
    EXPECT_EQ(name, "Egenvekt fundament");
    EXPECT_EQ(results.GetSource(), combination->GetCalculatedTerms());
    results.UnbindAllColumns();
}
