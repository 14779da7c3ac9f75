// The one document of rozezud: the document data of one corbel or frame
// corner (CDiskDoc, held by value) bound to its .vrz file. New documents are
// numbered per element type; every change of the data passes through
// ModifyAndUpdate, which marks the document modified and tells the views
// with an update hint. Carries the calculate and project commands.
#pragma once

#include "programs/rozezud/model/CDiskDoc.h"

#include "platform/app/CDocument.h"

class CCmdUI;
class CView;

// What changed, as the views hear it.
constexpr LPARAM HINT_LOADED = 0;         // all data new
constexpr LPARAM HINT_GEOMETRY = 1;
constexpr LPARAM HINT_MATERIAL = 2;
constexpr LPARAM HINT_REINFORCEMENT = 3;
constexpr LPARAM HINT_LOADS = 4;
constexpr LPARAM HINT_OPTIONS = 5;
constexpr LPARAM HINT_CALCULATED = 6;     // results or project data changed

// The element type of the next new document (1 corbel, 2 frame corner). The
// new-document commands set it before the document is made; opening a file
// leaves it as it is.
extern int g_nNewElementType;

// The number the running application gives the new document of an element
// type in its title.
class IRozezudDocumentNumbers {
public:
    virtual ~IRozezudDocumentNumbers() = default;
    virtual int GetNewDocumentNumber(int elementType) const = 0;
};

class CInputDoc : public CDocument {
    DECLARE_DYNCREATE(CInputDoc)
public:
    // The document data with its defaults, of the element type of the next
    // new document.
    CInputDoc();

    CDiskDoc* GetDiskDoc() { return &m_diskDoc; }

    // Marks the document modified and tells every view but the sender.
    void ModifyAndUpdate(CView* pSender, LPARAM lHint, CObject* pHint = nullptr);

    // Whether the results are those of the input as it is now; the report
    // and the plots show no results otherwise.
    bool HasCurrentResults() const { return m_diskDoc.HasResults(); }
    // Before the results are printed or shown: calculates when they are not
    // those of the input, unless the calculation of this input has failed
    // already (its messages were shown then), and tells the views. The
    // document is not marked modified, as its file holds no results.
    // Answers whether the results are current now.
    bool EnsureCalculated();

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    void Serialize(CArchive& ar) override;

protected:
    void OnCalculate();
    void OnProject();
    // The fields show what the design uses: a field still being typed in
    // is settled (refused and shown again) before a design.
    void SettleInputFields();
    // Settles the fields, runs the design and shows its messages.
    void RunCalculation();

    CDiskDoc m_diskDoc;
    // The calculation of the input as it is failed; a change of the input
    // lets it run again.
    bool m_bCalculationFailed = false;

    DECLARE_MESSAGE_MAP()
};

// The name of the reinforcement grade that the file does not hold, from the
// grade and the design standard: 500 "B500C" (NS 3473) or "K500" (BBK 94),
// 400 "K400TE", 60 "Ks60S"; any other grade keeps the name it has.
void RestoreGradeName(CDiskDoc& data);
