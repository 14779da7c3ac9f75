// Everything one rozezud document knows: the element it describes (a corbel
// or a frame corner), the project texts, the calculation switches, the input
// and result records of both element kinds, the material and the
// reinforcement options. Reads and writes the document file (.vrz) and runs
// the calculation of its element.
//
// A plain class without change notification: the input pages write into the
// records directly and reset the result record of the element after each
// change.
#pragma once

#include "programs/rozezud/model/CArmOptions.h"
#include "programs/rozezud/model/CKonsDoc.h"
#include "programs/rozezud/model/CKonsRes.h"
#include "programs/rozezud/model/CMaterial.h"
#include "programs/rozezud/model/CRammeDoc.h"
#include "programs/rozezud/model/CRammeRes.h"

#include "platform/base/CString.h"
#include "platform/base/CalcMessages.h"

#include <memory>
#include <vector>

class CArchive;

constexpr int ELEMENT_CORBEL = 1;
constexpr int ELEMENT_FRAME_CORNER = 2;

// The first number of every document file.
constexpr int VRZ_FILE_MAGIC = 61441;

class CDiskDoc {
public:
    CDiskDoc();
    virtual ~CDiskDoc();
    CDiskDoc(const CDiskDoc&) = delete;
    CDiskDoc& operator=(const CDiskDoc&) = delete;

    CKonsDoc* GetKonsDoc() const { return m_pKonsDoc.get(); }
    CKonsRes* GetKonsRes() const { return m_pKonsRes.get(); }
    CRammeDoc* GetRammeDoc() const { return m_pRammeDoc.get(); }
    CRammeRes* GetRammeRes() const { return m_pRammeRes.get(); }
    CMaterial& GetMaterial() { return m_Material; }
    const CMaterial& GetMaterial() const { return m_Material; }
    CArmOptions& GetOptions() { return m_Options; }
    const CArmOptions& GetOptions() const { return m_Options; }

    // Runs the design of the element: a corbel by its strut-and-tie model, a
    // frame corner by the stress field of its node; any other element type
    // calculates nothing. The results stay in the result record of the
    // element; the design's failures and warnings go to messages, in their
    // order, for the caller to show. Answers whether the element has results
    // of its input now (HasResults).
    bool Calculate(CCalcMessages& messages);

    // Whether the result record of the element holds the results of the
    // input as it is now: a design ran to its end, and neither the record
    // was reset nor anything the calculation reads (every number and switch
    // of the file, not the project texts) changed since. The report and the
    // plots show no result of a document without them.
    bool HasResults() const;
    // The last step of a design that ran to its end: the element's results
    // belong to the input as it is now.
    void MarkResultsCurrent();

    // The extents of the element (mm, as absolute values) from which every
    // drawing chooses its scale; variant 1 asks a frame corner for the room of
    // its two cross-sections as well.
    double GetModelHeight(int variant) const;
    double GetModelWidth(int variant) const;

    // The report tables of the element as text in a fixed-pitch font: each
    // appends its lines, every one ended by "\r\n". An empty line ("\r\n"
    // alone) is dropped by the text blocks that show the tables, a line of one
    // space stays blank. Another element type appends nothing (the primary
    // table its title).
    void GeometryTable(CString& text) const;
    void MaterialTable(CString& text) const;
    void LoadTable(CString& text) const;
    void PrimaryReinforcementTable(CString& text) const;
    void SecondaryReinforcementTable(CString& text) const;
    void ReinforcementTables(CString& text) const;
    void ConcreteTable(CString& text) const;
    // The texts of the two report pages, emptied first: page 1 the material,
    // geometry, load, primary and secondary tables (the sixth stays empty),
    // page 2 the secondary and the concrete table.
    void ReportPage1Tables(CString& material, CString& geometry, CString& loads, CString& primary,
                           CString& secondary, CString& sixth) const;
    void ReportPage2Tables(CString& secondary, CString& concrete) const;

    // Reads or writes the document file. Reading a file that does not begin
    // with the magic number shows string 1001 and throws the generic archive
    // exception; a file that ends early throws the end-of-file exception;
    // either way the document keeps everything it held. A number that is
    // not finite, or that typing would refuse (a text scale outside 0.1 to
    // 10, an anchorage type other than 1 to 4, a bar diameter outside 4 to
    // 40 mm, a joint type other than 1 or 2, a size, load or factor beyond
    // its page's range), takes the value of a new document, and
    // GetRepairs tells which. A document read has no results.
    void Serialize(CArchive& ar);
    // What the last file read held that was set to a new document's value:
    // "Dokumentet inneholdt verdier ..." with a line for each; empty when
    // nothing was.
    const CString& GetRepairs() const { return m_strRepairs; }

    int m_nElementType = ELEMENT_CORBEL; // 1 corbel, 2 frame corner; set by the shell
    double m_dTextScale = 1.0;           // stored; a factor on the text heights of the drawings
    int m_bCrackCheck = 0;               // check the steel stress with respect to crack width
    int m_bTheoretical = 0;              // compute the theoretical solution of the corbel
    int m_bNS3473 = 1;                   // design to NS 3473
    int m_bBBK94 = 0;                    // design to BBK 94 (the complement of m_bNS3473)
    int m_nMaxSections = 2;              // most bar sections in one layer of the theoretical solution
    double m_dLayerSpacing = 36.0;       // centre distance between layers of primary bars, mm
    CString m_strProject;
    CString m_strDoneBy;

private:
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
    // What the calculation reads: the file's contents without the project
    // texts.
    std::vector<BYTE> CalculationInput() const;

    CString m_strRepairs;
    std::unique_ptr<CKonsDoc> m_pKonsDoc;
    std::unique_ptr<CRammeDoc> m_pRammeDoc;
    std::unique_ptr<CKonsRes> m_pKonsRes;
    std::unique_ptr<CRammeRes> m_pRammeRes;
    CMaterial m_Material;
    CArmOptions m_Options;
    std::vector<BYTE> m_calculatedInput; // the input of the results, when they were made
};
