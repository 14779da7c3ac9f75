// The bending schedule: its options, the frame of the file, the entries of
// the stirrups and of the longitudinal bars (straight, bent, hooked and
// hairpins), and the marks that run through them.
#include "BeamModel.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/base/StringTable.h"
#include "programs/qvbeam/model/BendingScheduleIndex.h"
#include "programs/qvbeam/model/BendingScheduleLines.h"
#include "programs/qvbeam/model/CBoyeListeKonvRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CStatikkStavKB.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Gives the PROG line a fixed text that the expected files can spell out.
const StringTableEntry kProgramTitle[] = {{IDS_QB_PROGRAM_TITLE, "Rarizevideza versjon 6.22.0"}};

// The schedule as written, the date line masked.
struct Schedule {
    // What WriteBendingSchedule returned. It can be false although lines were written, namely when
    // an entry had to be left out.
    bool written = false;
    // The raw file with its real date; a comparison of whole files has to mask the date itself.
    std::string bytes;
    std::vector<std::string> lines; // without CR LF, the date masked
};

// Writes the schedule into memory and cuts it into lines at CR LF, keeping the raw bytes beside
// them.
Schedule Write(BeamModel& model)
{
    // Must come before the writing, which puts the title into the PROG line.
    CStringTableRegistry::Register(kProgramTitle);
    CMemFile file;
    Schedule schedule;
    {
        CArchive ar(&file, CArchive::store);
        schedule.written = model.run->WriteBendingSchedule(ar);
        // The flush has to happen before the file is detached below, or the last lines could be
        // missing.
        ar.Close();
    }
    const std::vector<BYTE> data = file.Detach();
    schedule.bytes.assign(data.begin(), data.end());
    std::string::size_type from = 0;
    while (from < schedule.bytes.size()) {
        const std::string::size_type end = schedule.bytes.find("\r\n", from);
        if (end == std::string::npos) {
            // A tail without its line end is marked rather than dropped, so that it can't match an
            // expected line.
            schedule.lines.push_back(schedule.bytes.substr(from) + "<no CR LF>");
            break;
        }
        std::string line = schedule.bytes.substr(from, end - from);
        // A search backwards from position 0 can match only at the start, which makes this a test
        // for the prefix.
        if (line.rfind("DATE = ", 0) == 0)
            line = "DATE = <masked>";
        schedule.lines.push_back(line);
        from = end + 2;
    }
    return schedule;
}

// The entries between "[BARS]" and "[VRL-END]".
std::vector<std::string> Entries(BeamModel& model)
{
    // Use this only for models whose schedule is whole: a false result fails the test, though the
    // entries are still collected.
    const Schedule schedule = Write(model);
    EXPECT_TRUE(schedule.written);
    std::vector<std::string> entries;
    bool inside = false;
    for (const std::string& line : schedule.lines) {
        // The end mark is looked for before the line is stored and the start mark after it, so
        // neither mark gets among the entries.
        if (line == "[VRL-END]")
            inside = false;
        if (inside)
            entries.push_back(line);
        if (line == "[BARS]")
            inside = true;
    }
    return entries;
}

// Builds the first line of an entry. Bar(1, 16, 2) gives "BAR1 = 1; 16; 1; ; 2; ; NS-B500C; ; ;_";
// the shape line that follows is spelled out by each test. The default grade and steel code are
// those of a model whose options and material are untouched.
std::string Bar(int mark, int diameter, int count, const char* grade = "B500C", int code = 1)
{
    std::ostringstream line;
    line << "BAR1 = " << mark << "; " << diameter << "; " << code << "; ; " << count << "; ; NS-" << grade
         << "; ; ;_";
    return line.str();
}

// A beam of two spans of 5000 mm, 300 x 600, covers 40 below, 50 above
// and 30 at the sides; the top face of the second span lies 100 mm lower.
struct ScheduleBeam : BeamModel {
    explicit ScheduleBeam(int modelKind = QB_MODEL_BEAM) : BeamModel(modelKind)
    {
        // The geometry is made before the spans are appended. A slab keeps the width and height
        // its geometry comes with, while a beam has both typed in.
        CBetTGQvRec* section = AddGeometry(modelKind == QB_MODEL_SLAB ? QB_KIND_SLAB : QB_KIND_RECTANGLE);
        if (modelKind != QB_MODEL_SLAB) {
            Type(section, RT_WIDTH, 300.0f);
            Type(section, RT_HEIGHT, 600.0f);
        }
        AppendSpan(5000.0f);
        AppendSpan(5000.0f);
        CKGenArmKBRec* general = run->GetGenerationOptions();
        general->PutFloat(40.0f, GA_BOTTOM_COVER);
        general->PutFloat(50.0f, GA_TOP_COVER);
        general->PutFloat(30.0f, GA_SIDE_COVER);
    }
    CBoyeListeKonvRec* Options() const { return run->GetBendingOptions(); }
    // Passing 0 leaves a shape at the value a new document has, which is how the tests mark the
    // shapes they don't look at.
    void Shapes(int stirrup, int mainBar, int hairpin)
    {
        Options()->PutInt(stirrup, BL_STIRRUP_SHAPE);
        Options()->PutInt(mainBar, BL_MAIN_BAR_SHAPE);
        Options()->PutInt(hairpin, BL_HAIRPIN_SHAPE);
    }
    // Tests pass three different grades so that an entry shows which of the options it was taken
    // from.
    void Grades(LPCTSTR stirrup, LPCTSTR mainBar, LPCTSTR hairpin)
    {
        Options()->PutString(stirrup, BL_STIRRUP_GRADE);
        Options()->PutString(mainBar, BL_MAIN_BAR_GRADE);
        Options()->PutString(hairpin, BL_HAIRPIN_GRADE);
    }
    // Adds a group of 16 mm bars. f1 and f2 are the anchorage factors at its start and end; they
    // decide whether an end stays straight, gets a leg or hook, or turns into hairpins. No spacing
    // is set, so slab tests, which pass 0 for n, put one afterwards.
    CKLArmSKBRec* Bars(CQvRecordList* list, float x1, float x2, int n, float depth, float f1, float f2)
    {
        CKLArmSKBRec* group = AddBars(list, x1, x2);
        group->PutFloat(16.0f, LA_DIAMETER);
        group->PutInt(n, LA_BARS);
        group->PutFloat(depth, LA_DEPTH);
        group->PutFloat(f1, LA_START_FACTOR);
        group->PutFloat(f2, LA_END_FACTOR);
        return group;
    }
    CKLArmBKBRec* Stirrups(float x1, float x2, int legs, float spacing)
    {
        // The stirrups belong to the first span whatever their range, so the section they are bent
        // to stays the same even when x2 lies beyond 5000.
        CKLArmBKBRec* stirrups = AddStirrups(Span(0), x1, x2);
        stirrups->PutFloat(10.0f, BO_DIAMETER);
        stirrups->PutInt(legs, BO_LEGS);
        stirrups->PutFloat(spacing, BO_SPACING);
        return stirrups;
    }
    // Depths are counted from the top of the first span, so the second span then reaches from 100
    // to 700 instead of from 0 to 600. Legs at the two ends of a long bar thereby get different
    // lengths.
    void LowerSecondSpan() { run->GetGenerationOptions()->MemberOf(2)->PutFloat(100.0f, SK_OFFSET); }
};

} // namespace

TEST(BendingScheduleOptions, ANewDocumentHasTheDefaults)
{
    ScheduleBeam beam;
    const CBoyeListeKonvRec* options = beam.Options();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetInt(BL_STIRRUP_SHAPE), 0);
    EXPECT_EQ(options->GetInt(BL_MAIN_BAR_SHAPE), 0);
    EXPECT_EQ(options->GetInt(BL_HAIRPIN_SHAPE), 0);
    // The hairpin tests below rely on this limit without setting it.
    EXPECT_FLOAT_EQ(options->GetFloat(BL_HAIRPIN_LIMIT), 0.5f);
    EXPECT_FLOAT_EQ(options->GetFloat(BL_SLAB_WIDTH), 1000.0f);
    for (const int angle : {BL_STIRRUP_ANGLE, BL_MAIN_BAR_ANGLE, BL_HAIRPIN_ANGLE})
        EXPECT_FLOAT_EQ(options->GetFloat(angle), 180.0f) << angle;
    for (const int grade : {BL_STIRRUP_GRADE, BL_MAIN_BAR_GRADE, BL_HAIRPIN_GRADE})
        EXPECT_EQ(CString(options->GetString(grade)), "B500C") << grade;
    // Ties the literal used throughout these tests to the string table, where the program's
    // default is kept.
    EXPECT_EQ(LoadStringText(IDS_QB_DEFAULT_GRADE), "B500C");
}

TEST(BendingScheduleOptions, ChangesKeepTheCalculationState)
{
    ScheduleBeam beam;
    CBoyeListeKonvRec* options = beam.Options();
    // The flag that the rest of this test depends on: the changes below are typed, with hooks, and
    // must still leave the state alone.
    EXPECT_NE(options->GetRecordInfo()->GetRecordInfoFlags() & QV_INFO_KEEPS_CALC_STATE, 0);
    constexpr int state = QB_CALC_STATICS | QB_CALC_MINIMUM | QB_CALC_REQUIRED | QB_CALC_ULS_CHECK |
                          QB_CALC_QUANTITIES | QB_CALC_SECTION_REINFORCEMENT;
    // Set after the model is built, so that only the four changes to the options can disturb it.
    beam.doc.SetCalcState(state);
    EXPECT_TRUE(BeamModel::TypeInt(options, BL_STIRRUP_SHAPE, 3));
    EXPECT_TRUE(BeamModel::Type(options, BL_HAIRPIN_LIMIT, 0.3f));
    EXPECT_TRUE(BeamModel::Type(options, BL_SLAB_WIDTH, 1200.0f));
    EXPECT_TRUE(options->SetString("B500A", kTyped, nullptr, BL_MAIN_BAR_GRADE));
    EXPECT_EQ(beam.doc.GetCalcState(), state);
    EXPECT_EQ(options->GetKeptCalcState(BL_HAIRPIN_LIMIT), 0x0C12);
    // The limits of the fields: the limit between 0 and 1, the width up to
    // 100000 mm, the angles up to 180 degrees.
    struct Limits {
        int field;
        float upper;
    };
    for (const Limits& limits : {Limits{BL_HAIRPIN_LIMIT, 1.0f}, Limits{BL_SLAB_WIDTH, 100000.0f},
                                 Limits{BL_STIRRUP_ANGLE, 180.0f}}) {
        const CQvColInfo* info = options->GetRecordInfo()->GetColInfo(limits.field);
        ASSERT_NE(info, nullptr);
        // The lower limit is 0 for all three fields, so the table holds only the upper one.
        EXPECT_FLOAT_EQ(info->GetFloatLowerLimit(), 0.0f) << limits.field;
        EXPECT_FLOAT_EQ(info->GetFloatUpperLimit(), limits.upper) << limits.field;
    }
}

TEST(BendingScheduleFile, AModelWithoutReinforcementWritesTheFrame)
{
    ScheduleBeam beam;
    const Schedule schedule = Write(beam);
    EXPECT_TRUE(schedule.written);
    const std::vector<std::string> golden = {"[VRL-START]", "DATE = <masked>", "PROG = Rarizevideza versjon 6.22.0",
                                             "VER = 1",     "[BARS]",          "[VRL-END]"};
    EXPECT_EQ(schedule.lines, golden);
    // Every line ends with CR LF, and no bare line feed is left.
    size_t feeds = 0;
    for (size_t i = 0; i < schedule.bytes.size(); ++i) {
        if (schedule.bytes[i] == '\n') {
            ++feeds;
            EXPECT_TRUE(i > 0 && schedule.bytes[i - 1] == '\r') << i;
        }
    }
    // Six line ends for six lines, which also rules out empty lines or text after the last mark.
    EXPECT_EQ(feeds, golden.size());
    // The date is the user's short date and the time of day.
    const size_t date = schedule.bytes.find("DATE = ");
    const size_t end = schedule.bytes.find("\r\n", date);
    // Skips the seven characters of "DATE = " and stops before the CR LF.
    const std::string stamp = schedule.bytes.substr(date + 7, end - date - 7);
    // The form of a short date depends on the user's settings, so only a space between date and
    // time and a least length are checked.
    EXPECT_NE(stamp.find(' '), std::string::npos) << stamp;
    EXPECT_GE(stamp.size(), 10u) << stamp;
}

TEST(BendingScheduleFile, TheSteelCodeComesFromTheMaterialsSteelType)
{
    // Pairs of steel type and expected code. The code is not simply the type plus one: type 2
    // gives 0 and type 3 gives 3.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 0}, {3, 3}};
    for (const auto& [steelType, code] : cases) {
        ScheduleBeam beam;
        beam.run->GetFirstMaterial()->PutInt(steelType, BM_STEEL_TYPE);
        EXPECT_EQ(beam.run->GetScheduleSteelCode(), code) << steelType;
        // Factors of 0 give one straight group and so a single entry, whose first line carries the
        // code. The grade stays B500C for all four, since it comes from the options and not from
        // the steel type.
        beam.Bars(beam.run->GetBottomBars(), 40.0f, 4960.0f, 2, 550.0f, 0.0f, 0.0f);
        const std::vector<std::string> entries = Entries(beam);
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries[0], Bar(1, 16, 2, "B500C", code)) << steelType;
    }
}

// Stirrups Ø10 over 4000 mm at cc 200: 21 of them. The inside height is
// 600 - 50 - 40 = 510, the inside width 300 - 2 x 30 = 240 and the hook leg
// min(max(200, 300), 240, 510) = 240.
TEST(BendingScheduleStirrups, TheSetsOfTheLegsAndTheShapes)
{
    struct Case {
        int legs;
        int shape;
        // Bar lines and shape lines in turn. They are written with the default grade of Bar and
        // changed to the stirrup grade in the loop below.
        std::vector<std::string> entries;
    };
    // The widths are shares of the inside width 240 over the gaps between the legs, cut to whole
    // millimetres. Four legs have three gaps and give two sets of 240 x 2 / 3 = 160, so 2 x 21 =
    // 42. Six legs give 240 x 2 / 5 = 96 twice and 240 x 3 / 5 = 144 once; eight give 68 and 102,
    // both twice. Three legs come out as two do. The double shapes write a second bar with legs of
    // 240, and hooks go on the first bar only.
    const std::vector<Case> cases = {
        {2, BL_STIRRUP_CLOSED, {Bar(1, 10, 21), "NS-51; 240; 510; 240; 240; ; ;"}},
        {4, BL_STIRRUP_CLOSED, {Bar(1, 10, 42), "NS-51; 160; 510; 240; 240; ; ;"}},
        {6,
         BL_STIRRUP_CLOSED,
         {Bar(1, 10, 42), "NS-51; 96; 510; 240; 240; ; ;", Bar(1, 10, 21), "NS-51; 144; 510; 240; 240; ; ;"}},
        {8,
         BL_STIRRUP_CLOSED,
         {Bar(1, 10, 42), "NS-51; 68; 510; 240; 240; ; ;", Bar(1, 10, 42), "NS-51; 102; 510; 240; 240; ; ;"}},
        {3, BL_STIRRUP_CLOSED, {Bar(1, 10, 21), "NS-51; 240; 510; 240; 240; ; ;"}},
        {2, BL_STIRRUP_DOUBLE, {Bar(1, 10, 21), "NS-21; 510; 240; 510; ; ; ;", Bar(2, 10, 21),
                                "NS-21; 240; 240; 240; ; ; ;"}},
        {2, BL_STIRRUP_OPEN, {Bar(1, 10, 21), "NS-21; 510; 240; 510; ; ; ;"}},
        {2, BL_STIRRUP_CLOSED_HOOKS, {Bar(1, 10, 21), "NS-51-HLR; 240; 510; 240; 240; ; ;"}},
        {2, BL_STIRRUP_DOUBLE_HOOKS, {Bar(1, 10, 21), "NS-21-HLR; 510; 240; 510; ; ; ;", Bar(2, 10, 21),
                                      "NS-21; 240; 240; 240; ; ; ;"}},
        {2, BL_STIRRUP_OPEN_HOOKS, {Bar(1, 10, 21), "NS-21-HLR; 510; 240; 510; ; ; ;"}},
        {6,
         BL_STIRRUP_DOUBLE,
         {Bar(1, 10, 42), "NS-21; 510; 96; 510; ; ; ;", Bar(2, 10, 42), "NS-21; 240; 96; 240; ; ; ;",
          Bar(1, 10, 21), "NS-21; 510; 144; 510; ; ; ;", Bar(2, 10, 21), "NS-21; 240; 144; 240; ; ; ;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.legs) + " legs, shape " + std::to_string(c.shape));
        ScheduleBeam beam;
        beam.Shapes(c.shape, 0, 0);
        beam.Grades("B500A", "B500B", "G250");
        beam.Stirrups(0.0f, 4000.0f, c.legs, 200.0f);
        std::vector<std::string> expected = c.entries;
        for (std::string& line : expected) {
            // Shape lines hold no grade and pass unchanged. The old and the new text both have
            // eight characters.
            const size_t grade = line.find("NS-B500C");
            if (grade != std::string::npos)
                line.replace(grade, 8, "NS-B500A");
        }
        EXPECT_EQ(Entries(beam), expected);
    }
}

// A mark stands for a bar within one record, not for a width: with six closed legs both widths
// carry mark 1, and the next record starts at 2. A double shape uses two marks, which repeat for
// its second width, so eight legs give 1, 2, 1, 2 before the next record goes on with 3.
TEST(BendingScheduleStirrups, TheMarksRunOnAfterEachRecord)
{
    struct Case {
        int shape;
        int legs;
        std::vector<int> marks; // of the bar lines of two records
    };
    const Case cases[] = {
        {BL_STIRRUP_CLOSED, 2, {1, 2}},
        {BL_STIRRUP_CLOSED, 6, {1, 1, 2, 2}},
        {BL_STIRRUP_DOUBLE, 2, {1, 2, 3, 4}},
        {BL_STIRRUP_DOUBLE_HOOKS, 8, {1, 2, 1, 2, 3, 4, 3, 4}},
    };
    for (const Case& c : cases) {
        ScheduleBeam beam;
        beam.Shapes(c.shape, 0, 0);
        beam.Stirrups(0.0f, 2000.0f, c.legs, 200.0f);
        beam.Stirrups(2000.0f, 5000.0f, c.legs, 300.0f);
        std::vector<int> marks;
        for (const std::string& line : Entries(beam)) {
            // Shape lines are passed over, and stoi stops at the semicolon after the mark.
            if (line.rfind("BAR1 = ", 0) == 0)
                marks.push_back(std::stoi(line.substr(7)));
        }
        EXPECT_EQ(marks, c.marks) << c.shape << " " << c.legs;
    }
}

TEST(BendingScheduleStirrups, CountsOfTheRange)
{
    struct Case {
        float x2;
        float spacing;
        int count;
    };
    // 1000 at 200: trunc(6.5); no spacing: none, and no division by zero.
    const Case cases[] = {{4000.0f, 200.0f, 21}, {1000.0f, 200.0f, 6}, {5850.0f, 290.0f, 21}, {4000.0f, 0.0f, 0}};
    for (const Case& c : cases) {
        ScheduleBeam beam;
        beam.Stirrups(0.0f, c.x2, 2, c.spacing);
        const std::vector<std::string> entries = Entries(beam);
        // A count of 0 still writes both lines of the entry; it isn't left out.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0], Bar(1, 10, c.count)) << c.x2 << " " << c.spacing;
    }
}

// A bottom group of 3 Ø16 at depth 550 from 40 to 6480 (into the second
// span, whose top face lies 100 lower): the start leg 8 + 550 - 50 = 508,
// the end leg 8 + 450 - 50 = 408; the length 6440.
TEST(BendingScheduleBars, TheMainBarShapesByTheAnchorageFactors)
{
    struct Case {
        int shape;
        float f1;
        float f2;
        const char* line;
    };
    // A factor of 0.01 counts as no anchorage and leaves the end straight, while 0.3 anchors it.
    // With one bent end the leg comes first in the line whichever end it is, so 508 or 408 tells
    // the two apart, and the hooked form is HR for both. Straight bars name the hooked end
    // instead: HL for the start, HR for the end, HLR for both.
    const Case cases[] = {
        {BL_BAR_BENT, 0.0f, 0.0f, "NS-00; 6440; ; ; ; ; ;"},
        {BL_BAR_BENT_HOOKS, 0.01f, 0.01f, "NS-00; 6440; ; ; ; ; ;"},
        {BL_BAR_STRAIGHT_HOOKS, 0.01f, 0.0f, "NS-00; 6440; ; ; ; ; ;"},
        {BL_BAR_BENT, 0.3f, 0.0f, "NS-11; 508; 6440; ; ; ; ;"},
        {BL_BAR_BENT_HOOKS, 0.3f, 0.0f, "NS-11-HR; 508; 6440; ; ; ; ;"},
        {BL_BAR_BENT, 0.0f, 0.3f, "NS-11; 408; 6440; ; ; ; ;"},
        {BL_BAR_BENT_HOOKS, 0.0f, 0.3f, "NS-11-HR; 408; 6440; ; ; ; ;"},
        {BL_BAR_BENT, 0.3f, 0.4f, "NS-21; 508; 6440; 408; ; ; ;"},
        {BL_BAR_BENT_HOOKS, 0.3f, 0.4f, "NS-21-HLR; 508; 6440; 408; ; ; ;"},
        {BL_BAR_STRAIGHT_HOOKS, 0.3f, 0.0f, "NS-00-HL; 6440; ; ; ; ; ;"},
        {BL_BAR_STRAIGHT_HOOKS, 0.0f, 0.3f, "NS-00-HR; 6440; ; ; ; ; ;"},
        {BL_BAR_STRAIGHT_HOOKS, 0.3f, 0.4f, "NS-00-HLR; 6440; ; ; ; ; ;"},
        // At the hairpin limit itself the bar still anchors.
        {BL_BAR_BENT, 0.5f, 0.0f, "NS-11; 508; 6440; ; ; ; ;"},
    };
    for (const Case& c : cases) {
        ScheduleBeam beam;
        // Without the lower span both legs would be 508, and a mix-up of start and end wouldn't
        // show.
        beam.LowerSecondSpan();
        beam.Shapes(0, c.shape, 0);
        beam.Grades("B500A", "B500B", "G250");
        beam.Bars(beam.run->GetBottomBars(), 40.0f, 6480.0f, 3, 550.0f, c.f1, c.f2);
        // The main bar grade is expected, not that of the stirrups or hairpins.
        const std::vector<std::string> expected = {Bar(1, 16, 3, "B500B"), c.line};
        EXPECT_EQ(Entries(beam), expected) << c.shape << " " << c.f1 << " " << c.f2;
    }
}

// A top group at depth 50: its legs reach down to the bottom face less the
// bottom cover: 8 + (600 - 50) - 40 = 518 in the first span, 8 + 650 - 40
// = 618 in the lowered second one.
TEST(BendingScheduleBars, TopBarsBendDownToTheBottomFace)
{
    ScheduleBeam beam;
    beam.LowerSecondSpan();
    // The shape is left at its default, which bends both ends here. The factors differ but stay
    // under the hairpin limit, and the length is 9960 - 40 = 9920.
    beam.Bars(beam.run->GetTopBars(), 40.0f, 9960.0f, 4, 50.0f, 0.3f, 0.4f);
    const std::vector<std::string> expected = {Bar(1, 16, 4), "NS-21; 518; 9920; 618; ; ; ;"};
    EXPECT_EQ(Entries(beam), expected);
}

// Above "Grense S/N" (0.5) the end is anchored by hairpins.
TEST(BendingScheduleBars, HairpinsAboveTheLimit)
{
    struct Case {
        int shape;
        float f1;
        float f2;
        std::vector<std::string> entries;
    };
    // One end above the limit is enough to turn the whole group into hairpins, and no main bar
    // entry is left. Three bars give 3 / 2 = 1 horizontal hairpin in whole numbers, 300 - 2 x 30 =
    // 240 wide. Vertical ones keep all three bars and take the leg at the end with the larger
    // factor: 508 for 0.8 against 0.6. With equal factors the end of the group decides, hence 408.
    const std::vector<Case> cases = {
        // Horizontal: n / 2 of them, as wide as the section less the side
        // covers at the end with the larger factor.
        {BL_HAIRPIN_HORIZONTAL, 0.8f, 0.0f, {Bar(1, 16, 1, "G250"), "NS-21; 6440; 240; 6440; ; ; ;"}},
        {BL_HAIRPIN_HORIZONTAL_HOOKS, 0.0f, 0.8f, {Bar(1, 16, 1, "G250"), "NS-21-HLR; 6440; 240; 6440; ; ; ;"}},
        // Vertical: the group's own bars at that end, as wide as the leg
        // there.
        {BL_HAIRPIN_VERTICAL, 0.8f, 0.6f, {Bar(1, 16, 3, "G250"), "NS-21; 6440; 508; 6440; ; ; ;"}},
        {BL_HAIRPIN_VERTICAL_HOOKS, 0.6f, 0.6f, {Bar(1, 16, 3, "G250"), "NS-21-HLR; 6440; 408; 6440; ; ; ;"}},
    };
    for (const Case& c : cases) {
        ScheduleBeam beam;
        beam.LowerSecondSpan();
        // The main bars ask for hooks in every case, so hairpins without HLR show that they follow
        // their own shape option.
        beam.Shapes(0, BL_BAR_BENT_HOOKS, c.shape);
        beam.Grades("B500A", "B500B", "G250");
        beam.Bars(beam.run->GetBottomBars(), 40.0f, 6480.0f, 3, 550.0f, c.f1, c.f2);
        EXPECT_EQ(Entries(beam), c.entries) << c.shape << " " << c.f1 << " " << c.f2;
    }
}

// Vertical hairpins where a bottom and a top group end together: the top
// group writes them, as many as the larger of the two faces' counts; the
// bottom group writes nothing and its mark goes to the next entry.
TEST(BendingScheduleBars, VerticalHairpinsOfBothFacesAreWrittenOnce)
{
    struct Case {
        // The bottom group ends at 6480, so 6470 is near enough to share hairpins, while 6530,
        // exactly 50 away, is not.
        float topEnd;
        float topFactor;
        std::vector<std::string> entries;
    };
    // In the first case the top group writes max(5, 2) = 5 hairpins with its own length 6470 - 40
    // = 6430 and its own leg 618. They carry mark 1, as the silent bottom group has used none. In
    // the other two the bottom group writes its five first, and the top group follows with mark 2
    // and its own two bars.
    const std::vector<Case> cases = {
        {6470.0f, 0.9f, {Bar(1, 16, 5, "G250"), "NS-21; 6430; 618; 6430; ; ; ;"}},
        // 50 mm apart: two places.
        {6530.0f, 0.9f, {Bar(1, 16, 5, "G250"), "NS-21; 6440; 408; 6440; ; ; ;", Bar(2, 16, 2, "G250"),
                          "NS-21; 6490; 618; 6490; ; ; ;"}},
        // The top end anchors by itself: the bottom group writes its own.
        {6470.0f, 0.3f, {Bar(1, 16, 5, "G250"), "NS-21; 6440; 408; 6440; ; ; ;", Bar(2, 16, 2, "B500B"),
                          "NS-11; 618; 6430; ; ; ; ;"}},
    };
    for (const Case& c : cases) {
        ScheduleBeam beam;
        beam.LowerSecondSpan();
        beam.Shapes(0, BL_BAR_BENT, BL_HAIRPIN_VERTICAL);
        beam.Grades("B500A", "B500B", "G250");
        // The factor 0.8 at the end lies above the limit in all cases, so it is the top group that
        // decides the outcome.
        beam.Bars(beam.run->GetBottomBars(), 40.0f, 6480.0f, 5, 550.0f, 0.0f, 0.8f);
        beam.Bars(beam.run->GetTopBars(), 40.0f, c.topEnd, 2, 50.0f, 0.0f, c.topFactor);
        EXPECT_EQ(Entries(beam), c.entries) << c.topEnd << " " << c.topFactor;
    }
}

// In a slab the bars are counted for the strip width "Arm.bredde".
TEST(BendingScheduleBars, SlabBarsAreCountedForTheStripWidth)
{
    // Width over spacing plus 1.5 is cut to a whole number, as for stirrups: 1200 / 300 + 1.5 =
    // 5.5 gives 5. With no spacing the entry is still written, with a count of 0.
    struct Case {
        float width;
        float spacing;
        int count;
    };
    // 1000 / 150 + 1.5 = 8.17; 1000 / 180 + 1.5 = 7.06; no spacing: none.
    const Case cases[] = {{1000.0f, 150.0f, 8}, {1000.0f, 180.0f, 7}, {1200.0f, 300.0f, 5}, {1000.0f, 0.0f, 0}};
    for (const Case& c : cases) {
        ScheduleBeam slab(QB_MODEL_SLAB);
        slab.Options()->PutFloat(c.width, BL_SLAB_WIDTH);
        // The number of bars is passed as 0, so the expected counts can come only from the strip
        // width and the spacing put below.
        CKLArmSKBRec* group = slab.Bars(slab.run->GetBottomBars(), 30.0f, 9970.0f, 0, 160.0f, 0.0f, 0.0f);
        // Replaces the 16 mm that Bars has put.
        group->PutFloat(12.0f, LA_DIAMETER);
        group->PutFloat(c.spacing, LA_SPACING);
        const std::vector<std::string> expected = {Bar(1, 12, c.count), "NS-00; 9940; ; ; ; ; ;"};
        EXPECT_EQ(Entries(slab), expected) << c.width << " " << c.spacing;
    }
}

TEST(BendingScheduleBars, SlabHairpinsAreAsWideAsTheSpacing)
{
    ScheduleBeam slab(QB_MODEL_SLAB);
    slab.Shapes(0, 0, BL_HAIRPIN_HORIZONTAL);
    CKLArmSKBRec* group = slab.Bars(slab.run->GetBottomBars(), 30.0f, 4970.0f, 0, 160.0f, 0.9f, 0.0f);
    group->PutFloat(12.0f, LA_DIAMETER);
    group->PutFloat(150.0f, LA_SPACING);
    // The strip of 1000 holds 1000 / 150 + 1.5 = 8 bars, and two of them make one hairpin, hence
    // 4. Its width is the spacing 150, where a beam would use the section less its side covers.
    const std::vector<std::string> expected = {Bar(1, 12, 4), "NS-21; 4940; 150; 4940; ; ; ;"};
    EXPECT_EQ(Entries(slab), expected);
}

// The order of the file: bottom, top and flange bars, then the stirrups,
// the marks running on; the whole file byte for byte, the date masked.
TEST(BendingScheduleFile, TheListsInTheirOrderWithRunningMarks)
{
    ScheduleBeam beam;
    ASSERT_NE(beam.run->GetFlangeBars(), nullptr);
    // The records are added in about the reverse of the order expected in the file, so the order
    // must come from the lists and not from when a record was made. The two bottom groups keep
    // their order within the list.
    beam.Stirrups(0.0f, 4000.0f, 2, 200.0f);
    beam.Bars(beam.run->GetFlangeBars(), 40.0f, 9960.0f, 6, 40.0f, 0.0f, 0.0f)->PutFloat(10.0f, LA_DIAMETER);
    beam.Bars(beam.run->GetTopBars(), 40.0f, 9960.0f, 2, 50.0f, 0.0f, 0.0f);
    beam.Bars(beam.run->GetBottomBars(), 40.0f, 4960.0f, 3, 550.0f, 0.0f, 0.0f);
    beam.Bars(beam.run->GetBottomBars(), 5040.0f, 9960.0f, 3, 550.0f, 0.0f, 0.0f);
    const Schedule schedule = Write(beam);
    EXPECT_TRUE(schedule.written);
    const std::string::size_type date = schedule.bytes.find("DATE = ");
    ASSERT_NE(date, std::string::npos);
    std::string masked = schedule.bytes;
    // The bytes still hold the real date, which is cut out from after "DATE = " up to the line
    // end.
    masked.replace(date + 7, masked.find("\r\n", date) - date - 7, "<masked>");
    const std::string golden = "[VRL-START]\r\n"
                               "DATE = <masked>\r\n"
                               "PROG = Rarizevideza versjon 6.22.0\r\n"
                               "VER = 1\r\n"
                               "[BARS]\r\n"
                               "BAR1 = 1; 16; 1; ; 3; ; NS-B500C; ; ;_\r\n"
                               "NS-00; 4920; ; ; ; ; ;\r\n"
                               "BAR1 = 2; 16; 1; ; 3; ; NS-B500C; ; ;_\r\n"
                               "NS-00; 4920; ; ; ; ; ;\r\n"
                               "BAR1 = 3; 16; 1; ; 2; ; NS-B500C; ; ;_\r\n"
                               "NS-00; 9920; ; ; ; ; ;\r\n"
                               "BAR1 = 4; 10; 1; ; 6; ; NS-B500C; ; ;_\r\n"
                               "NS-00; 9920; ; ; ; ; ;\r\n"
                               "BAR1 = 5; 10; 1; ; 21; ; NS-B500C; ; ;_\r\n"
                               "NS-51; 240; 510; 240; 240; ; ;\r\n"
                               "[VRL-END]\r\n";
    EXPECT_EQ(masked, golden);
}

// Stirrups that have lost their span have no section to be bent to: they
// are left out and the schedule says it is not whole; the others are
// written with their marks.
TEST(BendingScheduleFile, StirrupsWithoutTheirSpanAreLeftOutAndTold)
{
    ScheduleBeam beam;
    // Takes away the span that AddStirrups has linked, leaving range, legs and spacing as they
    // were.
    beam.Stirrups(0.0f, 2000.0f, 2, 200.0f)->PutRecordPtr(nullptr, BO_SPAN);
    beam.Stirrups(2000.0f, 4000.0f, 2, 200.0f);
    // Calls Write and not Entries, which would fail on the false result expected here.
    const Schedule schedule = Write(beam);
    EXPECT_FALSE(schedule.written);
    // The remaining stirrups count 2000 / 200 + 1.5 = 11.5, so 11. They get mark 1 although they
    // are second in the list: a record left out uses up no mark.
    const std::vector<std::string> golden = {"[VRL-START]", "DATE = <masked>", "PROG = Rarizevideza versjon 6.22.0",
                                             "VER = 1",     "[BARS]",          Bar(1, 10, 11),
                                             "NS-51; 240; 510; 240; 240; ; ;", "[VRL-END]"};
    EXPECT_EQ(schedule.lines, golden);
}

// The schedule looks along the beam through an index made once; it answers
// as the general reinforcement data and the bar lists do.
TEST(BendingScheduleIndex, AnswersAsTheBeamAndTheListsDo)
{
    ScheduleBeam beam;
    beam.LowerSecondSpan();
    beam.AppendSpan(3000.0f);
    beam.Bars(beam.run->GetBottomBars(), 40.0f, 6480.0f, 5, 550.0f, 0.6f, 0.8f);
    beam.Bars(beam.run->GetBottomBars(), 6400.0f, 12960.0f, 3, 550.0f, 0.9f, 0.2f);
    beam.Bars(beam.run->GetTopBars(), 40.0f, 6470.0f, 2, 50.0f, 0.7f, 0.9f);
    // Starts 49.9 from the bottom group's end at 6480, just inside the 50 mm within which ends
    // belong together.
    beam.Bars(beam.run->GetTopBars(), 6529.9f, 12960.0f, 4, 50.0f, 0.55f, 0.9f);
    // Made after the last change to the spans and bars, since it looks at the model once and is
    // compared with live answers below.
    const BendingScheduleIndex index(*beam.run);
    const CKGenArmKBRec* general = beam.run->GetGenerationOptions();
    // The places lie on both sides of the joints at 5000 and 10000, where level and width may
    // jump, and beyond the beam's end at 13000.
    for (const float x : {0.0f, 40.0f, 4999.9f, 5000.0f, 6480.0f, 9999.0f, 10000.0f, 12960.0f, 20000.0f}) {
        for (const bool withHeight : {false, true})
            EXPECT_FLOAT_EQ(index.LevelAt(x, withHeight), general->GetLevelAt(x, withHeight)) << x << withHeight;
        EXPECT_FLOAT_EQ(index.WidthAt(x), general->GetWidthAt(x)) << x;
    }
    // These lie around the limits of 50 mm: 89.9 and 90 for the starts at 40, and 6579.9 for the
    // top start at 6529.9.
    for (const float position : {40.0f, 89.9f, 90.0f, 6430.0f, 6480.0f, 6500.0f, 6529.9f, 6579.9f, 12960.0f}) {
        for (const float width : {0.0f, 1000.0f}) {
            for (const bool atStart : {false, true}) {
                // The first argument of the index chooses the face: true asks for the bottom bars,
                // false for the top bars. Both are compared with the list of that face for the
                // same position, limit, width and end.
                EXPECT_EQ(index.CountHairpins(true, position, 0.5f, width, atStart),
                          beam.run->GetBottomBars()->CountHairpins(position, 0.5f, width, atStart))
                    << position << " " << width << " " << atStart;
                EXPECT_EQ(index.CountHairpins(false, position, 0.5f, width, atStart),
                          beam.run->GetTopBars()->CountHairpins(position, 0.5f, width, atStart))
                    << position << " " << width << " " << atStart;
            }
        }
    }
    // Within 50 mm of the bottom groups' ends at 6480 (5 bars, 0.8) and the
    // top groups' at 6470 (2 bars, 0.9); 6529.9 is 49.9 from 6480.
    EXPECT_EQ(beam.run->GetBottomBars()->CountHairpins(6470.0f, 0.5f, 0.0f, false), 5);
    EXPECT_EQ(beam.run->GetBottomBars()->CountHairpins(6529.9f, 0.5f, 0.0f, false), 5);
    // Exactly 50 from 6480 is no longer within reach, in line with the separate hairpins written
    // for a top end at 6530.
    EXPECT_EQ(beam.run->GetBottomBars()->CountHairpins(6530.0f, 0.5f, 0.0f, false), 0);
    EXPECT_EQ(beam.run->GetTopBars()->CountHairpins(6480.0f, 0.5f, 0.0f, false), 2);
    // The limit is raised above the factor 0.9 of the top groups, so the same place now gives
    // none.
    EXPECT_EQ(beam.run->GetTopBars()->CountHairpins(6480.0f, 0.95f, 0.0f, false), 0);
}
