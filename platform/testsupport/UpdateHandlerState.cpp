/*
 * Runs a command's update routing on a probe that records the answers instead of changing a menu
 * or button, and hands the record back by value.
 */
#include "platform/testsupport/UpdateHandlerState.h"

#include "platform/app/CCmdUI.h"

namespace {

// Keeps what the update handlers tell of a command.
class UpdateHandlerProbe : public CCmdUI {
public:
    explicit UpdateHandlerProbe(UINT id) { m_nID = id; }
    void Enable(BOOL on) override
    {
        state.enabled = on != FALSE;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override { state.checked = check; }
    // Radio marks and check marks share one field; whichever a handler sets last stays.
    void SetRadio(BOOL on) override { state.checked = on ? 1 : 0; }

    UpdateHandlerState state;
};

} // namespace

UpdateHandlerState UpdateHandlerStateOf(CCmdTarget* target, UINT id)
{
    UpdateHandlerProbe probe(id);
    probe.DoUpdate(target, FALSE);
    return probe.state;
}
