// A window that takes data dragged onto it: registered on the window, it
// hears the drag entering, moving over, leaving and being dropped, with the
// data as a data object and the point in the window's client area, and
// answers what a drop would do there (DROPEFFECT_NONE: nothing, and the
// screen shows the no-drop cursor).
#pragma once

#include "platform/app/CCmdTarget.h"
#include "platform/base/CRect.h"
#include "platform/base/DragDrop.h"
#include "platform/base/WinHandles.h"

#include <cstdint>

class COleDataObject;
class CWnd;

class COleDropTarget : public CCmdTarget {
    DECLARE_DYNAMIC(COleDropTarget)
public:
    COleDropTarget() = default;
    // Revokes itself.
    ~COleDropTarget() override;
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // The window takes drops through this target from now on; FALSE for a
    // window that is not there.
    BOOL Register(CWnd* pWnd);
    void Revoke();
    // The window registered; null when none (or it is gone).
    CWnd* GetWindow() const;

    // Nothing is taken here.
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);

private:
    HWND m_hWnd = nullptr;
    std::uint64_t m_serial = 0;
};
