// The behaviour of the concrete material's form that every program shares,
// run in each program on its own view: the field each control shows, the
// choices and common values of the combo boxes, the crack data editable in
// a severe environment only, the controls of each edition with the label
// of light-weight concrete, and the spin buttons' step.
//
// A program runs them on the fixture of its tests that opens its material
// view:
//     class Host : public testing::Test (or the program's fixture) {
//     protected:
//         CConcreteMaterialView* OpenView();
//         CBMatQvRec* Material();
//     };
//     INSTANTIATE_TYPED_TEST_SUITE_P(Program, ConcreteMaterialView, Host);
// The controls are those the program's form names; a field the form lacks
// is passed over. A host whose crack data follow the exposure class alone
// says so (static constexpr bool kCrackDataByExposureOnly = true).
#pragma once

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CRissdataQvRec.h"
#include "concrete/ui/CConcreteMaterialView.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/model/testmodel/DecimalText.h"
#include "platform/dialog/CommonControls.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

template <class Host>
class ConcreteMaterialView : public Host {
protected:
    static constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;
    using Control = int ConcreteMaterialFields::*;
    using Label = int ConcreteMaterialLabels::*;

    void SetUp() override
    {
        m_view = this->OpenView();
        ASSERT_NE(m_view, nullptr);
        m_material = this->Material();
        ASSERT_NE(m_material, nullptr);
    }

    int Id(Control control) const { return m_view->GetForm().controls.*control; }
    int Id(Label label) const { return m_view->GetForm().labels.*label; }
    bool Has(Control control) const { return Id(control) != kNoField; }

    // The controls that change with the edition, and those of each.
    std::set<int> EditionControls() const
    {
        return {Id(&ConcreteMaterialLabels::cLabel),        Id(&ConcreteMaterialFields::cClass),
                Id(&ConcreteMaterialLabels::environmentLabel), Id(&ConcreteMaterialFields::environment),
                Id(&ConcreteMaterialLabels::bLabel),        Id(&ConcreteMaterialLabels::lbLabel),
                Id(&ConcreteMaterialLabels::exposureLabel), Id(&ConcreteMaterialFields::exposure),
                Id(&ConcreteMaterialLabels::lifeLabel),     Id(&ConcreteMaterialFields::life),
                Id(&ConcreteMaterialLabels::lifeUnit),      Id(&ConcreteMaterialFields::bClass)};
    }
    std::set<int> FifthEdition() const
    {
        return {Id(&ConcreteMaterialLabels::cLabel), Id(&ConcreteMaterialFields::cClass),
                Id(&ConcreteMaterialLabels::environmentLabel), Id(&ConcreteMaterialFields::environment)};
    }
    std::set<int> SixthEditionWith(Label strengthLabel) const
    {
        return {Id(strengthLabel),
                Id(&ConcreteMaterialLabels::exposureLabel),
                Id(&ConcreteMaterialFields::exposure),
                Id(&ConcreteMaterialLabels::lifeLabel),
                Id(&ConcreteMaterialFields::life),
                Id(&ConcreteMaterialLabels::lifeUnit),
                Id(&ConcreteMaterialFields::bClass)};
    }
    std::set<int> Shown(const std::set<int>& ids) const
    {
        std::set<int> shown;
        for (const int id : ids) {
            if (ShowsControl(*m_view, id))
                shown.insert(id);
        }
        return shown;
    }
    static constexpr Control kCrackEdits[] = {&ConcreteMaterialFields::crackWidth, &ConcreteMaterialFields::crackFactor,
                                              &ConcreteMaterialFields::minCover};
    // Which of the crack-data edits are read-only.
    std::vector<bool> CrackEditsReadOnly() const
    {
        std::vector<bool> readOnly;
        for (const Control control : kCrackEdits) {
            CWnd* edit = m_view->GetDlgItem(Id(control));
            readOnly.push_back(edit && (edit->GetStyle() & ES_READONLY) != 0);
        }
        return readOnly;
    }
    void SetEdition(int sixth)
    {
        if (m_material->GetInt(BM_SIXTH_EDITION) != sixth)
            ClickCheckBox(*m_view, Id(&ConcreteMaterialFields::sixthEdition));
        ASSERT_EQ(m_material->GetInt(BM_SIXTH_EDITION), sixth);
    }
    void Undo(int times)
    {
        for (int i = 0; i < times; ++i)
            m_view->GetParentFrame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
        ProcessTestEvents();
    }

    CConcreteMaterialView* m_view = nullptr;
    CBMatQvRec* m_material = nullptr;
};

TYPED_TEST_SUITE_P(ConcreteMaterialView);

TYPED_TEST_P(ConcreteMaterialView, EachControlShowsItsField)
{
    using F = ConcreteMaterialFields;
    // The strength class of the edition in use is the input; the other
    // follows from it. The crack data are the user's in a severe
    // environment; in another they show what the material holds.
    struct Case {
        bool crackData;
        int field;
        float value;
        int F::*control;
        std::string shown;
        int sixthEdition = 1;
        int environment = 2;
    };
    const Case cases[] = {
        {false, BM_GAMMA_C, 1.5f, &F::gammaC, Number("1", "50")},
        {false, BM_GAMMA_S, 1.25f, &F::gammaS, Number("1", "25")},
        {false, BM_GAMMA_S, 1.15f, &F::gammaS, Number("1", "15")},
        {false, BM_C_CLASS, 45.0f, &F::cClass, Number("45", "0"), 0},
        {false, BM_DENSITY, 2300.0f, &F::density, Number("2300")},
        {false, BM_FSK, 400.0f, &F::fsk, Number("400")},
        {false, BM_FSK, 460.0f, &F::fsk, Number("460")},
        {false, BM_FSKB, 300.0f, &F::fskb, Number("300")},
        {false, BM_TOLERANCE, 15.0f, &F::tolerance, Number("15", "0")},
        {false, BM_HUMIDITY, 70.0f, &F::humidity, Number("70")},
        {false, BM_AGE, 90.0f, &F::age, Number("90")},
        {false, BM_LONG_TERM_SHARE, 0.5f, &F::longTerm, Number("0", "500")},
        {false, BM_B_CLASS, 45.0f, &F::bClass, Number("45", "0")},
        {false, BM_DESIGN_LIFE, 100.0f, &F::life, Number("100")},
        {false, BM_ECK, 31000.0f, &F::eck, Number("31000")},
        {false, BM_ECN, 29000.0f, &F::ecn, Number("29000")},
        {false, BM_EPS_CN, -1.5f, &F::epsCn, Number("-1", "50")},
        {false, BM_EPS_CO, -2.25f, &F::epsC0, Number("-2", "25")},
        {false, BM_EPS_CU, -3.5f, &F::epsCu, Number("-3", "50")},
        {false, BM_FTK, 2.5f, &F::ftk, Number("2", "50")},
        {false, BM_FTN, 1.75f, &F::ftn, Number("1", "75")},
        {false, BM_FCN, 22.5f, &F::fcn, Number("22", "50")},
        {false, BM_CRACK_LOAD, 0.75f, &F::crackLoad, Number("0", "75")},
        // Environment class "SA" of the older edition: the user's own.
        {true, RD_CRACK_WIDTH, 0.2f, &F::crackWidth, Number("0", "2"), 0, 3},
        {true, RD_FACTOR, 2.5f, &F::crackFactor, Number("2", "5"), 0, 3},
        {true, RD_COVER, 45.0f, &F::minCover, Number("45"), 0, 3},
        // Environment class "MA" of the 6th edition: shown all the same.
        {true, RD_CRACK_WIDTH, 0.2f, &F::crackWidth, Number("0", "2")},
        {true, RD_FACTOR, 2.5f, &F::crackFactor, Number("2", "5")},
        {true, RD_COVER, 45.0f, &F::minCover, Number("45")},
    };
    CBMatQvRec* material = this->m_material;
    for (const Case& c : cases) {
        if (!this->Has(c.control))
            continue;
        SCOPED_TRACE(testing::Message() << "control " << this->Id(c.control) << ", value " << c.value);
        CQvRecord* record = c.crackData ? static_cast<CQvRecord*>(material->GetCrackData()) : material;
        ASSERT_NE(record, nullptr);
        ASSERT_TRUE(material->SetInt(c.sixthEdition, this->kTyped, nullptr, BM_SIXTH_EDITION));
        ASSERT_TRUE(material->SetInt(c.environment, this->kTyped, nullptr, BM_ENVIRONMENT));
        ASSERT_TRUE(record->SetFloat(c.value, this->kTyped, nullptr, c.field));
        ProcessTestEvents();
        EXPECT_EQ(ControlText(*this->m_view, this->Id(c.control)), c.shown);
    }
    // The choices show the text of the value.
    struct Choice {
        int field;
        int value;
        int F::*control;
        const char* shown;
    };
    const Choice choices[] = {
        {BM_ENVIRONMENT, 0, &F::environment, "LA"}, {BM_ENVIRONMENT, 3, &F::environment, "SA"},
        {BM_EXPOSURE, 0, &F::exposure, "X0"},       {BM_EXPOSURE, 19, &F::exposure, "XSA"},
        {BM_CORROSION, 1, &F::corrosion, "Korrosjonsømfintlig"},
        {BM_STEEL_TYPE, 3, &F::steel, "Nett"},      {BM_STEEL_TYPE, 1, &F::steel, "Preget stål"},
    };
    for (const Choice& c : choices) {
        if (!this->Has(c.control))
            continue;
        SCOPED_TRACE(testing::Message() << "control " << this->Id(c.control) << ", value " << c.value);
        ASSERT_TRUE(material->SetInt(c.value, this->kTyped, nullptr, c.field));
        ProcessTestEvents();
        EXPECT_EQ(ControlText(*this->m_view, this->Id(c.control)), c.shown);
    }
    // The check box is the edition.
    const int sixth = this->Id(&F::sixthEdition);
    ASSERT_TRUE(material->SetInt(1, this->kTyped, nullptr, BM_SIXTH_EDITION));
    ProcessTestEvents();
    EXPECT_EQ(this->m_view->SendDlgItemMessage(sixth, BM_GETCHECK), BST_CHECKED);
    ASSERT_TRUE(material->SetInt(0, this->kTyped, nullptr, BM_SIXTH_EDITION));
    ProcessTestEvents();
    EXPECT_EQ(this->m_view->SendDlgItemMessage(sixth, BM_GETCHECK), BST_UNCHECKED);
    // Typing into an edit stores the value.
    TypeInto(*this->m_view, this->Id(&F::gammaC), Number("1", "4"));
    EXPECT_FLOAT_EQ(material->GetFloat(BM_GAMMA_C), 1.4f);
}

TYPED_TEST_P(ConcreteMaterialView, TheComboBoxesOfferTheirChoicesAndCommonValues)
{
    using F = ConcreteMaterialFields;
    CWnd& view = *this->m_view;
    EXPECT_EQ(ComboItems(view, this->Id(&F::environment)), (std::vector<std::string>{"LA", "NA", "MA", "SA"}));
    const std::vector<std::string> exposure = ComboItems(view, this->Id(&F::exposure));
    ASSERT_EQ(exposure.size(), 20u);
    EXPECT_EQ(exposure.front(), "X0");
    EXPECT_EQ(exposure[1], "XC1");
    EXPECT_EQ(exposure[3], "XC3");
    EXPECT_EQ(exposure.back(), "XSA");
    EXPECT_EQ(ComboItems(view, this->Id(&F::corrosion)),
              (std::vector<std::string>{"Lite korrosjonsømfintlig", "Korrosjonsømfintlig"}));
    if (this->Has(&F::steel)) {
        EXPECT_EQ(ComboItems(view, this->Id(&F::steel)),
                  (std::vector<std::string>{"Kamstål", "Preget stål", "Glattstål", "Nett"}));
    }
    // The common values: whole numbers, or in the format of their field
    // where the program writes them so.
    const char* decimals = this->m_view->GetForm().commonValuesInFieldFormat ? "0" : nullptr;
    const auto numbers = [](std::vector<const char*> wholes, const char* decimals) {
        std::vector<std::string> texts;
        for (const char* whole : wholes)
            texts.push_back(Number(whole, decimals));
        return texts;
    };
    EXPECT_EQ(ComboItems(view, this->Id(&F::cClass)), numbers({"15", "25", "35", "45", "55", "65", "75", "85"}, decimals));
    if (this->Has(&F::humidity)) {
        EXPECT_EQ(ComboItems(view, this->Id(&F::humidity)), (std::vector<std::string>{"40", "70", "100"}));
    }
    EXPECT_EQ(ComboItems(view, this->Id(&F::bClass)),
              numbers({"10", "12", "20", "25", "30", "35", "45", "55", "65", "75", "85", "95"}, decimals));
    EXPECT_EQ(ComboItems(view, this->Id(&F::life)), (std::vector<std::string>{"50", "100"}));
    // A new material: environment MA, exposure XC3.
    EXPECT_EQ(ControlText(view, this->Id(&F::environment)), "MA");
    EXPECT_EQ(ControlText(view, this->Id(&F::exposure)), "XC3");

    // A choice stores the value of its text.
    ASSERT_TRUE(ChooseItem(view, this->Id(&F::exposure), 7));
    EXPECT_EQ(this->m_material->GetInt(BM_EXPOSURE), 7);
    if (this->Has(&F::steel)) {
        ASSERT_TRUE(ChooseItem(view, this->Id(&F::steel), 2));
        EXPECT_EQ(this->m_material->GetInt(BM_STEEL_TYPE), 2);
    }
}

TYPED_TEST_P(ConcreteMaterialView, TheCrackDataAreEditableInEnvironmentClassSAOnly)
{
    using F = ConcreteMaterialFields;
    CWnd& view = *this->m_view;
    CBMatQvRec* material = this->m_material;
    if (!this->Has(&F::crackWidth))
        GTEST_SKIP() << "The form shows no crack data.";
    if constexpr (requires { TypeParam::kCrackDataByExposureOnly; })
        GTEST_SKIP() << "The program's own tests hold its rule of the crack data.";
    // A new material uses the 6th edition, environment MA.
    EXPECT_EQ(material->GetInt(BM_SIXTH_EDITION), 1);
    EXPECT_EQ(this->CrackEditsReadOnly(), (std::vector<bool>{true, true, true}));
    this->SetEdition(0);
    struct Case {
        int environment;
        bool readOnly;
    };
    // "MA" (2) makes wd, kt and Minc read-only.
    const Case cases[] = {{3, false}, {2, true}, {0, true}, {1, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "environment " << c.environment);
        ASSERT_TRUE(ChooseItem(view, this->Id(&F::environment), c.environment));
        EXPECT_EQ(material->GetInt(BM_ENVIRONMENT), c.environment);
        EXPECT_EQ(this->CrackEditsReadOnly(), std::vector<bool>(3, c.readOnly));
        // The values of the class show at once.
        for (int field = RD_CRACK_WIDTH; field <= RD_COVER; ++field) {
            CString value;
            material->GetCrackData()->FormatFloat(value, field, 0);
            EXPECT_EQ(ControlText(view, this->Id(this->kCrackEdits[field])), std::string(value.c_str())) << field;
        }
    }
    // Editable, they take what is typed.
    TypeInto(view, this->Id(&F::minCover), "55");
    EXPECT_FLOAT_EQ(material->GetCrackData()->GetFloat(RD_COVER), 55.0f);
    // Back to the 6th edition the environment still rules.
    this->SetEdition(1);
    EXPECT_EQ(this->CrackEditsReadOnly(), (std::vector<bool>{false, false, false}));
    TypeInto(view, this->Id(&F::minCover), "60");
    EXPECT_FLOAT_EQ(material->GetCrackData()->GetFloat(RD_COVER), 60.0f);
}

TYPED_TEST_P(ConcreteMaterialView, EachEditionShowsItsControlsAndLightWeightConcreteTheLabelLB)
{
    using L = ConcreteMaterialLabels;
    CWnd& view = *this->m_view;
    const int density = this->Id(&ConcreteMaterialFields::density);
    const std::set<int> all = this->EditionControls();
    this->SetEdition(1);
    TypeInto(view, density, "2400");
    EXPECT_EQ(this->Shown(all), this->SixthEditionWith(&L::bLabel));
    EXPECT_EQ(ControlText(view, this->Id(&L::bLabel)), "B:");
    EXPECT_EQ(ControlText(view, this->Id(&L::lbLabel)), "LB:");
    EXPECT_EQ(ControlText(view, this->Id(&L::lifeLabel)), "Levetid");
    EXPECT_EQ(ControlText(view, this->Id(&L::lifeUnit)), "år");
    EXPECT_EQ(ControlText(view, this->Id(&L::exposureLabel)), "Eksponer:");
    EXPECT_EQ(TextsThatDoNotFit(view), std::vector<int>());
    SaveViewPicture(view, "Materialdata 6. utgave.png");

    // Light-weight concrete below 2200 kg/m3.
    for (const char* light : {"2100", "1900"}) {
        TypeInto(view, density, light);
        EXPECT_FLOAT_EQ(this->m_material->GetFloat(BM_DENSITY), std::stof(light));
        EXPECT_EQ(this->Shown(all), this->SixthEditionWith(&L::lbLabel)) << light;
    }
    SaveViewPicture(view, "Materialdata 6. utgave lettbetong.png");
    TypeInto(view, density, "2200");
    EXPECT_EQ(this->Shown(all), this->SixthEditionWith(&L::bLabel));
    TypeInto(view, density, "2199");
    EXPECT_EQ(this->Shown(all), this->SixthEditionWith(&L::lbLabel));

    // The older edition: the C class and the environment class, neither
    // label of the B class, whatever the density.
    this->SetEdition(0);
    EXPECT_EQ(this->Shown(all), this->FifthEdition());
    for (const char* typed : {"2400", "2100"}) {
        TypeInto(view, density, typed);
        EXPECT_EQ(this->Shown(all), this->FifthEdition()) << typed;
    }
    EXPECT_EQ(TextsThatDoNotFit(view), std::vector<int>());
    SaveViewPicture(view, "Materialdata 5. utgave.png");

    // Undo of the densities and the edition brings the controls of the
    // edition back.
    this->Undo(3);
    ASSERT_EQ(this->m_material->GetInt(BM_SIXTH_EDITION), 1);
    EXPECT_EQ(this->Shown(all), this->SixthEditionWith(&L::lbLabel));
}

TYPED_TEST_P(ConcreteMaterialView, TheSpinButtonsStepTheYieldStrengthsByTheFormsStep)
{
    using F = ConcreteMaterialFields;
    using L = ConcreteMaterialLabels;
    struct Case {
        int L::*spin;
        int F::*edit;
        int field;
    };
    const Case cases[] = {{&L::fskSpin, &F::fsk, BM_FSK}, {&L::fskbSpin, &F::fskb, BM_FSKB}};
    const double step = this->m_view->GetForm().spinStep;
    const auto text = [](double value) { return std::to_string(static_cast<int>(value)); };
    for (const Case& c : cases) {
        const int spinId = this->Id(c.spin);
        const int editId = this->Id(c.edit);
        SCOPED_TRACE(testing::Message() << "spin " << spinId);
        CWnd* spin = this->m_view->GetDlgItem(spinId);
        ASSERT_NE(spin, nullptr);
        const auto stepBy = [&](int delta) {
            NMUPDOWN change{};
            change.hdr.hwndFrom = spin->m_hWnd;
            change.hdr.idFrom = static_cast<UINT_PTR>(spinId);
            change.hdr.code = UDN_DELTAPOS;
            change.iDelta = delta;
            this->m_view->SendMessage(WM_NOTIFY, static_cast<WPARAM>(spinId), reinterpret_cast<LPARAM>(&change));
        };
        // From a new material's 500 MPa; the up arrow's change is negative.
        ASSERT_FLOAT_EQ(this->m_material->GetFloat(c.field), 500.0f);
        stepBy(-1);
        EXPECT_EQ(ControlText(*this->m_view, editId), text(500 + step));
        stepBy(-1);
        stepBy(1);
        stepBy(-1);
        EXPECT_EQ(ControlText(*this->m_view, editId), text(500 + 2 * step));
        // The step is stored when the edit is left.
        PressTestKey(this->m_view->GetDlgItem(editId)->m_hWnd, VK_TAB);
        ProcessTestEvents();
        EXPECT_FLOAT_EQ(this->m_material->GetFloat(c.field), static_cast<float>(500 + 2 * step));
    }
}

REGISTER_TYPED_TEST_SUITE_P(ConcreteMaterialView, EachControlShowsItsField,
                            TheComboBoxesOfferTheirChoicesAndCommonValues,
                            TheCrackDataAreEditableInEnvironmentClassSAOnly,
                            EachEditionShowsItsControlsAndLightWeightConcreteTheLabelLB,
                            TheSpinButtonsStepTheYieldStrengthsByTheFormsStep);
