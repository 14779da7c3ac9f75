// The observer of a data source: a window, a project-tree node or a figure
// registers one (through a layout column) and is told of every change.
#pragma once

#include "platform/base/CObject.h"

class CQvDataCell;
class CQvRecordRange;
class CQvRecordRow;
class CQvSelectRange;

class CQvDataDestination : public CObject {
    DECLARE_DYNAMIC(CQvDataDestination)
public:
    explicit CQvDataDestination(int value = 0) : m_nValue(value) {}

    int GetValue() const { return m_nValue; }

    // The window, tree node or figure the destination forwards to.
    virtual CObject* GetTarget() = 0;
    virtual void OnChange(CQvDataCell& cell) = 0;
    virtual void OnRecordInserted(CQvRecordRow& row) = 0;
    virtual void OnRecordsRemoved(CQvRecordRange& range) = 0;
    virtual void OnSelectionChanged(CQvSelectRange& selection) = 0;
    // A general notice from the layout.
    virtual void OnSourceNotify(LPARAM argument) = 0;

protected:
    int m_nValue;
};
