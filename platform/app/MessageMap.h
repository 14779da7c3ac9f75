// Message maps: each class that handles commands or window messages lists
// its handlers in a table, and the tables of a class and its bases are
// searched from the most derived class down.
//
//     BEGIN_MESSAGE_MAP(CMyView, CView)
//         ON_COMMAND(ID_FILE_SAVE, OnFileSave)
//         ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
//         ON_MESSAGE(WM_APP + 3, OnReload)
//         ON_WM_SIZE()
//     END_MESSAGE_MAP()
//
// Each entry carries a small function that calls the handler with its
// parameters decoded from the message, so handlers are checked by the
// compiler. The window-message entries (ON_WM_...) are in CWnd.h.
#pragma once

#include "platform/base/WinHandles.h"
#include "platform/window/WinMessages.h"

// Declared by name because the tables here hold just pointers to them. Where a map is written out,
// the handling class must be complete, since VKALO_THIS casts down to it.
class CCmdTarget;
class CCmdUI;

// One handler call: the message with its parameters. For commands pExtra is
// the CCmdUI of an update request, or the AFX_NOTIFY of a notification.
struct AFX_MSGCALL {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // The id the command or notification came with. The range and EX entries pass it on to the
    // handler, which is how one handler tells several ids apart.
    UINT nID = 0;
    // Signed here but unsigned in the table, so comparing the two needs the same cast as the
    // entries use: a code of -2 is stored there as 4294967294.
    int nCode = 0;
    // The entries cast this without a check, so its real type must fit the kind of call: an update
    // entry reads it as CCmdUI, a notify entry as AFX_NOTIFY.
    void* pExtra = nullptr;
    // Set by ON_MESSAGE from the handler's return value. It is separate from the handled answer: a
    // handler returning 0 still counts as having handled the message. The command and notify
    // entries leave it alone.
    LRESULT result = 0;
};

// Calls the handler; answers whether the message counts as handled.
using AFX_PMSG = BOOL (*)(CCmdTarget* target, AFX_MSGCALL& call);

// One row of a table. The kind of message, the code and the id range say what it matches, and pfn
// makes the call. The entry macros fill the fields by position, so their order here must not
// change without changing each macro.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // WM_COMMAND, WM_NOTIFY or a window message; 0 ends the table
    UINT nCode;    // control notification or command code
    UINT nID;      // first control id or command id
    UINT nLastID;  // last id of a range (nID for a single id)
    // A plain function pointer, so the lambdas that fill it cannot capture anything. Null in the
    // closing row.
    AFX_PMSG pfn;
};

// Links a class's table to that of its base. The base is reached through a function instead of a
// direct pointer, so its map, a static local, is built when first asked for and no order of
// initialisation between source files matters.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// What a notification passes to OnCmdMsg.
struct AFX_NOTIFY {
    // Where the handler leaves its answer to the notification. Whether the notification counts as
    // handled travels separately, as the return value of the entry's function.
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled by OnCmdMsg when it is only asked whether a handler exists.
struct AFX_CMDHANDLERINFO {
    // Both start as null, so a structure nobody filled names no handler.
    CCmdTarget* pTarget = nullptr;
    const AFX_MSGMAP_ENTRY* pEntry = nullptr;
};

// GetMessageMap is virtual and finds the table of the object's real class, where a search starts.
// GetThisMessageMap is static and names the table of exactly this class, which a derived map needs
// for its link. The macro ends in protected, so members declared after it are protected until
// another access specifier follows.
#define DECLARE_MESSAGE_MAP()                                                                        \
protected:                                                                                           \
    static const AFX_MSGMAP* GetThisMessageMap();                                                    \
    const AFX_MSGMAP* GetMessageMap() const override;                                                \
                                                                                                     \
protected:

// Opens a function and an array that END_MESSAGE_MAP closes, so only entries may stand between the
// two. ThisClass is what VKALO_THIS casts to, and TheBaseClass supplies the link to the base's
// table. As the entries' lambdas lie inside a member function, they may call private and protected
// handlers of the class.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                       \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }               \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                  \
    {                                                                                                \
        using ThisClass [[maybe_unused]] = theClass;                                                 \
        using TheBaseClass [[maybe_unused]] = baseClass;                                             \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// The row of zeros ends the table, as no length is stored; it also keeps a map without entries
// from being an empty array. Table and map are static, so the returned address stays valid. The
// base named in BEGIN_MESSAGE_MAP must have a GetThisMessageMap of its own or inherit one; if it
// inherits, the link goes straight to that ancestor's table.
#define END_MESSAGE_MAP()                                                                            \
    {0, 0, 0, 0, nullptr}                                                                            \
    }                                                                                                \
    ;                                                                                                \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};   \
    return &messageMap;                                                                              \
    }

// Wraps a handler call in a lambda that converts to AFX_PMSG. The body must return a BOOL on its
// own. It is taken as variadic arguments so that a comma outside parentheses does not cut it
// short. The void casts silence warnings in bodies that use neither parameter.
#define VKALO_HANDLER(...)                                                                           \
    [](CCmdTarget * vkaloTarget, AFX_MSGCALL & vkaloCall) -> BOOL {                                  \
        (void)vkaloTarget;                                                                           \
        (void)vkaloCall;                                                                             \
        __VA_ARGS__                                                                                  \
    }
// The cast is not checked at run time. It holds only if the target passed in is the object whose
// own class or base class supplied the table.
#define VKALO_THIS static_cast<ThisClass*>(vkaloTarget)

// Commands from menus, accelerators, tool bars and buttons.
#define ON_COMMAND(id, memberFxn)                                                                    \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id), static_cast<UINT>(id),        \
     VKALO_HANDLER(VKALO_THIS->memberFxn(); return TRUE;)},
// The handler receives the id and decides the outcome: returning false makes the command count as
// not handled, whereas ON_COMMAND reports it handled regardless.
#define ON_COMMAND_EX(id, memberFxn)                                                                 \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id), static_cast<UINT>(id),        \
     VKALO_HANDLER(return VKALO_THIS->memberFxn(vkaloCall.nID) ? TRUE : FALSE;)},
// With ids 100 to 105, command 103 calls the handler with 103.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                      \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id), static_cast<UINT>(idLast),    \
     VKALO_HANDLER(VKALO_THIS->memberFxn(vkaloCall.nID); return TRUE;)},
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                   \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id), static_cast<UINT>(idLast),    \
     VKALO_HANDLER(return VKALO_THIS->memberFxn(vkaloCall.nID) ? TRUE : FALSE;)},
// Differs from the ON_COMMAND row of the same id only in its code and call, so both can stand in
// one table without clashing.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                          \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id),                     \
     static_cast<UINT>(id),                                                                          \
     VKALO_HANDLER(VKALO_THIS->memberFxn(static_cast<CCmdUI*>(vkaloCall.pExtra)); return TRUE;)},
// The handler gets just the CCmdUI, not a separate id as in ON_COMMAND_RANGE.
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                            \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id),                     \
     static_cast<UINT>(idLast),                                                                      \
     VKALO_HANDLER(VKALO_THIS->memberFxn(static_cast<CCmdUI*>(vkaloCall.pExtra)); return TRUE;)},

// Notifications of child controls through WM_COMMAND.
#define ON_CONTROL(code, id, memberFxn)                                                              \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),              \
     VKALO_HANDLER(VKALO_THIS->memberFxn(); return TRUE;)},
// The handler is given the id of the control that sent the notification, so a row of similar
// controls can share it.
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                                \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast),          \
     VKALO_HANDLER(VKALO_THIS->memberFxn(vkaloCall.nID); return TRUE;)},
// The short forms from here to ON_STN_CLICKED only fill in the code. Their handlers take no
// parameters, and the notification counts as handled once they return.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
// A row keeps the code and the id but not the kind of control. Using a combo box form for a list
// box's id compiles just the same, so the prefix has to be matched to the control by hand.
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)

// Notifications of common controls through WM_NOTIFY: void f(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn)                                                               \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),               \
     VKALO_HANDLER(AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(vkaloCall.pExtra);                        \
                   VKALO_THIS->memberFxn(n->pNMHDR, n->pResult); return TRUE;)},
// The id comes first, before the two pointers: void f(UINT, NMHDR*, LRESULT*).
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                 \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast),           \
     VKALO_HANDLER(AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(vkaloCall.pExtra);                        \
                   VKALO_THIS->memberFxn(vkaloCall.nID, n->pNMHDR, n->pResult); return TRUE;)},
// Passes the id even though the row covers a single one, so its handler has the same parameters as
// that of a range. Its return value says whether the notification was handled; the answer for the
// control still goes through pResult.
#define ON_NOTIFY_EX(code, id, memberFxn)                                                            \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),               \
     VKALO_HANDLER(AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(vkaloCall.pExtra);                        \
                   return VKALO_THIS->memberFxn(vkaloCall.nID, n->pNMHDR, n->pResult) ? TRUE : FALSE;)},
#define ON_NOTIFY_EX_RANGE(code, id, idLast, memberFxn)                                              \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast),           \
     VKALO_HANDLER(AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(vkaloCall.pExtra);                        \
                   return VKALO_THIS->memberFxn(vkaloCall.nID, n->pNMHDR, n->pResult) ? TRUE : FALSE;)},

// Any message with its raw parameters: LRESULT f(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                               \
    {static_cast<UINT>(message), 0, 0, 0,                                                            \
     VKALO_HANDLER(vkaloCall.result = VKALO_THIS->memberFxn(vkaloCall.wParam, vkaloCall.lParam);      \
                   return TRUE;)},
