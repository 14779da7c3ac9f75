// The shared template of the concrete material's form: each control the
// program names once and of its kind, none for a field the program lacks,
// the program's wording and its own input rows, and its controls to the
// right of the crack data.
#include "concrete/ui/ConcreteMaterialTemplate.h"

#include "platform/dialog/CommonControls.h"
#include "platform/window/WinStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A form with every field, its controls numbered from 100 and its labels
// from 200.
ConcreteMaterialForm FullForm()
{
    ConcreteMaterialForm form;
    form.controls = {.gammaC = 100, .gammaS = 101, .cClass = 102, .density = 103, .fsk = 104, .fskb = 105,
                     .tolerance = 106, .humidity = 107, .age = 108, .environment = 109, .corrosion = 110,
                     .steel = 111, .longTerm = 112, .sixthEdition = 113, .bClass = 114, .exposure = 115,
                     .life = 116, .eck = 117, .ecn = 118, .epsCn = 119, .epsC0 = 120, .epsCu = 121, .ftk = 122,
                     .ftn = 123, .fcn = 124, .crackLoad = 125, .crackWidth = 126, .crackFactor = 127,
                     .minCover = 128};
    form.labels = {.cLabel = 200, .environmentLabel = 202, .bLabel = 203, .lbLabel = 204, .exposureLabel = 206,
                   .lifeLabel = 207, .lifeUnit = 208, .fskSpin = 209, .fskbSpin = 210};
    return form;
}

const ConcreteMaterialTexts kTexts{.gammaC = "GammaC:",
                                   .gammaS = "GammaS:",
                                   .tolerance = "Toleranse:",
                                   .humidity = "Relativ fuktighet RH:",
                                   .age = "Alder ved pålasting t0:",
                                   .ecn = "Bjelkens E-modul Ecn:",
                                   .crackLoad = "Rissdel:"};

std::vector<const DialogItemTemplate*> ItemsOf(const DialogTemplate& dialog, int id)
{
    std::vector<const DialogItemTemplate*> found;
    for (std::size_t i = 0; i < dialog.count; ++i) {
        if (dialog.items[i].id == id)
            found.push_back(&dialog.items[i]);
    }
    return found;
}

const DialogItemTemplate* TextItem(const DialogTemplate& dialog, const std::string& text)
{
    for (std::size_t i = 0; i < dialog.count; ++i) {
        if (dialog.items[i].text && text == dialog.items[i].text)
            return &dialog.items[i];
    }
    return nullptr;
}

} // namespace

TEST(ConcreteMaterialTemplate, EachControlStandsOnceAndOfItsKind)
{
    ConcreteMaterialTemplate material(FullForm(), kTexts);
    const DialogTemplate& dialog = material.Build();
    struct Case {
        int id;
        std::string className;
        DWORD style; // bits the control must have
    };
    const DWORD list = CBS_DROPDOWNLIST;
    const DWORD drop = CBS_DROPDOWN;
    const Case cases[] = {
        {100, "Edit", ES_RIGHT},        {101, "Edit", ES_RIGHT},     {102, "ComboBox", drop},
        {103, "Edit", ES_RIGHT},        {104, "Edit", ES_RIGHT},     {105, "Edit", ES_RIGHT},
        {106, "Edit", ES_RIGHT},        {107, "ComboBox", drop},     {108, "Edit", ES_RIGHT},
        {109, "ComboBox", list},        {110, "ComboBox", list},     {111, "ComboBox", list},
        {112, "Edit", ES_RIGHT},        {113, "Button", BS_AUTOCHECKBOX}, {114, "ComboBox", drop},
        {115, "ComboBox", list},        {116, "ComboBox", drop},     {117, "Edit", ES_RIGHT},
        {118, "Edit", ES_RIGHT},        {119, "Edit", ES_RIGHT},     {120, "Edit", ES_RIGHT},
        {121, "Edit", ES_RIGHT},        {122, "Edit", ES_RIGHT},     {123, "Edit", ES_RIGHT},
        {124, "Edit", ES_RIGHT},        {125, "Edit", ES_RIGHT},     {126, "Edit", ES_RIGHT | WS_TABSTOP},
        {127, "Edit", ES_RIGHT | WS_TABSTOP}, {128, "Edit", ES_RIGHT | WS_TABSTOP},
        {200, "Static", SS_LEFT},       {202, "Static", SS_LEFT},    {203, "Static", SS_LEFT},
        {204, "Static", SS_LEFT},       {206, "Static", SS_LEFT},    {207, "Static", SS_LEFT},
        {208, "Static", SS_LEFT},       {209, "msctls_updown32", UDS_ARROWKEYS},
        {210, "msctls_updown32", UDS_ARROWKEYS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto items = ItemsOf(dialog, c.id);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(std::string(items[0]->className), c.className);
        EXPECT_EQ(items[0]->style & c.style, c.style);
        EXPECT_NE(items[0]->style & WS_VISIBLE, 0u);
    }
    // "C:" and "B:"/"LB:" share the row of the quality, "Miljø:" and
    // "Eksponer:" the row of the class: the view shows one edition's.
    EXPECT_EQ(ItemsOf(dialog, 200)[0]->y, ItemsOf(dialog, 203)[0]->y);
    EXPECT_EQ(ItemsOf(dialog, 102)[0]->y, ItemsOf(dialog, 114)[0]->y);
    EXPECT_EQ(ItemsOf(dialog, 109)[0]->y, ItemsOf(dialog, 115)[0]->y);
    // The spin buttons stand right of their edits, on their rows.
    EXPECT_EQ(ItemsOf(dialog, 209)[0]->y, ItemsOf(dialog, 104)[0]->y);
    EXPECT_EQ(ItemsOf(dialog, 209)[0]->x, ItemsOf(dialog, 104)[0]->x + ItemsOf(dialog, 104)[0]->cx);
    EXPECT_EQ(ItemsOf(dialog, 210)[0]->y, ItemsOf(dialog, 105)[0]->y);
}

TEST(ConcreteMaterialTemplate, FieldsTheProgramLacksHaveNoControls)
{
    // The punching program's form: no humidity, age, steel type, long-term
    // share, crack load or crack data.
    ConcreteMaterialForm form = FullForm();
    for (int* field : {&form.controls.humidity, &form.controls.age, &form.controls.steel, &form.controls.longTerm,
                       &form.controls.crackLoad, &form.controls.crackWidth, &form.controls.crackFactor,
                       &form.controls.minCover, &form.labels.fskSpin})
        *field = kNoField;
    ConcreteMaterialTemplate material(form, kTexts);
    const DialogTemplate& dialog = material.Build();
    for (const int id : {107, 108, 111, 112, 125, 126, 127, 128, 209})
        EXPECT_TRUE(ItemsOf(dialog, id).empty()) << id;
    for (const int id : {100, 104, 105, 110, 113, 124, 210})
        EXPECT_EQ(ItemsOf(dialog, id).size(), 1u) << id;
}

TEST(ConcreteMaterialTemplate, TheProgramsWordingAndOwnRowsStandInTheirPlaces)
{
    const ConcreteMaterialRow rows[] = {{300, "Red. av støttemoment:"}, {301, "Egen rad:"}};
    ConcreteMaterialTexts texts = kTexts;
    ConcreteMaterialTemplate plain(FullForm(), texts);
    const DialogTemplate plainDialog = plain.Build();
    texts.ownRows = rows;
    ConcreteMaterialTemplate own(FullForm(), texts);
    const DialogTemplate& dialog = own.Build();

    for (const char* text : {"GammaC:", "GammaS:", "Toleranse:", "Relativ fuktighet RH:", "Alder ved pålasting t0:",
                             "Bjelkens E-modul Ecn:", "Rissdel:", "Red. av støttemoment:", "Egen rad:",
                             "Materialdata", "Beregnete materialdata", "Rissdata", "Bruk 6. utg. av NS3473?"})
        EXPECT_NE(TextItem(dialog, text), nullptr) << text;
    EXPECT_EQ(TextItem(plainDialog, "Red. av støttemoment:"), nullptr);
    // The label of a row stands on its edit's row.
    EXPECT_EQ(TextItem(dialog, "GammaC:")->y, ItemsOf(dialog, 100)[0]->y + 2);
    EXPECT_EQ(TextItem(dialog, "Red. av støttemoment:")->y, ItemsOf(dialog, 300)[0]->y + 2);

    // The own rows follow the long-term share; the design life and the
    // edition move down a row each, and the form grows by two rows.
    const short row = 16;
    EXPECT_EQ(ItemsOf(dialog, 300)[0]->y, ItemsOf(dialog, 112)[0]->y + row);
    EXPECT_EQ(ItemsOf(dialog, 301)[0]->y, ItemsOf(dialog, 112)[0]->y + 2 * row);
    EXPECT_EQ(ItemsOf(dialog, 116)[0]->y, ItemsOf(plainDialog, 116)[0]->y + 2 * row);
    EXPECT_EQ(ItemsOf(dialog, 113)[0]->y, ItemsOf(plainDialog, 113)[0]->y + 2 * row);
    EXPECT_EQ(dialog.cy, plainDialog.cy + 2 * row);
    // The derived values keep their places.
    EXPECT_EQ(ItemsOf(dialog, 117)[0]->y, ItemsOf(plainDialog, 117)[0]->y);
}

TEST(ConcreteMaterialTemplate, TheProgramsControlsStandRightOfTheCrackData)
{
    const DialogItemTemplate grid[] = {{"Static", "Langtidsverdier", 400, WS_VISIBLE | SS_LEFT,
                                        ConcreteMaterialTemplate::Right(), ConcreteMaterialTemplate::Top(), 132, 8}};
    ConcreteMaterialTemplate material(FullForm(), kTexts);
    const DialogTemplate& dialog = material.Build(grid, ConcreteMaterialTemplate::Right() + 139);
    ASSERT_EQ(ItemsOf(dialog, 400).size(), 1u);
    EXPECT_EQ(dialog.cx, ConcreteMaterialTemplate::Right() + 139);
    EXPECT_EQ(dialog.style & WS_CHILD, static_cast<DWORD>(WS_CHILD));
    for (std::size_t i = 0; i < dialog.count; ++i) {
        if (dialog.items[i].id != 400) {
            EXPECT_LE(dialog.items[i].x + dialog.items[i].cx, ConcreteMaterialTemplate::Right()) << i;
        }
    }
    // Without controls of its own the form ends at the crack data.
    ConcreteMaterialTemplate plain(FullForm(), kTexts);
    EXPECT_EQ(plain.Build().cx, ConcreteMaterialTemplate::Right());
}
