// The record administrator: a small strategy object that an element record
// (a bar, a station, a node) asks the run record for when it initialises.
// The element forwards its hooks to it, so the program decides which child
// lists and records an element owns and how it reacts to changes, without a
// subclass of the element per program. The base answers as an element
// without an administrator would.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/WinTypes.h"

class CQvChangeView;
class CQvDataExchange;
class CQvRecord;
class CQvRecordList;
class CTekKjoringRec;

class CAppAdministrator : public CObject {
    DECLARE_DYNCREATE(CAppAdministrator)
public:
    CAppAdministrator() = default;
    ~CAppAdministrator() override = default;
    CAppAdministrator(const CAppAdministrator&) = delete;
    CAppAdministrator& operator=(const CAppAdministrator&) = delete;

    void Serialize(CArchive&) override {}

    // From the element's ResetState: remembers the record.
    virtual void OnInitialize(CQvRecord* record, bool loading);
    virtual void OnClose(CQvRecord* record, bool quiet);
    // After the element's own declarations.
    virtual void DefineFields(CQvRecord* record, CQvDataExchange& dx);
    // A record for a child list of the id; null leaves the choice to the
    // element.
    virtual CQvRecord* CreateChild(int typeId, int kind, int fieldId);
    // A child list of the element; null: the element has no list of the id.
    virtual CQvRecordList* CreateList(int typeId);
    // Sees a field change first; a non-zero answer ends the element's own
    // reaction: a positive one accepts the change, a negative one refuses
    // it.
    virtual int OnFieldChanged(CQvRecord* record, void* value, UINT flags, CObject* sender, int fieldId);
    // Flags to add to the element's; both answers must be true.
    virtual bool GetFileFormatFlags(CQvRecord* record, int& flags);
    virtual bool IsFieldInFile(const CQvRecord* record, int fieldId) const;
    virtual bool IsMemberInFile(const CQvRecord* record, CObject* member) const;
    virtual void SetupChangeView(CQvRecord* record, CQvChangeView* view, int index, bool lookupOnly);
    // A project-tree node, or null for the element's own.
    virtual CObject* CreateTreeNode(CQvRecord* record, CQvChangeView* view);

    // The administered record's root record, when it is a run record of the
    // technical programs.
    CTekKjoringRec* GetRunRecord() const;
    CQvRecord* GetRecord() const { return m_pRecord; }

protected:
    CQvRecord* m_pRecord = nullptr;
};
