// The document of a framework program and its file header: it recognises a
// document of the suite, tells which program made it and for which design
// code, hands a document of another program over to that program, and
// answers the question of file loading whether the file is of the oldest
// format.
//
// The header: 1234567890 plus the data version, the title
// "<This is a V-KALO document>", module id, design-code id and language
// code (16-bit in files of the oldest format, else 32-bit), who made the
// document and when, who saved it last and when, and its description.
#pragma once

#include "framework/app/CQvWinApp.h"
#include "platform/app/CDocument.h"
#include "platform/base/CTime.h"

class CArchive;

// The first word of a document is this number plus the data version; a
// file whose first word is exactly this number is of the oldest format.
constexpr int QV_FIRST_WORD_BASE = 1234567890;
// The title every document of the suite carries.
constexpr const char* QV_DOCUMENT_TITLE = "<This is a V-KALO document>";

class CQvDocument : public CDocument {
    DECLARE_DYNCREATE(CQvDocument)
public:
    CQvDocument() = default;
    ~CQvDocument() override = default;
    CQvDocument(const CQvDocument&) = delete;
    CQvDocument& operator=(const CQvDocument&) = delete;

    // The header from the application for a new document.
    BOOL OnNewDocument() override;
    // Remembers the path (for a hand-over) and reads the file.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    // The header; a reader that finds no document of the suite, or one of
    // another program that the user hands over, ends with the silent user
    // exception after telling the user.
    void Serialize(CArchive& ar) override;

    // Hooks of the calculation command and the project tree.
    virtual BOOL ChooseCalculation() { return TRUE; }
    // The calculation-state bits the calculation reached.
    virtual int Calculate() { return 0; }
    virtual void OnCalculated(int bits) { (void)bits; }
    // 1 in flags for a file of the oldest format (16-bit values), else 0;
    // answers 1 (the file is accepted), or 0 for a data version below the
    // oldest format's.
    virtual int GetFileFormatFlags(int& flags);
    virtual BOOL IsOwnModule();
    virtual void BuildInputTree(CObject* tree) { (void)tree; }
    virtual BOOL CheckInput() { return TRUE; }
    // What the calculation waits for while CheckInput refuses it: the
    // prompt of the greyed calculation command. Empty: the command's own
    // prompt.
    virtual CString GetMissingInputPrompt() { return CString(); }

    // True when the application takes the module id as its own; otherwise
    // asks whether to start the program of that module (and on Yes starts
    // it) and answers false. A module of no program (a damaged header) is
    // refused with "Dette er ikke en V-KALO fil." instead.
    BOOL CheckModule();
    // The same for the design code; one of no name is refused as well.
    BOOL CheckNorm();
    // Starts the program of the document's module with the document: the
    // sibling executable of that module, the file as its one argument. Never
    // this program itself, and never anything named by the file's extension.
    // False when nothing was started.
    BOOL HandOverToOwner();

    // Sends a window message to the window of every view of the document
    // but one; answers the last answer (0 without views).
    virtual LRESULT SendToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject* exceptView);
    // Tells every view but the sender to update itself with the hint.
    virtual void UpdateAllViews(CObject* sender, LPARAM hint, CObject* hintObject);

    // Texts of the header.
    void GetModuleName(CString& text) const;
    void GetNormText(CString& text) const;
    void GetLanguageText(CString& text) const;
    // The date in the short date format, a blank, the time of day, and a
    // blank and the initials when there are any.
    static void FormatStamp(const CTime& time, LPCTSTR initials, CString& text);
    void SetDescription(LPCTSTR text) { m_strDescription = text ? text : ""; }
    const CString& GetDescription() const { return m_strDescription; }

    int GetModuleId() const { return m_nModuleId; }
    int GetNormId() const { return m_nNormId; }
    int GetLanguageCode() const { return m_nLanguageCode; }
    const CString& GetHeaderTitle() const { return m_strHeaderTitle; }
    const CTime& GetCreatedTime() const { return m_timeCreated; }
    const CString& GetCreator() const { return m_strCreator; }
    const CTime& GetSavedTime() const { return m_timeSaved; }
    const CString& GetSaver() const { return m_strSaver; }

    // The file's data version while it is read (0 for the oldest format);
    // the running program's version otherwise.
    int GetFileDataVersion() const { return m_nDataVersion; }
    // The running program's version becomes the document's.
    void SetCurrentVersion();
    bool IsCalculationRunning() const { return m_bCalcRunning != 0; }
    void SetCalculationRunning(bool running) { m_bCalcRunning = running ? 1 : 0; }

protected:
    int m_nFirstWord = QV_FIRST_WORD_BASE + QV_PROGRAM_VERSION;
    CString m_strHeaderTitle;
    int m_nModuleId = 0;
    int m_nNormId = 0;
    int m_nLanguageCode = 0;
    CTime m_timeCreated;
    CString m_strCreator;
    CTime m_timeSaved;
    CString m_strSaver;
    CString m_strDescription;
    CString m_strOpeningPath;
    int m_bHeaderOnly = 0;  // reading stops after the calculation state
    int m_bCheckOrigin = 1; // a document of another module or design code is refused
    int m_bCalcRunning = 0;
    int m_nDataVersion = QV_PROGRAM_VERSION;
    bool m_bHeaderRead = false; // the last open read a header

    // "Dokument informasjon", modal, for this document.
    void OnDocumentInfo();
    // "U&tskriftsformat...": the page setup of the document's reports.
    void OnPageSetup();

    DECLARE_MESSAGE_MAP()

private:
    // Asks the question of the text id with the name; on Yes hands over.
    // Without a name nothing is asked: the file is no document of the suite.
    void OfferHandOver(UINT questionId, const CString& name);
};
