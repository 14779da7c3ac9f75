// What a bound window is told with WM_QV_FIELDCHANGED: the changed cell and
// the destination through which the change arrived (its column number and
// its window). Built on the sender's stack and valid only while the message
// is sent: a receiver must not keep it.
#pragma once

class CQvDataCell;
class CQvDataDestination;

class CQvUpdateData {
public:
    CQvUpdateData(CQvDataCell& cell, CQvDataDestination* destination) : m_cell(cell), m_pDestination(destination) {}
    CQvUpdateData(const CQvUpdateData&) = delete;
    CQvUpdateData& operator=(const CQvUpdateData&) = delete;

    CQvDataCell& m_cell;
    CQvDataDestination* m_pDestination;
};
