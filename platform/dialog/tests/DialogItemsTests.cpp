// The controls of the programs' forms, as the forms of the punching, soil
// and beam programs have always laid them out: the same class, text, id,
// style and place, to the unit.
#include "platform/dialog/DialogItems.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace {

// Checks the builders of dialog items and templates purely as values: no window is made. Each row
// of the first test's table pairs a built item with one written out by hand. Same compares the two
// field by field, and Describe prints the built one when they differ. The other tests read the
// fields of whole templates: style, caption, font, items and count. The expected styles are plain
// numbers, so a change to a shared style constant shows up here and cannot alter both sides at
// once.
struct Case {
    const char* what;
    DialogItemTemplate built;
    DialogItemTemplate expected;
};

// Prints each field that Same compares, so a failure shows which one is off. A null text is
// written as "(null)" and an empty one as "[]", because the two count as different. The test for
// null is also needed because a std::string cannot be made from a null pointer; className has no
// such test and must be set.
std::string Describe(const DialogItemTemplate& item)
{
    return std::string(item.className) + " [" + (item.text ? item.text : "(null)") + "] id " +
           std::to_string(item.id) + " style " + std::to_string(item.style) + " at " + std::to_string(item.x) + "," +
           std::to_string(item.y) + " size " + std::to_string(item.cx) + "x" + std::to_string(item.cy) +
           " ex " + std::to_string(item.exStyle);
}

// Texts and class names are compared by content, since equal literals need not share an address.
// All nine fields take part, exStyle included, which the builders leave at 0.
bool Same(const DialogItemTemplate& a, const DialogItemTemplate& b)
{
    // Two null texts are equal, and a null and an empty text are not. The first comparison must
    // come before strcmp: once it holds, a non-null a.text means that b.text is non-null too.
    const bool texts = (a.text == nullptr) == (b.text == nullptr) && (!a.text || std::strcmp(a.text, b.text) == 0);
    return std::strcmp(a.className, b.className) == 0 && texts && a.id == b.id && a.style == b.style &&
           a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy && a.exStyle == b.exStyle;
}

} // namespace

TEST(DialogItems, EachBuilderGivesTheControlTheFormsHad)
{
    using namespace DialogItems;
    // The expected style is the sum of its flags. For the plain edit, 0x10810082 is WS_VISIBLE
    // 0x10000000, WS_BORDER 0x800000, WS_TABSTOP 0x10000, ES_AUTOHSCROLL 0x80 and ES_RIGHT 0x2.
    // The id -1 stands where a builder puts IDC_STATIC.
    const Case cases[] = {
        {"group", Group("Inndata", 7, 7, 176, 196), {"Button", "Inndata", -1, 0x10000007, 7, 7, 176, 196}},
        {"label, 2 below its row", Label(-1, "GammaC:", 14, 19, 46),
         {"Static", "GammaC:", -1, 0x10000000, 14, 21, 46, 8}},
        {"named label", Label(2101, "C:", 14, 67, 46), {"Static", "C:", 2101, 0x10000000, 14, 69, 46, 8}},
        {"edit, right-aligned", Edit(1004, 114, 19, 40), {"Edit", nullptr, 1004, 0x10810082, 114, 19, 40, 12}},
        {"shown value, no tab stop", Shown(1032, 56, 24, 30), {"Edit", nullptr, 1032, 0x10800882, 56, 24, 30, 12}},
        {"list, 80 down", List(1036, 114, 163, 50), {"ComboBox", nullptr, 1036, 0x10210003, 114, 163, 50, 80}},
        {"drop list, 80 down", Drop(1012, 114, 51, 50), {"ComboBox", nullptr, 1012, 0x10210002, 114, 51, 50, 80}},
        {"list of a form that drops 90", List(1040, 62, 147, 40, 90),
         {"ComboBox", nullptr, 1040, 0x10210003, 62, 147, 40, 90}},
        {"drop list, typed into", Drop(1012, 62, 67, 40, 90),
         {"ComboBox", nullptr, 1012, 0x10210002, 62, 67, 40, 90}},
        {"check box, 1 below its row", Check(1528, "Bruk 6. utg. av NS3473?", 14, 51, 150),
         {"Button", "Bruk 6. utg. av NS3473?", 1528, 0x10010003, 14, 52, 150, 10}},
        {"spin buttons", Spin(1021, 94, 99), {"msctls_updown32", nullptr, 1021, 0x10000020, 94, 99, 9, 12}},
        {"grid", Grid(2000, "MaxCols=6 MaxRows=1", 14, 118, 309, 86),
         {"SPR32X30_SpreadSheet", "MaxCols=6 MaxRows=1", 2000, 0x10810000, 14, 118, 309, 86}},
        {"default button", Button(1, "OK", 140, 10, true), {"Button", "OK", 1, 0x10010001, 140, 10, 56, 14}},
        {"button", Button(2, "Avbryt", 140, 28), {"Button", "Avbryt", 2, 0x10010000, 140, 28, 56, 14}},
        // The controls whose place, size and style a form gives itself.
        {"text of its own height", Static(-1, "", 8, 10, 144, 10, kLabelStyle | SS_CENTER),
         {"Static", "", -1, 0x10000001, 8, 10, 144, 10}},
        {"read-only edit, a tab stop", EditBox(1101, 72, 7, 40, 12, kEditStyle | ES_READONLY),
         {"Edit", nullptr, 1101, 0x10810882, 72, 7, 40, 12}},
        {"edit of its own height", EditBox(1102, 47, 13, 137, 13, kTextStyle),
         {"Edit", nullptr, 1102, 0x10810080, 47, 13, 137, 13}},
        {"list of its own size", ComboBox(1103, 76, 7, 80, 60), {"ComboBox", nullptr, 1103, 0x10210003, 76, 7, 80, 60}},
        {"list box", ListBox(1104, 7, 17, 150, 150), {"ListBox", nullptr, 1104, 0x10a10001, 7, 17, 150, 150}},
        {"first button of a group", PushButton(1, "OK", 135, 7, 50, 14, kDefaultStyle | WS_GROUP),
         {"Button", "OK", 1, 0x10030001, 135, 7, 50, 14}},
        {"button of its own size", PushButton(2, "Avbryt", 170, 25, 50, 14),
         {"Button", "Avbryt", 2, 0x10010000, 170, 25, 50, 14}},
        {"check box of its own height", CheckBox(1105, "Vis", 14, 40, 120, 12),
         {"Button", "Vis", 1105, 0x10010003, 14, 40, 120, 12}},
        {"radio button", Radio(1106, "Beregne", 14, 52, 98, 10), {"Button", "Beregne", 1106, 0x10000009, 14, 52, 98, 10}},
        {"hidden group box", GroupBox("", 4, 2, 120, 16, BS_GROUPBOX), {"Button", "", -1, 0x7, 4, 2, 120, 16}},
        {"navigation bar's place", BarPlace(1107), {"Button", "", 1107, 0x7, 4, 2, 120, 16}},
        {"tree", Tree(1108, 7, 7, 190, 150), {"SysTreeView32", nullptr, 1108, 0x10810007, 7, 7, 190, 150}},
        {"step mark", Mark("QvMerke", 1109, 8, 22), {"QvMerke", nullptr, 1109, 0x10000000, 8, 22, 10, 10}},
        {"any other window", Control("AfxWnd", nullptr, 1110, WS_VISIBLE | WS_BORDER, 160, 7, 110, 140),
         {"AfxWnd", nullptr, 1110, 0x10800000, 160, 7, 110, 140}},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports each row that differs.
    for (const Case& c : cases)
        EXPECT_TRUE(Same(c.built, c.expected)) << c.what << ": " << Describe(c.built);
    // Row 0 starts at the group's top plus 12: 7 + 12 = 19.
    EXPECT_EQ(RowY(7, 0), 19);
    // Rows count from 0, so row 5 is the sixth: 7 + 12 + 5 * 16 = 99.
    EXPECT_EQ(RowY(7, 5), 99);
}

TEST(DialogItems, FormsAndDialogsInTheProgramsFont)
{
    using namespace DialogItems;
    // Both templates point into this array and do not copy it, so it has to live as long as they
    // are read.
    static const DialogItemTemplate items[] = {Button(1, "OK", 140, 10, true)};
    const DialogTemplate form = Form(325, 210, items);
    // WS_CHILD alone: a form carries no caption or frame bits, though its font fields are filled
    // in all the same.
    EXPECT_EQ(form.style, 0x40000000u);
    EXPECT_EQ(form.cx, 325);
    EXPECT_EQ(form.cy, 210);
    EXPECT_STREQ(form.caption, "");
    EXPECT_STREQ(form.fontName, "MS Sans Serif");
    EXPECT_EQ(form.pointSize, 8);
    EXPECT_EQ(form.count, 1u);
    const DialogTemplate dialog = Dialog(197, 116, "Utsparing egenskaper", items);
    // WS_POPUP 0x80000000, WS_CAPTION 0xC00000, WS_SYSMENU 0x80000 and DS_MODALFRAME 0x80
    // together.
    EXPECT_EQ(dialog.style, 0x80c80080u);
    EXPECT_STREQ(dialog.caption, "Utsparing egenskaper");
    EXPECT_STREQ(dialog.fontName, "MS Sans Serif");
    // Compares addresses: the template refers to the very array it was given.
    EXPECT_EQ(dialog.items, items);
}

// An outline of any style takes the count of its items from them, whether
// an array, a vector or a part of one, and keeps the caption and font it
// is given: a form without a caption has none, not an empty one.
TEST(DialogItems, AnOutlineTakesItsStyleCaptionFontAndCountFromWhatItIsGiven)
{
    using namespace DialogItems;
    static const DialogItemTemplate pair[] = {Button(1, "OK", 140, 10, true), Button(2, "Avbryt", 140, 28)};
    // A vector must also stay unchanged while a template points at it, since growing it could move
    // its items.
    static const std::vector<DialogItemTemplate> three = {Label(-1, "A", 7, 7, 20), Edit(1001, 30, 7, 40),
                                                          Label(-1, "mm", 74, 7, 20)};
    const struct {
        const char* what;
        DialogTemplate built;
        DWORD style;
        const char* caption;
        const char* font;
        WORD pointSize;
        // Compared by address, so a copy of the items would fail.
        const DialogItemTemplate* items;
        // The row made from first(1) has the same address as the full pair but a count of 1, so
        // only this field tells them apart.
        std::size_t count;
    } cases[] = {
        {"page of a property sheet", PropertyPage(305, 190, "Geometri", pair), 0x40c00440u, "Geometri",
         "MS Sans Serif", 8, pair, 2},
        {"modal dialog naming its font", Outline(kDialogStyle | DS_SETFONT, 217, 55, "Om", pair), 0x80c800c0u, "Om",
         "MS Sans Serif", 8, pair, 2},
        {"form of a vector's items", Form(325, 210, three), 0x40000000u, "", "MS Sans Serif", 8, three.data(), 3},
        {"form of the first of two items, without a caption",
         Outline(kFormStyle, 340, 140, nullptr, std::span(pair).first(1)), 0x40000000u, nullptr, "MS Sans Serif", 8,
         pair, 1},
        {"child in a font of its own", Outline(kFormStyle, 100, 40, "", three, "Arial", 10), 0x40000000u, "", "Arial",
         10, three.data(), 3},
    };
    for (const auto& c : cases) {
        // Adds the row's name to any failure below, as the expectations themselves do not say
        // which row they belong to.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.built.style, c.style);
        EXPECT_EQ(c.built.x, 0);
        EXPECT_EQ(c.built.y, 0);
        // A null caption must come back as null; an empty string in its place fails here.
        if (c.caption == nullptr) {
            EXPECT_EQ(c.built.caption, nullptr);
        } else {
            EXPECT_STREQ(c.built.caption, c.caption);
        }
        EXPECT_STREQ(c.built.fontName, c.font);
        EXPECT_EQ(c.built.pointSize, c.pointSize);
        EXPECT_EQ(c.built.items, c.items);
        EXPECT_EQ(c.built.count, c.count);
        EXPECT_EQ(c.built.exStyle, 0u);
    }
    // The table holds no sizes, so width and height are checked on the first row only.
    EXPECT_EQ(cases[0].built.cx, 305);
    EXPECT_EQ(cases[0].built.cy, 190);
}
