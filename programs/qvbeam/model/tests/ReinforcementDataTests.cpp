// The general reinforcement data on the clipboard, and the unmet
// requirements printed as a table of the report.
#include "BeamModel.h"

#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamErrorDetails.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CKArmForsKBRec.h"
#include "programs/qvbeam/model/CKGenArmKBInfo.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "programs/qvbeam/model/CMinMangelKBListe.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CTGeomQvRec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <string>
#include <vector>

namespace {

// Gives the run's own record, not a copy, so an edit through it changes the model.
CKGenArmKBRec* Data(BeamModel& model)
{
    return model.run->GetGenerationOptions();
}

} // namespace

TEST(GeneralDataClipboard, TheRowGoesOverAndACutPayloadChangesNothing)
{
    BeamModel from;
    CKGenArmKBRec* source = Data(from);
    ASSERT_NE(source, nullptr);
    // Each typed value must be accepted, or the test stops here. Otherwise a refused value could
    // leave two untouched records to compare, and the comparison would say nothing about the
    // paste.
    ASSERT_TRUE(BeamModel::Type(source, 0, 20.0f));
    ASSERT_TRUE(BeamModel::Type(source, 2, 12.0f));
    ASSERT_TRUE(BeamModel::Type(source, 5, 40.0f));
    ASSERT_TRUE(BeamModel::TypeInt(source, 10, 1));
    ASSERT_TRUE(BeamModel::Type(source, 7, 16.0f));
    ASSERT_TRUE(BeamModel::TypeInt(source, GA_PROPOSAL_MODE, GA_NO_PROPOSAL));
    ASSERT_TRUE(ToClipboard(source->CopyToClipboard()));
    const std::vector<BYTE> bytes = ClipboardBytes(BeamClipboardFormat(BeamFormat::kGenArmering));
    // Also needed further down, where bytes.size() - 1 would wrap round to a huge number for an
    // empty payload.
    ASSERT_FALSE(bytes.empty());

    BeamModel to;
    CKGenArmKBRec* target = Data(to);
    COleDataObject data;
    data.AttachClipboard();
    to.BeginAction();
    EXPECT_EQ(target->Paste(data), QvPasteResult::kPasted);
    to.EndAction();
    // The columns are walked in the order of the row and mapped to field numbers. Those from
    // GC_SPREAD_TOP_BARS on hold integers, the ones before it floats, and each kind must be read
    // with its own getter.
    for (int column = 0; column < GC_COLUMN_COUNT; ++column) {
        const int field = CKGenArmKBInfo::FieldOfColumn(column);
        if (column >= GC_SPREAD_TOP_BARS) {
            EXPECT_EQ(target->GetInt(field), source->GetInt(field)) << field;
        }
        else
            EXPECT_FLOAT_EQ(target->GetFloat(field), source->GetFloat(field)) << field;
    }
    // The stirrup diameter, pasted after the covers, leaves them as pasted.
    EXPECT_FLOAT_EQ(target->GetFloat(5), 40.0f);
    // The options are not part of the row: they stay as they were.
    EXPECT_EQ(target->GetOptions()->GetCount(), 6);

    // Cut short: a message, and the data as they were.
    BeamModel other;
    // A third model that has had no paste. One float and one integer are kept as samples; both
    // fields were typed in the source, so the payload carries a value for each of them.
    CKGenArmKBRec* untouched = Data(other);
    const float diameter = untouched->GetFloat(0);
    const int mode = untouched->GetInt(GA_PROPOSAL_MODE);
    // From the last byte missing, through five missing, to all but the first byte missing. The
    // paste has to notice the loss wherever it falls and must not write the part it could read.
    for (const std::size_t cut : {std::size_t{1}, std::size_t{5}, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        // Clears the messages of the cut before, as the check below compares the whole list of
        // texts and expects exactly one.
        TestResponder().Reset();
        PutBytes(BeamFormat::kGenArmering, {bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(cut)});
        // The clipboard has new content, so the data object is attached again before each paste.
        data.AttachClipboard();
        other.BeginAction();
        EXPECT_EQ(untouched->Paste(data), QvPasteResult::kFailed);
        other.EndAction();
        EXPECT_FLOAT_EQ(untouched->GetFloat(0), diameter);
        EXPECT_EQ(untouched->GetInt(GA_PROPOSAL_MODE), mode);
        EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Dette gikk til @&* @@£$!"});
    }
}

TEST(UnmetRequirementsPrint, TheTableOfTheFindings)
{
    BeamModel model;
    model.AddGeometry(QB_KIND_RECTANGLE);
    model.AppendSpan(5000.0f);
    model.AppendSpan(6000.0f);
    CMinMangelKBListe* unmet = model.run->GetUnmetRequirements();
    ASSERT_NE(unmet, nullptr);
    // INT_MAX stands for no span and FLT_MAX for no position or no value. All three are set here,
    // and the row prints "****" in each of those places.
    unmet->AddShortfall(3840, INT_MAX, FLT_MAX, FLT_MAX);
    // The arguments are the finding, the span, the position and the value; the printed row puts
    // the finding third. Positions and values from a thousand up get a space between the
    // thousands: 1500 prints as "1 500".
    unmet->AddShortfall(3851, 2, 1500.0f, 300.0f);
    // Both numbers test the rounding: 2499.6 becomes 2 500, and 452.5 becomes 453, where rounding
    // half to even would give 452.
    unmet->AddShortfall(3852, 1, 2499.6f, 452.5f);
    const PrintedReport report = PrintReport(model, [&](CVrkPrintFile& file) { unmet->PrintTable(file); });
    // The place of the title is used as an offset into the texts below, so a title that is not
    // found has to stop the test first.
    const int title = report.Find("Minimumskrav til armering som ikke er oppfylt");
    ASSERT_GE(title, 0);
    // The title, the headings, a row per finding ("****" where there is
    // no span, position or value; the position and value rounded half away
    // from zero), then the headings' explanations.
    const std::vector<std::string> golden = {
        "Minimumskrav til armering som ikke er oppfylt",
        "Felt", "Avstand (mm)", "Hva", "Verdi",
        "****", "****", "Underkantarmering strekker seg utenfor bjelken", "****",
        "2", "1 500", "Bøylene har for stor senteravstand", "300",
        "1", "2 500", "Underkantarmering er for liten i trykksone (pkt. 18.3.4)", "453",
        "Felt", ": Felt",
        "Avstand (mm)", ": Snitt hvor kravet ikke er oppfylt",
        "Hva", ": Krav som ikke er oppfylt",
        "Verdi", ": Verdi det kontrolleres mot. Areal, senteravstand, avstand.",
    };
    // Everything from the title to the end of the report is compared, so a text too many after the
    // explanations fails as well as one missing.
    const std::vector<std::string> printed(report.texts.begin() + title, report.texts.end());
    EXPECT_EQ(printed, golden);
}

namespace {

// Stands in for the details dialog. It keeps a copy of what it is shown, to be read after the call
// is over, and answers 7, which differs from the 1 of the cases without details. An expected 7
// thus shows that the presenter's answer is passed on as the box's own.
struct RecordingPresenter : IBeamErrorDetailsPresenter {
    int Show(const BeamErrorDetails& shown) override
    {
        details.push_back(shown);
        return 7;
    }
    std::vector<BeamErrorDetails> details;
};

} // namespace

TEST(CalculationErrorBox, OffersTheDetailsOfTheFailedSection)
{
    BeamModel model;
    RecordingPresenter presenter;
    // The presenter is registered for the whole program while this one is a local of the test. The
    // earlier one is remembered to be put back after the last case.
    IBeamErrorDetailsPresenter* before = GetBeamErrorDetailsPresenter();
    SetBeamErrorDetailsPresenter(&presenter);
    // Bottom area, bottom cover, top area, top cover: the order in which the details are checked
    // below. The call passes the array with its length of 4.
    const double values[] = {804.2, 43.0, 402.1, 41.0};
    const CString asked = CString("Kunne ikke beregne nødvendig armering. Beregningene avbrytes.") +
                          "\nØnsker du mere info?";
    struct Case {
        const char* name;
        UINT id;
        int answer;        // the answer to the question; 0: no question
        int expected;      // the box's answer
        bool detailsShown;
    };
    const Case cases[] = {
        {"no details wanted", 4225, IDNO, 1, false},
        {"details wanted", 4225, IDYES, 7, true},
        {"a section check's own message", 20041, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestResponder().Reset();
        presenter.details.clear();
        // An answer is laid ready before the call, since the box is put up inside it. The case
        // without a question gets none.
        if (c.answer)
            TestResponder().Answer(c.answer);
        // The last two arguments are the span and the position; they reach the details unchanged,
        // without rounding to whole millimetres.
        EXPECT_EQ(model.run->ShowCalcError(c.id, 0, 4, values, 2, 1499.6), c.expected);
        // One box for each call, with or without a question. The check has to stop the test,
        // because front() needs an element.
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        const MessageBoxRequest& box = TestResponder().Shown().front();
        if (c.answer) {
            EXPECT_EQ(box.text, asked);
            EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONERROR | MB_YESNO));
        } else {
            // A plain message: neither of the bits of the yes/no buttons may be set.
            EXPECT_EQ(box.type & MB_YESNO, 0u);
        }
        // The presenter must not be called at all when the details are declined or not offered.
        ASSERT_EQ(presenter.details.size(), c.detailsShown ? 1u : 0u);
        if (c.detailsShown) {
            const BeamErrorDetails& d = presenter.details.front();
            EXPECT_EQ(d.span, 2);
            EXPECT_DOUBLE_EQ(d.position, 1499.6);
            EXPECT_DOUBLE_EQ(d.bottomArea, 804.2);
            EXPECT_DOUBLE_EQ(d.bottomCover, 43.0);
            EXPECT_DOUBLE_EQ(d.topArea, 402.1);
            EXPECT_DOUBLE_EQ(d.topCover, 41.0);
        }
    }
    SetBeamErrorDetailsPresenter(before);
}

namespace {

// A mode no option record holds, to find it in the bytes.
constexpr int kMarkedMode = 0x5A6B7C1D;

// Writes the record alone into memory and returns the bytes. The archive buffers its output, so it
// is closed before the file is detached; otherwise the last bytes could be missing.
std::vector<BYTE> StoreOptions(BeamModel& model, CBetBjeBerRec& options)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &model.doc;
    options.Serialize(ar);
    ar.Close();
    return file.Detach();
}

// The options record as a file of the data version writes it: before 602
// without the mode's four bytes.
std::vector<BYTE> OptionsFile(BeamModel& model, CBetBjeBerRec& options, int version)
{
    // The real mode is set aside while the marked one is written, then put back, so the caller's
    // record ends as it began.
    const int mode = options.GetInt(BB_MODE);
    options.PutInt(kMarkedMode, BB_MODE);
    std::vector<BYTE> bytes = StoreOptions(model, options);
    options.PutInt(mode, BB_MODE);
    // The marked mode as it lies in the file, lowest byte first. The search for these four bytes
    // finds the place of the mode without knowing the layout of the record. Without a match the
    // result is empty, which the caller checks for.
    const BYTE marked[] = {0x1D, 0x7C, 0x6B, 0x5A};
    const auto at = std::search(bytes.begin(), bytes.end(), std::begin(marked), std::end(marked));
    if (at == bytes.end())
        return {};
    // Below 602 the four bytes are taken out and all that follows moves up. From 602 on the true
    // mode is written over the mark, lowest byte first: a mode of 1 becomes 01 00 00 00.
    if (version < 602) {
        bytes.erase(at, at + 4);
    } else {
        for (int i = 0; i < 4; ++i)
            *(at + i) = static_cast<BYTE>(static_cast<unsigned>(mode) >> (8 * i));
    }
    return bytes;
}

// The record read back from the file in a document of the data version.
struct ReadOptions {
    // Reads the record in the constructor. The document carries the data version that decides how
    // the bytes are read, so it is set before Serialize and returned to the program's version
    // afterwards, as the model lives on.
    ReadOptions(BeamModel& model, const std::vector<BYTE>& bytes, int version)
    {
        model.doc.m_nDataVersion = version;
        record.SetDocument(&model.doc);
        record.Initialize();
        // After Initialize, which could otherwise overwrite it. The -1 is none of the modes the
        // cases expect, so a mode that the reading leaves unset shows up as a failure.
        record.PutInt(-1, BB_MODE);
        // CMemFile wants a buffer it may write to, hence the cast; the archive on it is opened for
        // loading and only reads.
        CMemFile in(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
        CArchive ar(&in, CArchive::load);
        ar.m_pDocument = &model.doc;
        record.Serialize(ar);
        model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
    }
    CBetBjeBerRec record;
};

} // namespace

TEST(CalculationOptionsFile, AFileBeforeTheModeTakesItFromTheGenerationChoice)
{
    struct Case {
        int version;
        int generate;
        int storedMode;
        int readMode;
    };
    // The stored mode contradicts the generation choice in each case. At 601 the choice wins: 1
    // gives design and 0 gives check, whatever was stored. At 602 the stored mode is read back and
    // the choice has no say.
    const Case cases[] = {
        {601, 1, BB_MODE_CHECK, BB_MODE_DESIGN},
        {601, 0, BB_MODE_DESIGN, BB_MODE_CHECK},
        {602, 0, BB_MODE_DESIGN, BB_MODE_DESIGN},
        {602, 1, BB_MODE_CHECK, BB_MODE_CHECK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + std::to_string(c.generate));
        BeamModel model;
        auto* options = static_cast<CBetBjeBerRec*>(model.run->GetCalcOptionsList()->GetAt(0));
        options->PutBool(c.generate, BB_GENERATE);
        options->PutInt(c.storedMode, BB_MODE);
        options->PutBool(0, BB_QUANTITIES);
        const std::vector<BYTE> bytes = OptionsFile(model, *options, c.version);
        ASSERT_FALSE(bytes.empty());
        ReadOptions read(model, bytes, c.version);
        EXPECT_EQ(read.record.GetInt(BB_MODE), c.readMode);
        // The fields around the mode are read as they were written.
        EXPECT_EQ(read.record.GetInt(BB_GENERATE), c.generate);
        // Neighbouring fields show whether the reading keeps in step: if four bytes were read that
        // an old file does not have, the fields after them would be taken from the wrong place.
        EXPECT_EQ(read.record.GetInt(BB_QUANTITIES), 0);
    }
}

TEST(GeneralDataLevels, TheSpanHoldingADistanceGivesLevelAndWidth)
{
    // Spans of 5000 mm on 300 x 600 and of 6000 mm on 400 x 800, the
    // second 100 mm lower.
    BeamModel model;
    CBetTGQvRec* first = model.AddGeometry(QB_KIND_RECTANGLE);
    BeamModel::Type(first, RT_WIDTH, 300.0f);
    BeamModel::Type(first, RT_HEIGHT, 600.0f);
    CBetTGQvRec* second = model.AddGeometry(QB_KIND_RECTANGLE);
    BeamModel::Type(second, RT_WIDTH, 400.0f);
    BeamModel::Type(second, RT_HEIGHT, 800.0f);
    // The mark is set just before each span is appended, as a new span takes the section that is
    // standard at that moment. Marking the second section later moves the standard on and leaves
    // the first span as it is.
    ASSERT_TRUE(BeamModel::TypeInt(first, TG_STANDARD, 1));
    model.AppendSpan(5000.0f);
    ASSERT_TRUE(BeamModel::TypeInt(second, TG_STANDARD, 1));
    model.AppendSpan(6000.0f);
    // The offset belongs to the bar of the statics model and counts downwards, so the second
    // span's level is 100.
    model.Span(1)->GetStaticsBar()->PutFloat(100.0f, SK_OFFSET);
    CKGenArmKBRec* data = Data(model);
    struct Case {
        float x;
        int span;
        float level;
        float levelWithHeight;
        float width;
    };
    // Spans are numbered from 1. A distance on the border belongs to the span that starts there:
    // 4999 gives span 1, 5000 gives span 2. Distances outside the beam go to the nearest end, -10
    // to span 1 and 50000 to span 2. The level with height is the offset plus the section height:
    // 100 + 800 = 900.
    const Case cases[] = {
        {-10.0f, 1, 0.0f, 600.0f, 300.0f},    {0.0f, 1, 0.0f, 600.0f, 300.0f},
        {4999.0f, 1, 0.0f, 600.0f, 300.0f},   {5000.0f, 2, 100.0f, 900.0f, 400.0f},
        {10999.0f, 2, 100.0f, 900.0f, 400.0f}, {11000.0f, 2, 100.0f, 900.0f, 400.0f},
        {50000.0f, 2, 100.0f, 900.0f, 400.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(data->SpanAtDistance(c.x), c.span);
        EXPECT_FLOAT_EQ(data->GetLevelAt(c.x, false), c.level);
        EXPECT_FLOAT_EQ(data->GetLevelAt(c.x, true), c.levelWithHeight);
        EXPECT_FLOAT_EQ(data->GetWidthAt(c.x), c.width);
    }
    // Without spans: nothing to stand on.
    BeamModel empty;
    // 0 is the answer for no span, which the numbering from 1 leaves free. Level and width are
    // then 0 too.
    EXPECT_EQ(Data(empty)->SpanAtDistance(100.0f), 0);
    EXPECT_EQ(Data(empty)->GetLevelAt(100.0f, true), 0.0f);
    EXPECT_EQ(Data(empty)->GetWidthAt(100.0f), 0.0f);
}
