// The base of the element records of the structural model: bars, stations,
// nodes, section geometries, segments and the reinforcement records of the
// concrete library. It adds no field.
//
// An element that asks the run record for an administrator (bars, stations
// and nodes do) keeps it for its life and forwards its hooks to it: the
// administrator is initialised and closed with the element, adds to its
// field declarations, has the first say in making its child records,
// contributes file-format flags, confirms stored fields and members, adjusts
// its project-tree descriptors and nodes, answers its calculation state, and
// sees every field change first.
#pragma once

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"

class CAppAdministrator;
class CTekKjoringRec;

class CQvElemData : public CQvRecord {
    DECLARE_SERIAL(CQvElemData)
public:
    CQvElemData() = default;
    ~CQvElemData() override;

    CAppAdministrator* GetAdministrator() const { return m_pAdministrator; }
    CTekKjoringRec* GetRunRecord() const;

    // Replaces the child list of the type of the given list by a copy of the
    // other record's list of that type (records of the same classes with the
    // same values); a list either record lacks is left alone.
    void CopyListFrom(CQvRecord* other, CQvRecordList* list);
    // The records of a list of the id in order, as a convenience of the
    // element's walks.
    CQvRecordList* GetList(int typeId) { return *GetChildList(typeId); }

    // Hooks forwarded to the administrator when there is one. The elements
    // that answer these themselves call these first (ResetState: at the
    // point where their initialisation hands over to the administrator).
    void ResetState(bool loading) override;
    void OnClose(bool quiet) override;
    // The administrator's record, else none.
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;
    bool IsMemberInFile(CObject* member) const override;
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    CObject* CreateTreeNode(CQvChangeView* view) override;

protected:
    // The administrator's answer to a field change; 0 without one (the
    // element then reacts itself).
    int AskAdministrator(void* value, UINT flags, CObject* sender, int fieldId);
    // The administrator's additions, at the end of the element's own
    // declarations.
    void DefineAdministeredFields(CQvDataExchange& dx);

    // Asks the run record for the administrator of the record-type id (once).
    void TakeAdministrator(int typeId);
    // A child list of the id from the administrator when the element has
    // one, else from the run record; each list made is owned by the element
    // and registered as its child list.
    void MakeList(int typeId);
    // A child list of the id from the run record's factory, also when the
    // element has an administrator.
    void MakeFactoryList(int typeId);
    // Fills the list with new records up to the count.
    static void FillList(CQvRecordList* list, int count);

    CAppAdministrator* m_pAdministrator = nullptr;

private:
    void Register(int typeId, CQvRecordList* list);
};
