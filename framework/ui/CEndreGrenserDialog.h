// "Endre grenser": the fixed limits of a number field, and the user's own
// lower and upper limit and default, each switched on by its box. OK checks
// the values against each other and, when they hold, stores them in the
// field's column info (for every record of the class at once) and in the
// user's settings under the record class, so that they hold after a
// restart as well.
#pragma once

#include "framework/model/CQvDataCell.h"
#include "framework/ui/CQvDialog.h"

class CQvColInfo;

class CEndreGrenserDialog : public CQvDialog {
    DECLARE_DYNAMIC(CEndreGrenserDialog)
public:
    explicit CEndreGrenserDialog(const CQvDataCell& cell, CWnd* pParentWnd = nullptr);

    // The column info of the cell's field; null without one.
    CQvColInfo* GetColInfo() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT OnSubclassControl(WPARAM wParam, LPARAM lParam);
    void OnUserLowerBox();
    void OnUserUpperBox();
    void OnDefaultBox();
    // The edit of a box follows the box's check.
    void EnableEditOfBox(int boxId, int editId);

private:
    template <class Limits>
    bool StoreLimits();

    CQvDataCell m_cell;

    DECLARE_MESSAGE_MAP()
};
