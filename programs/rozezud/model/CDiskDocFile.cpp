// The document file of rozezud (.vrz): the archive's little-endian numbers
// and counted strings in one fixed order, with no version number. Only the
// input record of the document's element kind is stored, and no results.
#include "programs/rozezud/model/CDiskDoc.h"

#include "programs/rozezud/model/InputRanges.h"
#include "programs/rozezud/model/RozezudStrings.h"

#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"
#include "platform/base/MessageBox.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace {

const char kRepairedHeading[] = "Dokumentet inneholdt verdier som ikke er gyldige tall eller ligger utenfor "
                                "grensene. De er satt til standardverdien:";

// What the file holds, gathered in one place so that reading can fill a copy
// and hand it to the document only once the whole file has been read.
struct VrzContents {
    // Store, CalculationInput and Load fill these members by position, Load twice. A new member
    // must go into each of those lists at the same place; two neighbours of one type, such as
    // crackCheck and theoretical, would otherwise change places without a compile error.
    int elementType;
    double textScale;
    int crackCheck;
    int theoretical;
    int maxSections;
    double layerSpacing;
    CString project;
    CString doneBy;
    int ns3473;
    int bbk94;
    CKonsDoc corbel;
    CRammeDoc frameCorner;
    CMaterial material;
    CArmOptions options;
};

// One function serves both directions, so the order of reading cannot drift from the order of
// writing. The value is a non-const reference even when storing, which is why the callers work on
// copies.
template <class T>
void Exchange(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// Takes the first value and calls itself with the rest until the single-value form ends the chain,
// so the arguments reach the archive from left to right.
template <class T, class... Rest>
void Exchange(CArchive& ar, T& value, Rest&... rest)
{
    Exchange(ar, value);
    Exchange(ar, rest...);
}

void ExchangeCorbel(CArchive& ar, CKonsDoc& k)
{
    // The file has no field marks: this sequence is the format, and moving a name here makes
    // existing files read into the wrong members.
    Exchange(ar, k.h, k.h1, k.l, k.b, k.t, k.l1, k.l2, k.ls, k.F, k.H, k.a, k.e, k.Fb, k.Hb);
}

// The file order of the frame corner differs from the order of its fields.
void ExchangeFrameCorner(CArchive& ar, CRammeDoc& r)
{
    Exchange(ar, r.JointType, r.b, r.hx, r.bs, r.hy, r.M1, r.V1, r.N1, r.M1s, r.V1s, r.N1s, r.zx, r.zy);
}

// The grade name of the steel is not part of the file.
void ExchangeMaterial(CArchive& ar, CMaterial& m)
{
    Exchange(ar, m.Exposure, m.Gn);
    CCmat& c = m.Cmat;
    // The values derived from the class are stored beside it and are not worked out again on
    // reading, so a document calculates with the numbers its file holds.
    Exchange(ar, c.Valid, c.Class, c.fcn, c.ftk, c.ftn, c.Ecn, c.eco, c.ecu, c.ec06, c.k, c.kr, c.gc, c.gc2,
             c.Eck, c.eck, c.gcs, c.Factor);
    CRmat& r = m.Rmat;
    Exchange(ar, r.Flag, r.Grade, r.fsy, r.Es, r.gs, r.epm, r.Kfactor, r.esu, r.gss, r.esy);
}

void ExchangeOptions(CArchive& ar, CArmOptions& o)
{
    Exchange(ar, o.AnchorageType, o.PrimaryDiameter, o.SecondaryDiameter, o.Cover);
}

// A number of the file and what typing allows it: the part of the document
// and the name the user knows it by, the member, and its range (a number
// no page types only finite). The corbel's numbers are read for a corbel
// only, the frame corner's for a frame corner.
constexpr ValueRange kAnyFinite{-DBL_MAX, DBL_MAX};
// For F and Fb, which may not be negative; H and Hb keep the whole of kLoadRange.
constexpr ValueRange kVerticalLoad{0, kLoadRange.most};
// The limits are divided by 1000 before they are held against epm: a limit of 10 in
// kSteelStrainRange admits 0.01 in the file.
constexpr ValueRange kSteelStrain{kSteelStrainRange.least / 1000, kSteelStrainRange.most / 1000};

enum class Element { Any, Corbel, FrameCorner };

// The accessor takes the contents as an argument, so one row finds the same number both in what
// was read and in the defaults that replace it.
struct RealField {
    const char* part;
    const char* name;
    double& (*at)(VrzContents&);
    ValueRange range;
    Element element;
};

// The counterpart for int members, needed because a double reference cannot bind to an int. Both
// limits belong to the allowed range.
struct WholeField {
    const char* part;
    const char* name;
    int& (*at)(VrzContents&);
    int least;
    int most;
    Element element;
};

// The lambda captures nothing and so converts to the plain function pointer of the row. It can
// follow a path such as material.Cmat.fcn, which a pointer to member cannot. The last argument is
// written without its Element:: prefix.
#define RZ_REAL(part, name, member, range, element)                                                                \
    RealField { part, name, [](VrzContents& c) -> double& { return c.member; }, range, Element::element }
#define RZ_WHOLE(part, name, member, least, most, element)                                                         \
    WholeField { part, name, [](VrzContents& c) -> int& { return c.member; }, least, most, Element::element }

// The order of the rows is the order of the lines the user is shown. A number added to the file is
// checked only once it has a row here.
const RealField kRealFields[] = {
    RZ_REAL("Beregning", "tekststørrelse", textScale, kTextScaleRange, Any),
    RZ_REAL("Beregning", "senteravstand", layerSpacing, kLayerSpacingRange, Any),
    RZ_REAL("Geometri", "h", corbel.h, kDimensionRange, Corbel),
    RZ_REAL("Geometri", "h1", corbel.h1, kDimensionRange, Corbel),
    RZ_REAL("Geometri", "l", corbel.l, kDimensionRange, Corbel),
    RZ_REAL("Geometri", "b", corbel.b, kDimensionRange, Corbel),
    RZ_REAL("Geometri", "t", corbel.t, kDimensionRange, Corbel),
    RZ_REAL("Geometri", "l1", corbel.l1, kDimensionRange, Corbel),
    RZ_REAL("Geometri", "l2", corbel.l2, kDimensionRange, Corbel),
    RZ_REAL("Geometri", "ls", corbel.ls, kDimensionRange, Corbel),
    RZ_REAL("Laster", "F", corbel.F, kVerticalLoad, Corbel),
    RZ_REAL("Laster", "H", corbel.H, kLoadRange, Corbel),
    RZ_REAL("Laster", "a", corbel.a, kDimensionRange, Corbel),
    RZ_REAL("Laster", "e", corbel.e, kDimensionRange, Corbel),
    RZ_REAL("Laster", "Fb", corbel.Fb, kVerticalLoad, Corbel),
    RZ_REAL("Laster", "Hb", corbel.Hb, kLoadRange, Corbel),
    RZ_REAL("Geometri", "b", frameCorner.b, kDimensionRange, FrameCorner),
    RZ_REAL("Geometri", "hx", frameCorner.hx, kDimensionRange, FrameCorner),
    RZ_REAL("Geometri", "bs", frameCorner.bs, kDimensionRange, FrameCorner),
    RZ_REAL("Geometri", "hy", frameCorner.hy, kDimensionRange, FrameCorner),
    RZ_REAL("Laster", "M1", frameCorner.M1, kLoadRange, FrameCorner),
    RZ_REAL("Laster", "V1", frameCorner.V1, kLoadRange, FrameCorner),
    RZ_REAL("Laster", "N1", frameCorner.N1, kLoadRange, FrameCorner),
    RZ_REAL("Laster", "M1s", frameCorner.M1s, kLoadRange, FrameCorner),
    RZ_REAL("Laster", "V1s", frameCorner.V1s, kLoadRange, FrameCorner),
    RZ_REAL("Laster", "N1s", frameCorner.N1s, kLoadRange, FrameCorner),
    RZ_REAL("Geometri", "zx", frameCorner.zx, kAnyFinite, FrameCorner),
    RZ_REAL("Geometri", "zy", frameCorner.zy, kAnyFinite, FrameCorner),
    RZ_REAL("Materialdata", "gn", material.Gn, kMaterialFactorRange, Any),
    RZ_REAL("Materialdata", "fcn", material.Cmat.fcn, kAnyFinite, Any),
    RZ_REAL("Materialdata", "ftk", material.Cmat.ftk, kAnyFinite, Any),
    RZ_REAL("Materialdata", "ftn", material.Cmat.ftn, kAnyFinite, Any),
    RZ_REAL("Materialdata", "Ecn", material.Cmat.Ecn, kAnyFinite, Any),
    RZ_REAL("Materialdata", "eco", material.Cmat.eco, kAnyFinite, Any),
    RZ_REAL("Materialdata", "ecu", material.Cmat.ecu, kAnyFinite, Any),
    RZ_REAL("Materialdata", "ec06", material.Cmat.ec06, kAnyFinite, Any),
    RZ_REAL("Materialdata", "k", material.Cmat.k, kAnyFinite, Any),
    RZ_REAL("Materialdata", "kr", material.Cmat.kr, kAnyFinite, Any),
    RZ_REAL("Materialdata", "gc", material.Cmat.gc, kMaterialFactorRange, Any),
    RZ_REAL("Materialdata", "gc2", material.Cmat.gc2, kAnyFinite, Any),
    RZ_REAL("Materialdata", "Eck", material.Cmat.Eck, kAnyFinite, Any),
    RZ_REAL("Materialdata", "eck", material.Cmat.eck, kAnyFinite, Any),
    RZ_REAL("Materialdata", "gcs", material.Cmat.gcs, kAnyFinite, Any),
    RZ_REAL("Materialdata", "faktor", material.Cmat.Factor, kAnyFinite, Any),
    RZ_REAL("Materialdata", "stålkvalitet", material.Rmat.Grade, kAnyFinite, Any),
    RZ_REAL("Materialdata", "fsy", material.Rmat.fsy, kAnyFinite, Any),
    RZ_REAL("Materialdata", "Es", material.Rmat.Es, kAnyFinite, Any),
    RZ_REAL("Materialdata", "gs", material.Rmat.gs, kMaterialFactorRange, Any),
    RZ_REAL("Materialdata", "epm", material.Rmat.epm, kSteelStrain, Any),
    RZ_REAL("Materialdata", "K-faktor", material.Rmat.Kfactor, kAnyFinite, Any),
    RZ_REAL("Materialdata", "esu", material.Rmat.esu, kAnyFinite, Any),
    RZ_REAL("Materialdata", "gss", material.Rmat.gss, kAnyFinite, Any),
    RZ_REAL("Materialdata", "esy", material.Rmat.esy, kAnyFinite, Any),
    RZ_REAL("Armering", "overdekning", options.Cover, kCoverRange, Any),
};

const WholeField kWholeFields[] = {
    RZ_WHOLE("Beregning", "antall snitt", maxSections, static_cast<int>(kSectionsRange.least),
             static_cast<int>(kSectionsRange.most), Any),
    RZ_WHOLE("Armering", "forankring", options.AnchorageType, 1, 4, Any),
    RZ_WHOLE("Armering", "diameter", options.PrimaryDiameter, kLeastBarDiameter, kLargestBarDiameter, Any),
    RZ_WHOLE("Armering", "bøyler", options.SecondaryDiameter, kLeastBarDiameter, kLargestBarDiameter, Any),
    RZ_WHOLE("Geometri", "knutetype", frameCorner.JointType, 1, 2, FrameCorner),
};

#undef RZ_REAL
#undef RZ_WHOLE

// Every type but the corbel counts as a frame corner, as in ExchangeContents. For type 2 a Corbel
// row compares true with false and is skipped, while a FrameCorner row compares false with false
// and applies.
bool Applies(Element element, int elementType)
{
    return element == Element::Any || (element == Element::Corbel) == (elementType == ELEMENT_CORBEL);
}

// The value as the user is told it: a number that is none, or infinite, in
// words.
CString FoundValue(double value)
{
    if (std::isnan(value))
        return "ikke et tall";
    if (std::isinf(value))
        return value > 0 ? "uendelig" : "minus uendelig";
    char text[64];
    // Six significant digits at most: 1234567 is told as 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Sets each number of the contents that typing would refuse to what a new
// document holds, with a line for each in the lines.
void RepairNumbers(VrzContents& c, VrzContents& defaults, CString& lines)
{
    const auto note = [&](const char* part, const char* name, const CString& value) {
        // The line break comes first, so the lines can follow the heading directly, and a text
        // that stays empty means nothing was repaired. A diameter of 50 gives "Armering, diameter:
        // 50" on its own line.
        lines += CString("\n") + part + ", " + name + ": " + value;
    };
    for (const RealField& field : kRealFields) {
        double& value = field.at(c);
        // Finiteness is tested apart from the range, so the refusal of a value that is not a
        // number does not depend on how the range compares.
        if (!Applies(field.element, c.elementType) || (std::isfinite(value) && field.range.Holds(value)))
            continue;
        // Must precede the assignment, or the user would be told the default instead of the value
        // found.
        note(field.part, field.name, FoundValue(value));
        value = field.at(defaults);
    }
    for (const WholeField& field : kWholeFields) {
        int& value = field.at(c);
        // Rows of the other element kind are passed over because their numbers did not come from
        // the file.
        if (!Applies(field.element, c.elementType) || (value >= field.least && value <= field.most))
            continue;
        note(field.part, field.name, FoundValue(value));
        value = field.at(defaults);
    }
}

// Everything after the magic number.
void ExchangeContents(CArchive& ar, VrzContents& c)
{
    // The element type has to be exchanged before the branch below: when reading, it is this value
    // that tells which record follows.
    Exchange(ar, c.elementType, c.textScale, c.crackCheck, c.theoretical, c.maxSections, c.layerSpacing,
             c.project, c.doneBy, c.ns3473, c.bbk94);
    // A type that is neither of the two known ones is stored and read with the frame corner
    // record. The branch at the end of Load must choose in the same way.
    if (c.elementType == ELEMENT_CORBEL)
        ExchangeCorbel(ar, c.corbel);
    else
        ExchangeFrameCorner(ar, c.frameCorner);
    ExchangeMaterial(ar, c.material);
    ExchangeOptions(ar, c.options);
}

} // namespace

void CDiskDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

void CDiskDoc::Store(CArchive& ar) const
{
    // A copy, because Exchange wants references it could write to and this method is const.
    VrzContents contents{m_nElementType, m_dTextScale, m_bCrackCheck, m_bTheoretical, m_nMaxSections,
                         m_dLayerSpacing, m_strProject, m_strDoneBy, m_bNS3473, m_bBBK94, *m_pKonsDoc,
                         *m_pRammeDoc, m_Material, m_Options};
    // Written outside ExchangeContents, since Load has to test the number before it reads further
    // and CalculationInput has no use for it.
    ar << VRZ_FILE_MAGIC;
    ExchangeContents(ar, contents);
}

std::vector<BYTE> CDiskDoc::CalculationInput() const
{
    // The project texts are left empty so that editing them does not make results out of date.
    // Only the record of the current element kind is written, so changes to the other one do not
    // count either. A field added to ExchangeContents is included without further work here.
    VrzContents contents{m_nElementType, m_dTextScale, m_bCrackCheck, m_bTheoretical, m_nMaxSections,
                         m_dLayerSpacing, CString(), CString(), m_bNS3473, m_bBBK94, *m_pKonsDoc,
                         *m_pRammeDoc, m_Material, m_Options};
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ExchangeContents(ar, contents);
        // The archive buffers what it writes; closing it passes the last bytes to the memory file
        // before Detach takes them out.
        ar.Close();
    }
    return file.Detach();
}

void CDiskDoc::Load(CArchive& ar)
{
    // Emptied before anything can fail, so a refused file does not leave the repairs of an earlier
    // one standing.
    m_strRepairs.Empty();
    int magic = 0;
    ar >> magic;
    if (magic != VRZ_FILE_MAGIC) {
        AfxMessageBox(IDS_RZ_NOT_A_ROZEZUD_FILE);
        AfxThrowArchiveException(CArchiveException::generic);
    }
    // Starts from the present records, not from empty ones, so that what the file does not hold,
    // such as the name of the steel, survives the assignment back.
    VrzContents contents{0, 0, 0, 0, 0, 0, CString(), CString(), 0, 0, *m_pKonsDoc, *m_pRammeDoc, m_Material,
                         m_Options};
    // A file that ends early throws from here, while only the local copy has been filled.
    ExchangeContents(ar, contents);
    // What typing would refuse takes the value of a new document; the user
    // is told once the document is open.
    const CDiskDoc fresh;
    // The defaults are taken from a newly constructed document, so a changed default there applies
    // to repairs as well. The texts can stay empty because RepairNumbers does not touch them.
    VrzContents defaults{fresh.m_nElementType, fresh.m_dTextScale, fresh.m_bCrackCheck, fresh.m_bTheoretical,
                         fresh.m_nMaxSections, fresh.m_dLayerSpacing, CString(), CString(), fresh.m_bNS3473,
                         fresh.m_bBBK94, *fresh.m_pKonsDoc, *fresh.m_pRammeDoc, fresh.m_Material, fresh.m_Options};
    CString repaired;
    RepairNumbers(contents, defaults, repaired);

    // The document takes over the contents only from here on, after the reading and the repairs
    // are done. Anything that may refuse the file belongs above this point.
    m_nElementType = contents.elementType;
    m_dTextScale = contents.textScale;
    m_bCrackCheck = contents.crackCheck;
    m_bTheoretical = contents.theoretical;
    m_nMaxSections = contents.maxSections;
    m_dLayerSpacing = contents.layerSpacing;
    m_strProject = contents.project;
    m_strDoneBy = contents.doneBy;
    m_bNS3473 = contents.ns3473;
    m_bBBK94 = contents.bbk94;
    // The record of the other kind keeps what it held before, since the file brought nothing for
    // it.
    if (m_nElementType == ELEMENT_CORBEL)
        *m_pKonsDoc = contents.corbel;
    else
        *m_pRammeDoc = contents.frameCorner;
    m_Material = contents.material; // the steel keeps the name it had: the file holds none
    m_Options = contents.options;
    // Both result records are reset, not just that of the kind read, because the element type may
    // have changed with the file and neither may show results from the earlier document.
    m_pKonsRes->Reset();
    m_pRammeRes->Reset();
    m_strRepairs = repaired.IsEmpty() ? CString() : CString(kRepairedHeading) + repaired;
}
