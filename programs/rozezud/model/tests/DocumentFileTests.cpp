// The document file of rozezud: its bytes for new documents, reading back
// every value, and files that are not documents or end early.
#include "programs/rozezud/model/CDiskDoc.h"

#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// Stores the document through a real archive into memory. The archive is closed, and its scope
// left, before the data is taken, because bytes still in the archive's buffer would otherwise be
// missing.
Bytes StoreBytes(CDiskDoc& doc)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
    }
    return file.Data();
}

// Reads into the document as it stands, without clearing it first, so tests can see what a file
// leaves alone. Exceptions from Serialize pass through to the caller.
void LoadBytes(CDiskDoc& doc, const Bytes& bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    doc.Serialize(ar);
}

// Puts the number together low byte first, whatever the byte order of the machine. The bytes 01 F0
// 00 00 give 0xF001 = 61441. An offset past the end throws from at() instead of reading foreign
// memory.
int IntAt(const Bytes& bytes, std::size_t offset)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
    return static_cast<int>(v);
}

// Collects the 64 bits as an integer, low byte first, and copies them into a double with memcpy,
// which keeps the bit pattern without breaking the aliasing rules.
double DoubleAt(const Bytes& bytes, std::size_t offset)
{
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<std::uint64_t>(bytes.at(offset + i)) << (8 * i);
    double d;
    std::memcpy(&d, &v, 8);
    return d;
}

// A corbel document with every stored value changed from its default.
void FillCorbel(CDiskDoc& doc)
{
    doc.m_nElementType = ELEMENT_CORBEL;
    doc.m_dTextScale = 1.25;
    doc.m_bCrackCheck = 1;
    doc.m_bTheoretical = 1;
    doc.m_bNS3473 = 0;
    doc.m_bBBK94 = 1;
    doc.m_nMaxSections = 5;
    doc.m_dLayerSpacing = 42.5;
    doc.m_strProject = "Bru over Glomma";
    doc.m_strDoneBy = "ÆØÅ";
    CKonsDoc& k = *doc.GetKonsDoc();
    // The fourteen fields get 601 to 614, a different number each, so two fields swapped between
    // storing and reading cannot pass unseen. StoredCorbelReadsBackAndStoresTheSameBytes lists
    // them in this same order.
    double v = 601;
    for (double* field : {&k.h, &k.h1, &k.l, &k.b, &k.t, &k.l1, &k.l2, &k.ls, &k.F, &k.H, &k.a, &k.e, &k.Fb, &k.Hb})
        *field = v++;
    CMaterial& m = doc.GetMaterial();
    // The setters fill in whole groups of material values, so they run before the single fields
    // below; the other way round they could write over those.
    m.SetConcreteBBK94(45, 1.0, 1.0);
    m.SetSteelBBK94(60, 1.0, 1.0, 20);
    m.Exposure = 3;
    m.Gn = 1.1;
    m.Rmat.Flag = 7;
    m.Cmat.Factor = 0.9;
    CArmOptions& o = doc.GetOptions();
    // These values stay within what reading accepts, for example diameters from 4 to 40. A value
    // outside would be repaired while reading, and the round trip would no longer give the same
    // bytes.
    o.AnchorageType = 4;
    o.PrimaryDiameter = 16;
    o.SecondaryDiameter = 8;
    o.Cover = 30.5;
}

// Compares exactly, without a tolerance, because a double is stored with all its bits. The names
// are left out since the file does not hold them. A new field goes at the same place in both
// arrays, and the loop bound grows with it.
void ExpectSameMaterial(const CMaterial& a, const CMaterial& b)
{
    EXPECT_EQ(a.Exposure, b.Exposure);
    EXPECT_EQ(a.Gn, b.Gn);
    const CCmat& p = a.Cmat;
    const CCmat& q = b.Cmat;
    EXPECT_EQ(p.Valid, q.Valid);
    EXPECT_EQ(p.Class, q.Class);
    const double cp[] = {p.fcn, p.ftk, p.ftn, p.Ecn, p.eco, p.ecu, p.ec06, p.k, p.kr, p.gc, p.gc2, p.Eck, p.eck, p.gcs, p.Factor};
    const double cq[] = {q.fcn, q.ftk, q.ftn, q.Ecn, q.eco, q.ecu, q.ec06, q.k, q.kr, q.gc, q.gc2, q.Eck, q.eck, q.gcs, q.Factor};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(cp[i], cq[i]) << "concrete value " << i;
    const CRmat& r = a.Rmat;
    const CRmat& s = b.Rmat;
    EXPECT_EQ(r.Flag, s.Flag);
    const double rp[] = {r.Grade, r.fsy, r.Es, r.gs, r.epm, r.Kfactor, r.esu, r.gss, r.esy};
    const double rq[] = {s.Grade, s.fsy, s.Es, s.gs, s.epm, s.Kfactor, s.esu, s.gss, s.esy};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(rp[i], rq[i]) << "steel value " << i;
}

} // namespace

TEST(DocumentFile, NewCorbelStoresTheMagicAndTheLayoutOfItsFields)
{
    CDiskDoc doc;
    doc.m_nElementType = ELEMENT_CORBEL;
    const Bytes bytes = StoreBytes(doc);

    // 46 bytes of head, 112 of the corbel, 216 of material, 20 of options.
    ASSERT_EQ(bytes.size(), 394u);
    // The first four bytes are the magic 0x0000F001, low byte first. Reading refuses a file that
    // starts with another number.
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[1], 0xF0);
    EXPECT_EQ(bytes[2], 0x00);
    EXPECT_EQ(bytes[3], 0x00);
    EXPECT_EQ(IntAt(bytes, 4), 1);           // element type
    EXPECT_EQ(DoubleAt(bytes, 8), 1.0);      // text scale
    EXPECT_EQ(IntAt(bytes, 16), 0);          // crack check
    EXPECT_EQ(IntAt(bytes, 20), 0);          // theoretical
    EXPECT_EQ(IntAt(bytes, 24), 2);          // sections per layer
    EXPECT_EQ(DoubleAt(bytes, 28), 36.0);    // layer spacing
    // An empty text takes one byte, its length. The fixed offsets from here on hold just because
    // both texts are empty; a project name would push everything after it further back.
    EXPECT_EQ(bytes[36], 0);                 // project: empty
    EXPECT_EQ(bytes[37], 0);                 // done by: empty
    EXPECT_EQ(IntAt(bytes, 38), 1);          // NS 3473
    EXPECT_EQ(IntAt(bytes, 42), 0);          // BBK 94
    // Fourteen doubles from offset 46 end at 46 + 112 = 158, where the material starts. The order
    // is that of the fields in FillCorbel, from h to Hb. This pins the layout itself, which a
    // round trip cannot do: the same swap in storing and reading would cancel out.
    const double corbel[] = {600, 450, 500, 400, 20, 200, 300, 500, 500, 100, 250, 40, 350, 70};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(DoubleAt(bytes, 46 + 8 * i), corbel[i]) << i;
    EXPECT_EQ(IntAt(bytes, 158), 2);         // exposure NA
    EXPECT_EQ(DoubleAt(bytes, 162), 1.0);    // gn
    // Material values lie 8 bytes apart from here: fcn at 178 is the first of fifteen concrete
    // doubles, so gc, the tenth, is at 178 + 72 = 250 and the factor, the last, at 290.
    EXPECT_EQ(IntAt(bytes, 170), 1);         // concrete valid
    EXPECT_EQ(IntAt(bytes, 174), 35);        // class
    EXPECT_EQ(DoubleAt(bytes, 178), 22.4);   // fcn
    EXPECT_EQ(DoubleAt(bytes, 186), 2.55);   // ftk
    EXPECT_EQ(DoubleAt(bytes, 194), 1.7);    // ftn
    EXPECT_EQ(DoubleAt(bytes, 250), 1.4);    // gc
    EXPECT_EQ(DoubleAt(bytes, 290), 1.0);    // concrete factor
    EXPECT_EQ(IntAt(bytes, 298), 0);         // steel flag
    EXPECT_EQ(DoubleAt(bytes, 302), 500.0);  // grade
    EXPECT_EQ(DoubleAt(bytes, 310), 500.0);  // fsy
    EXPECT_EQ(DoubleAt(bytes, 318), 200000.0);
    EXPECT_EQ(DoubleAt(bytes, 326), 1.25);   // gs
    EXPECT_EQ(DoubleAt(bytes, 366), 0.0025); // esy
    // The options start at 158 + 216 = 374: three integers and the cover, 20 bytes, which end the
    // file at 394.
    EXPECT_EQ(IntAt(bytes, 374), 2);         // hooks
    EXPECT_EQ(IntAt(bytes, 378), 12);
    EXPECT_EQ(IntAt(bytes, 382), 10);
    EXPECT_EQ(DoubleAt(bytes, 386), 25.0);
}

TEST(DocumentFile, FrameCornerStoresItsRecordInFileOrder)
{
    CDiskDoc doc;
    doc.m_nElementType = ELEMENT_FRAME_CORNER;
    CRammeDoc& r = *doc.GetRammeDoc();
    // The lever arms are 0 in a new document, so they get values of their own here to show where
    // they are stored. The other ten numbers are the defaults.
    r.zx = 290.5;
    r.zy = 240.25;
    const Bytes bytes = StoreBytes(doc);

    // The head of 46 bytes is shared with the corbel. The frame record takes 4 + 12 x 8 = 100
    // bytes, and material and options 216 + 20, which makes 382.
    ASSERT_EQ(bytes.size(), 382u);
    EXPECT_EQ(IntAt(bytes, 4), 2);
    EXPECT_EQ(IntAt(bytes, 46), 1); // L-shaped corner
    // b, hx, bs, hy, M1, V1, N1, M1s, V1s, N1s, zx, zy.
    const double values[] = {1000, 350, 1000, 300, 220, 70, 80, 100, 30, 50, 290.5, 240.25};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(DoubleAt(bytes, 50 + 8 * i), values[i]) << i;
    EXPECT_EQ(IntAt(bytes, 146), 2); // the material follows: exposure
}

// The target starts with another element type and an old result, so the test also shows that
// reading replaces both.
TEST(DocumentFile, StoredCorbelReadsBackAndStoresTheSameBytes)
{
    CDiskDoc original;
    FillCorbel(original);
    // Given a name that differs from a new document's, so that the check further down can tell a
    // name read from the file from one the target held already.
    original.GetMaterial().Rmat.Name = "Ks60S";
    const Bytes bytes = StoreBytes(original);

    CDiskDoc copy;
    copy.m_nElementType = ELEMENT_FRAME_CORNER;
    copy.GetKonsRes()->T = 99; // a result of before
    LoadBytes(copy, bytes);

    EXPECT_EQ(copy.m_nElementType, ELEMENT_CORBEL);
    EXPECT_EQ(copy.m_dTextScale, 1.25);
    EXPECT_EQ(copy.m_bCrackCheck, 1);
    EXPECT_EQ(copy.m_bTheoretical, 1);
    EXPECT_EQ(copy.m_bNS3473, 0);
    EXPECT_EQ(copy.m_bBBK94, 1);
    EXPECT_EQ(copy.m_nMaxSections, 5);
    EXPECT_EQ(copy.m_dLayerSpacing, 42.5);
    EXPECT_STREQ(copy.m_strProject, "Bru over Glomma");
    EXPECT_STREQ(copy.m_strDoneBy, "ÆØÅ");
    const CKonsDoc& k = *copy.GetKonsDoc();
    double v = 601;
    for (double field : {k.h, k.h1, k.l, k.b, k.t, k.l1, k.l2, k.ls, k.F, k.H, k.a, k.e, k.Fb, k.Hb})
        EXPECT_EQ(field, v++);
    ExpectSameMaterial(copy.GetMaterial(), original.GetMaterial());
    EXPECT_STREQ(copy.GetMaterial().Rmat.Name, "B500C"); // names are not in the file
    EXPECT_EQ(copy.GetOptions().AnchorageType, 4);
    EXPECT_EQ(copy.GetOptions().PrimaryDiameter, 16);
    EXPECT_EQ(copy.GetOptions().SecondaryDiameter, 8);
    EXPECT_EQ(copy.GetOptions().Cover, 30.5);
    EXPECT_EQ(copy.GetKonsRes()->T, 0); // a document read has no results

    // Storing the copy once more covers what the single checks above leave out: a stored value
    // that was read wrongly changes the bytes.
    EXPECT_EQ(StoreBytes(copy), bytes);
}

// The design writes zx and zy back into the input record, so they belong to the document and have
// to survive the file. Negative moments and shears check that signs are kept.
TEST(DocumentFile, StoredFrameCornerKeepsItsLeverArmsAndBytes)
{
    CDiskDoc original;
    original.m_nElementType = ELEMENT_FRAME_CORNER;
    original.m_strProject = "Hall";
    CRammeDoc& r = *original.GetRammeDoc();
    r.JointType = 2;
    r.b = 900;
    r.bs = 800;
    r.hx = 450;
    r.hy = 400;
    r.M1 = -150;
    r.M1s = -90;
    r.N1 = 30;
    r.N1s = 20;
    r.V1 = -60;
    r.V1s = -40;
    r.zx = 371.5;
    r.zy = 322.75;
    const Bytes bytes = StoreBytes(original);

    CDiskDoc copy;
    LoadBytes(copy, bytes);
    const CRammeDoc& q = *copy.GetRammeDoc();
    EXPECT_EQ(copy.m_nElementType, ELEMENT_FRAME_CORNER);
    EXPECT_EQ(q.JointType, 2);
    EXPECT_EQ(q.b, 900);
    EXPECT_EQ(q.bs, 800);
    EXPECT_EQ(q.hx, 450);
    EXPECT_EQ(q.hy, 400);
    EXPECT_EQ(q.M1, -150);
    EXPECT_EQ(q.M1s, -90);
    EXPECT_EQ(q.N1, 30);
    EXPECT_EQ(q.N1s, 20);
    EXPECT_EQ(q.V1, -60);
    EXPECT_EQ(q.V1s, -40);
    EXPECT_EQ(q.zx, 371.5);
    EXPECT_EQ(q.zy, 322.75);
    EXPECT_EQ(copy.GetKonsDoc()->h, 600); // the corbel of the document stays as it was
    EXPECT_EQ(StoreBytes(copy), bytes);
}

// Storing and reading have to choose the record by the same rule. If one side took type 5 for a
// corbel, the material would be looked for at the wrong offset. The unknown type itself is kept
// and not repaired.
TEST(DocumentFile, AnyElementTypeButACorbelReadsTheFrameCornerRecord)
{
    CDiskDoc original;
    original.m_nElementType = 5;
    original.GetRammeDoc()->hx = 777;
    const Bytes bytes = StoreBytes(original);
    EXPECT_EQ(bytes.size(), 382u);

    CDiskDoc copy;
    LoadBytes(copy, bytes);
    EXPECT_EQ(copy.m_nElementType, 5);
    EXPECT_EQ(copy.GetRammeDoc()->hx, 777);
}

// Reading brings in the steel's numbers but not its name. Two targets with different names show
// this: after reading the same bytes, one still says B500C and the other K500, both with the grade
// of the file.
TEST(DocumentFile, ReadingGrade400KeepsTheGradeNameHeldBefore)
{
    CDiskDoc original;
    original.GetMaterial().SetSteelNS3473(400, 1.0, 1.0);
    original.GetMaterial().Rmat.Name = "K400TE";
    const Bytes bytes = StoreBytes(original);

    CDiskDoc fresh;
    LoadBytes(fresh, bytes);
    EXPECT_EQ(fresh.GetMaterial().Rmat.Grade, 400);
    EXPECT_EQ(fresh.GetMaterial().Rmat.fsy, 400);
    EXPECT_STREQ(fresh.GetMaterial().Rmat.Name, "B500C");

    CDiskDoc renamed;
    renamed.GetMaterial().Rmat.Name = "K500";
    LoadBytes(renamed, bytes);
    EXPECT_STREQ(renamed.GetMaterial().Rmat.Name, "K500");
}

TEST(DocumentFile, AFileWithAnotherMagicIsRefusedWithItsMessage)
{
    CDiskDoc original;
    Bytes bytes = StoreBytes(original);
    // Clearing the low byte turns 0xF001 into 0xF000, one less than the magic, while the rest of
    // the file stays well formed. The refusal can then come from the magic alone.
    bytes[0] = 0x00; // 61440
    CDiskDoc doc;
    // The target is filled with values unlike those of the file, so a field written before the
    // refusal would show in the comparison of the bytes.
    FillCorbel(doc);
    const Bytes before = StoreBytes(doc);

    try {
        LoadBytes(doc, bytes);
        FAIL() << "no exception";
    } catch (CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::generic);
    }
    // Here reading itself shows the message before the exception reaches the caller. A file that
    // ends early shows none, as the next test checks.
    ASSERT_EQ(TestResponder().Texts().size(), 1u);
    EXPECT_STREQ(TestResponder().Texts()[0], "Dette er ikke en V-KALO Rozezud fil.");
    EXPECT_EQ(StoreBytes(doc), before);
}

// Tries each length from 0 up to one byte short of the whole. The document may change only after
// the last byte has been read, since even a cut just before the end must leave it as it was.
TEST(DocumentFile, AFileCutAtAnyByteFailsAndLeavesTheDocument)
{
    for (int elementType : {ELEMENT_CORBEL, ELEMENT_FRAME_CORNER}) {
        CDiskDoc original;
        FillCorbel(original);
        // Set after FillCorbel, which makes the document a corbel. In the second round the file
        // therefore holds the frame record, with the filled head, material and options around it.
        original.m_nElementType = elementType;
        const Bytes bytes = StoreBytes(original);

        CDiskDoc doc;
        // These two values differ both from the defaults and from the file, so either one written
        // by a failed read would be noticed.
        doc.m_strProject = "Uendret";
        doc.GetKonsDoc()->h = 640;
        const Bytes before = StoreBytes(doc);
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            const Bytes cut(bytes.begin(), bytes.begin() + size);
            bool thrown = false;
            try {
                LoadBytes(doc, cut);
            } catch (CArchiveException& e) {
                // Only the end-of-file cause counts. An archive exception with another cause
                // leaves thrown false and fails the check for that length.
                thrown = e.m_cause == CArchiveException::endOfFile;
            }
            EXPECT_TRUE(thrown) << "cut at " << size;
        }
        // Checked once after all the cuts, which is enough: the same document is used throughout,
        // so a change made by any of them would still be there unless a later one undid it.
        EXPECT_EQ(StoreBytes(doc), before);
        EXPECT_TRUE(TestResponder().Texts().empty());
    }
}

// A file that holds what typing would refuse, and neither the designs nor
// the pictures can work with, reads with each such number set to what a new
// document holds: no exception and no message while reading, the repairs
// named for the shell to tell, the rest of the file as it was.
TEST(DocumentFile, AFileWithValuesTypingWouldRefuseReadsWithThoseOfANewDocument)
{
    // Each row spoils one number, names the line expected in the repair text and checks the value
    // put in its place. Numbers that are finite but out of range are named by their value, the
    // others in words, such as "ikke et tall" or "uendelig".
    const struct {
        const char* what;
        int elementType;
        void (*spoil)(CDiskDoc&);
        const char* repair;
        bool (*repaired)(CDiskDoc&);
    } cases[] = {
        {"anchorage 0", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetOptions().AnchorageType = 0; }, "Armering, forankring: 0",
         [](CDiskDoc& d) { return d.GetOptions().AnchorageType == 2; }},
        {"anchorage 5", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetOptions().AnchorageType = 5; }, "Armering, forankring: 5",
         [](CDiskDoc& d) { return d.GetOptions().AnchorageType == 2; }},
        {"anchorage -1", ELEMENT_FRAME_CORNER, [](CDiskDoc& d) { d.GetOptions().AnchorageType = -1; },
         "Armering, forankring: -1", [](CDiskDoc& d) { return d.GetOptions().AnchorageType == 2; }},
        {"bar -12", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetOptions().PrimaryDiameter = -12; }, "Armering, diameter: -12",
         [](CDiskDoc& d) { return d.GetOptions().PrimaryDiameter == 12; }},
        {"bar 41", ELEMENT_FRAME_CORNER, [](CDiskDoc& d) { d.GetOptions().PrimaryDiameter = 41; },
         "Armering, diameter: 41", [](CDiskDoc& d) { return d.GetOptions().PrimaryDiameter == 12; }},
        {"stirrup 3", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetOptions().SecondaryDiameter = 3; }, "Armering, bøyler: 3",
         [](CDiskDoc& d) { return d.GetOptions().SecondaryDiameter == 10; }},
        {"text scale 4e298", ELEMENT_CORBEL, [](CDiskDoc& d) { d.m_dTextScale = 4e298; },
         "Beregning, tekststørrelse: 4e+298", [](CDiskDoc& d) { return d.m_dTextScale == 1.0; }},
        {"text scale 0", ELEMENT_FRAME_CORNER, [](CDiskDoc& d) { d.m_dTextScale = 0; }, "Beregning, tekststørrelse: 0",
         [](CDiskDoc& d) { return d.m_dTextScale == 1.0; }},
        {"text scale not a number", ELEMENT_CORBEL, [](CDiskDoc& d) { d.m_dTextScale = std::nan(""); },
         "Beregning, tekststørrelse: ikke et tall", [](CDiskDoc& d) { return d.m_dTextScale == 1.0; }},
        {"h not a number", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetKonsDoc()->h = std::nan(""); },
         "Geometri, h: ikke et tall", [](CDiskDoc& d) { return d.GetKonsDoc()->h == 600; }},
        {"Hb infinite", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetKonsDoc()->Hb = HUGE_VAL; }, "Laster, Hb: uendelig",
         [](CDiskDoc& d) { return d.GetKonsDoc()->Hb == 70; }},
        {"lever arm infinite", ELEMENT_FRAME_CORNER, [](CDiskDoc& d) { d.GetRammeDoc()->zy = -HUGE_VAL; },
         "Geometri, zy: minus uendelig", [](CDiskDoc& d) { return d.GetRammeDoc()->zy == 0; }},
        {"layer spacing not a number", ELEMENT_CORBEL, [](CDiskDoc& d) { d.m_dLayerSpacing = std::nan(""); },
         "Beregning, senteravstand: ikke et tall", [](CDiskDoc& d) { return d.m_dLayerSpacing == 36.0; }},
        {"cover infinite", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetOptions().Cover = HUGE_VAL; },
         "Armering, overdekning: uendelig", [](CDiskDoc& d) { return d.GetOptions().Cover == 25.0; }},
        {"fsy not a number", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetMaterial().Rmat.fsy = std::nan(""); },
         "Materialdata, fsy: ikke et tall",
         [](CDiskDoc& d) { return d.GetMaterial().Rmat.fsy == CDiskDoc().GetMaterial().Rmat.fsy; }},
        {"safety class infinite", ELEMENT_FRAME_CORNER, [](CDiskDoc& d) { d.GetMaterial().Gn = HUGE_VAL; },
         "Materialdata, gn: uendelig", [](CDiskDoc& d) { return d.GetMaterial().Gn == 1.0; }},
        {"safety class 1e308", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetMaterial().Gn = 1e308; },
         "Materialdata, gn: 1e+308", [](CDiskDoc& d) { return d.GetMaterial().Gn == 1.0; }},
        {"joint 0", ELEMENT_FRAME_CORNER, [](CDiskDoc& d) { d.GetRammeDoc()->JointType = 0; },
         "Geometri, knutetype: 0", [](CDiskDoc& d) { return d.GetRammeDoc()->JointType == 1; }},
        {"joint 3", ELEMENT_FRAME_CORNER, [](CDiskDoc& d) { d.GetRammeDoc()->JointType = 3; },
         "Geometri, knutetype: 3", [](CDiskDoc& d) { return d.GetRammeDoc()->JointType == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDiskDoc original;
        original.m_nElementType = c.elementType;
        original.m_strProject = "Bru over Glomma";
        // The spoilt value is written straight into the field and then stored; storing does not
        // check it, so it reaches the file as it is.
        c.spoil(original);
        const Bytes bytes = StoreBytes(original);

        CDiskDoc doc;
        // The target holds values other than the defaults, so a repair cannot pass by leaving the
        // old value in place. For "anchorage 0" it holds 4, the file says 0, and 2 is expected.
        FillCorbel(doc);
        TestResponder().Reset();
        EXPECT_NO_THROW(LoadBytes(doc, bytes));
        EXPECT_TRUE(TestResponder().Texts().empty());
        EXPECT_TRUE(c.repaired(doc));
        EXPECT_EQ(doc.m_strProject, "Bru over Glomma");
        // The whole text is compared, so a second repair line would fail the row: one spoilt value
        // gives exactly one repair.
        EXPECT_EQ(doc.GetRepairs(),
                  CString("Dokumentet inneholdt verdier som ikke er gyldige tall eller ligger utenfor grensene. De er "
                          "satt til standardverdien:\n") +
                      c.repair);
        // Written again, the file reads with nothing to repair.
        CDiskDoc again;
        // The repaired value is now part of the document, so a stored copy of it reads back with
        // an empty repair text.
        LoadBytes(again, StoreBytes(doc));
        EXPECT_EQ(again.GetRepairs(), "");
    }
    // What the program writes reads back: the edges of what it knows.
    CDiskDoc edges;
    // The smallest and largest diameters are accepted themselves: 40 and 4 pass here, while 41 and
    // 3 are repaired in the table above. The empty repair text at the end covers all four values.
    edges.GetOptions().AnchorageType = 1;
    edges.GetOptions().PrimaryDiameter = 40;
    edges.GetOptions().SecondaryDiameter = 4;
    edges.m_dTextScale = 0.1;
    CDiskDoc read;
    EXPECT_NO_THROW(LoadBytes(read, StoreBytes(edges)));
    EXPECT_EQ(read.GetOptions().PrimaryDiameter, 40);
    EXPECT_EQ(read.GetRepairs(), "");
}
