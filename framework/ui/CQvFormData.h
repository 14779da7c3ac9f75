// The binding object of a dialog, form view, property page or framework
// tool bar: when the window is first initialised it finds each child
// control by its window class and style, wraps it in the framework's
// control object of that kind, and from then on carries the framework
// messages between the window and its controls: reloads, rebinding, the
// commit query with its re-entry guard, validation of all controls (OK or
// Apply), the calculation state, and edit commands to the focused control.
// It keeps the form's flags, which the controls ask through messages.
#pragma once

#include "platform/base/CList.h"
#include "platform/base/CMap.h"
#include "platform/base/CObject.h"
#include "platform/base/WinTypes.h"

class CQvSpreadInfo;
class CSpreadControl;
class CWnd;

// Form flags.
constexpr DWORD QV_FORM_BIND_PENDING = 0x01;
constexpr DWORD QV_FORM_MODIFIED = 0x02;
constexpr DWORD QV_FORM_COMMITTING = 0x04;
constexpr DWORD QV_FORM_GRID_OPTION = 0x08;
constexpr DWORD QV_FORM_ONE_GRID = 0x10;
constexpr DWORD QV_FORM_STORE_SUSPENDED = 0x20;
constexpr DWORD QV_FORM_NOTIFY_SUSPENDED = 0x40;
constexpr DWORD QV_FORM_STRETCH_WIDTH = 0x80;
constexpr DWORD QV_FORM_STRETCH_HEIGHT = 0x100;

// What a child window is, by its window class and style.
enum class QvControlKind {
    TextStatic,
    IconStatic,
    BitmapStatic,
    RectangleStatic,
    FrameStatic,
    PushButton,
    OwnerDrawnButton,
    CheckBox,
    RadioButton,
    GroupBox,
    UserButton,
    Edit,
    DropDownListCombo,
    SimpleCombo,
    DropDownCombo,
    DropList,
    ListBox,
    Grid,
    UpDown,
    Tree,
    Unknown
};

class CQvFormData : public CObject {
    DECLARE_DYNAMIC(CQvFormData)
public:
    // Binding pending; the grid option (flag 0x08) passes to every grid.
    explicit CQvFormData(BOOL gridOption = TRUE);
    ~CQvFormData() override;
    CQvFormData(const CQvFormData&) = delete;
    CQvFormData& operator=(const CQvFormData&) = delete;

    static QvControlKind KindOf(CWnd* child);

    // Wraps every child control of the window (once, until released);
    // answers 1.
    BOOL BindControls(CWnd* form);
    // The control object of the child's kind, attached to it; null for a
    // child that gets none (a text static whose id names a string shows
    // that string instead).
    CObject* CreateControlObject(CWnd* child, int id);
    // Attaches the grid object to the grid of the id in the form (the bound
    // window when none is given) and sets its columns up; the object, or
    // null (the object deleted) when it could not be attached.
    CObject* AttachGrid(CSpreadControl* grid, int id, CWnd* form = nullptr);
    // Destroys the controls' windows and deletes their objects; the form
    // may bind again afterwards.
    void ReleaseControls();
    // The wrapped control of the id whose parent is the form window.
    CWnd* FindControlById(int id) const;
    // The grid of the id; null when none.
    CObject* FindEventTarget(int id) const;
    // Binds the child of the id to the layout's column (the layout gets
    // the form window as its window when it has none).
    void BindSpreadInfo(int id, CQvSpreadInfo* layout, int column);

    // Asks the control whether its input is valid, once at a time: a query
    // while one runs, or while the form closes, answers 1 without reaching
    // the control.
    LRESULT SendCommitQuery(CWnd* control);
    void BroadcastReset();
    void BroadcastUpdate();
    // Every control validates and stores its value; notices of changes are
    // suspended meanwhile when asked. TRUE when every control stored.
    BOOL ValidateControls(BOOL suspendNotices);
    // The calculation state to the controls, while the form shows fields
    // that depend on it.
    void BroadcastNotify(int calcState);
    // The form's answers to what its bound controls ask and tell it, alike
    // in every form (dialog, form view, property page): rebind and reload,
    // the commit query, whether it commits, holds stores or notices back or
    // is modified, and set modified. FALSE for any other message.
    BOOL AnswerControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The notices a dialog or a form view takes itself (a property page
    // leaves them to its sheet): the calculation state and the calculation
    // masks of the controls, the layout's notices (nothing to do) and a
    // control's beep. FALSE for any other message.
    BOOL AnswerFormNotice(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // To every control, then every grid; the sum of the answers.
    LRESULT SendToControls(UINT message, WPARAM wParam, LPARAM lParam);
    // To the control with the focus (through the grids for a focus inside
    // one); 0 when no window has the focus.
    LRESULT RouteToFocusControl(UINT message, WPARAM wParam, LPARAM lParam);

    DWORD GetFlags() const { return m_dwFlags; }
    bool HasFlag(DWORD flag) const { return (m_dwFlags & flag) != 0; }
    void SetFlag(DWORD flag, BOOL on) { m_dwFlags = on ? (m_dwFlags | flag) : (m_dwFlags & ~flag); }
    DWORD GetCalcMasks() const { return m_dwCalcMasks; }
    void AddCalcMask(DWORD mask) { m_dwCalcMasks |= mask; }
    CWnd* GetFormWindow() const { return m_pFormWnd; }
    const CObList& GetControls() const { return m_controls; }
    BOOL IsClosing() const { return m_bClosing; }
    int GetDescriptorIndex() const { return m_nDescriptorIndex; }
    void SetDescriptorIndex(int index) { m_nDescriptorIndex = index; }

private:
    DWORD m_dwFlags;
    DWORD m_dwCalcMasks = 0;
    BOOL m_bClosing = FALSE;
    CWnd* m_pFormWnd = nullptr;
    CObList m_controls;
    CMapWordToOb m_grids;
    int m_nDescriptorIndex = -1;
};
