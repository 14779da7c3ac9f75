// The rows of the printed minimum-reinforcement table: the section
// geometries of the problem that hold a slab or wall minimum record, in the
// order of the problem's list. A column section has its own minimum with
// the column and no row here, so that the table holds no rows without
// values.
// The rows are taken when the object is made; it lives only while the
// table is written.
#pragma once

#include "framework/model/CQvDataSource.h"

#include <vector>

class CQvRecordList;

class CMinArmRows : public CQvDataSource {
public:
    explicit CMinArmRows(CQvRecordList* sections);

    CQvRecord* GetAt(int index) const override;
    int GetCount() const override { return static_cast<int>(m_rows.size()); }
    int GetMaxCount() const override { return GetCount(); }

private:
    std::vector<CQvRecord*> m_rows;
};
