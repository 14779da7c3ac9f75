// The project-tree descriptor of one view of a record or list. The model
// keeps it in its data source's array of descriptors; the project tree hangs
// its nodes on it and refreshes them when the model passes a code.
#pragma once

#include "platform/base/CObject.h"

class CQvDataSource;

class CQvChangeView : public CObject {
    DECLARE_DYNAMIC(CQvChangeView)
public:
    CQvChangeView() = default;
    // Leaves its data source, when it still has one.
    ~CQvChangeView() override;
    CQvChangeView(const CQvChangeView&) = delete;
    CQvChangeView& operator=(const CQvChangeView&) = delete;

    CQvDataSource* GetSource() const { return m_pSource; }
    void SetSource(CQvDataSource* source) { m_pSource = source; }
    // The descriptor's index in its source, -1 when unbound.
    int GetIndexInSource() const;

    // Passes the code to the state update of every tree node of the
    // descriptor; the project tree overrides it.
    virtual void UpdateTreeNodes(int code);

private:
    CQvDataSource* m_pSource = nullptr;
};
