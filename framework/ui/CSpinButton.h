// An up-down control that steps the number in a buddy edit: by the edit's
// type and limits (the type's whole range where a limit is missing), by a
// step width, wrapping at the limits or refusing a step beyond them with a
// beep; the new value is formatted into the buddy, marked changed and, when
// asked, committed at once.
#pragma once

#include "platform/dialog/CSpinButtonCtrl.h"

class CQvEdit;

// Options.
constexpr BYTE QV_SPIN_PLAIN_STEPS = 0x01; // no rounding to a multiple of the step first
constexpr BYTE QV_SPIN_WRAP = 0x02;        // past a limit to the other limit
constexpr BYTE QV_SPIN_COMMIT = 0x04;      // commit the buddy after each step

class CSpinButton : public CSpinButtonCtrl {
    DECLARE_DYNAMIC(CSpinButton)
public:
    explicit CSpinButton(BYTE options = QV_SPIN_PLAIN_STEPS | QV_SPIN_WRAP) : m_bOptions(options) {}

    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    BYTE GetOptions() const { return m_bOptions; }
    // Wrapping also sets extended style bit 0x00000001.
    void SetOptions(BYTE options);
    double GetStepWidth() const { return m_dStep; }
    void SetStepWidth(double step) { m_dStep = step; }
    // The parent's child of the id becomes the buddy (when it is a
    // framework edit).
    void AttachBuddy(int id);
    // The buddy: the one attached, else the control's own buddy window when
    // it is a framework edit; null when none.
    CQvEdit* GetBuddyEdit() const;
    // One step up or down; false when nothing changed.
    bool Step(bool up);

protected:
    BOOL OnDeltaPos(NMHDR* header, LRESULT* result);

    BYTE m_bOptions;
    double m_dStep = 1.0;
    CQvEdit* m_pBuddy = nullptr; // not owned

    DECLARE_MESSAGE_MAP()
};
