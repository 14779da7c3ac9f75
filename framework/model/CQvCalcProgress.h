// A running calculation that the user can follow and cancel: while the
// document has one, every field store of its records lets one pending
// window message through (so that the progress window stays alive), and
// a cancel the user asked for ends the calculation at that store.
#pragma once

class CQvCalcProgress {
public:
    virtual ~CQvCalcProgress() = default;

    void RequestCancel() { m_bCancelRequested = true; }
    void ClearCancel() { m_bCancelRequested = false; }
    bool IsCancelRequested() const { return m_bCancelRequested; }

private:
    bool m_bCancelRequested = false;
};
