// The document file of rozezud (.vrz): the archive's little-endian numbers
// and counted strings in one fixed order, with no version number. Only the
// input record of the document's element kind is stored, and no results.
#include "programs/rozezud/model/CDiskDoc.h"

#include "programs/rozezud/model/DesignInputChecks.h"
#include "programs/rozezud/model/InputRanges.h"
#include "programs/rozezud/model/RozezudStrings.h"

#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"
#include "platform/base/MessageBox.h"

namespace {

// What the file holds, gathered in one place so that reading can fill a copy
// and hand it to the document only once the whole file has been read.
struct VrzContents {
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

template <class T>
void Exchange(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

template <class T, class... Rest>
void Exchange(CArchive& ar, T& value, Rest&... rest)
{
    Exchange(ar, value);
    Exchange(ar, rest...);
}

void ExchangeCorbel(CArchive& ar, CKonsDoc& k)
{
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
    Exchange(ar, c.Valid, c.Class, c.fcn, c.ftk, c.ftn, c.Ecn, c.eco, c.ecu, c.ec06, c.k, c.kr, c.gc, c.gc2,
             c.Eck, c.eck, c.gcs, c.Factor);
    CRmat& r = m.Rmat;
    Exchange(ar, r.Flag, r.Grade, r.fsy, r.Es, r.gs, r.epm, r.Kfactor, r.esu, r.gss, r.esy);
}

void ExchangeOptions(CArchive& ar, CArmOptions& o)
{
    Exchange(ar, o.AnchorageType, o.PrimaryDiameter, o.SecondaryDiameter, o.Cover);
}

// What the program never writes and neither the designs nor the pictures
// can work with: numbers that are not finite, a text scale far from 1, an
// anchorage type, bar diameter or joint type the program does not know.
bool IsSoundFile(const VrzContents& c)
{
    const CKonsDoc& k = c.corbel;
    const CRammeDoc& r = c.frameCorner;
    const CCmat& cm = c.material.Cmat;
    const CRmat& rm = c.material.Rmat;
    const CArmOptions& o = c.options;
    const bool corbel = c.elementType == ELEMENT_CORBEL;
    const bool finite =
        AllFinite({c.textScale, c.layerSpacing, c.material.Gn, o.Cover}) &&
        AllFinite({cm.fcn, cm.ftk, cm.ftn, cm.Ecn, cm.eco, cm.ecu, cm.ec06, cm.k, cm.kr, cm.gc, cm.gc2, cm.Eck, cm.eck,
                   cm.gcs, cm.Factor, rm.Grade, rm.fsy, rm.Es, rm.gs, rm.epm, rm.Kfactor, rm.esu, rm.gss, rm.esy}) &&
        (corbel ? AllFinite({k.h, k.h1, k.l, k.b, k.t, k.l1, k.l2, k.ls, k.F, k.H, k.a, k.e, k.Fb, k.Hb})
                : AllFinite({r.b, r.hx, r.bs, r.hy, r.M1, r.V1, r.N1, r.M1s, r.V1s, r.N1s, r.zx, r.zy}));
    const bool known = o.AnchorageType >= 1 && o.AnchorageType <= 4 && IsUsableBarDiameter(o.PrimaryDiameter) &&
                       IsUsableBarDiameter(o.SecondaryDiameter) && (corbel || r.JointType == 1 || r.JointType == 2);
    return finite && known && kTextScaleRange.Holds(c.textScale);
}

// Everything after the magic number.
void ExchangeContents(CArchive& ar, VrzContents& c)
{
    Exchange(ar, c.elementType, c.textScale, c.crackCheck, c.theoretical, c.maxSections, c.layerSpacing,
             c.project, c.doneBy, c.ns3473, c.bbk94);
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
    VrzContents contents{m_nElementType, m_dTextScale, m_bCrackCheck, m_bTheoretical, m_nMaxSections,
                         m_dLayerSpacing, m_strProject, m_strDoneBy, m_bNS3473, m_bBBK94, *m_pKonsDoc,
                         *m_pRammeDoc, m_Material, m_Options};
    ar << VRZ_FILE_MAGIC;
    ExchangeContents(ar, contents);
}

std::vector<BYTE> CDiskDoc::CalculationInput() const
{
    VrzContents contents{m_nElementType, m_dTextScale, m_bCrackCheck, m_bTheoretical, m_nMaxSections,
                         m_dLayerSpacing, CString(), CString(), m_bNS3473, m_bBBK94, *m_pKonsDoc,
                         *m_pRammeDoc, m_Material, m_Options};
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ExchangeContents(ar, contents);
        ar.Close();
    }
    return file.Detach();
}

void CDiskDoc::Load(CArchive& ar)
{
    int magic = 0;
    ar >> magic;
    if (magic != VRZ_FILE_MAGIC) {
        AfxMessageBox(IDS_RZ_NOT_A_ROZEZUD_FILE);
        AfxThrowArchiveException(CArchiveException::generic);
    }
    VrzContents contents{0, 0, 0, 0, 0, 0, CString(), CString(), 0, 0, *m_pKonsDoc, *m_pRammeDoc, m_Material,
                         m_Options};
    ExchangeContents(ar, contents);
    // A file with values the program never writes is damaged: refused as
    // one that ends early is.
    if (!IsSoundFile(contents))
        AfxThrowArchiveException(CArchiveException::badSchema);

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
    if (m_nElementType == ELEMENT_CORBEL)
        *m_pKonsDoc = contents.corbel;
    else
        *m_pRammeDoc = contents.frameCorner;
    m_Material = contents.material; // the steel keeps the name it had: the file holds none
    m_Options = contents.options;
    m_pKonsRes->Reset();
    m_pRammeRes->Reset();
}
