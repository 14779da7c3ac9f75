// The dialog that edits one point of a coordinate figure: the user
// interface makes it by class name ("CCoorPropDlg") and hands it the point.
#pragma once

class CQvSpreadInfo;
class CWnd;

class IQvPointDialog {
public:
    virtual ~IQvPointDialog() = default;
    // The figure's layout, its x and y columns and the point's row.
    virtual void SetPoint(CQvSpreadInfo* layout, int xColumn, int yColumn, int row, CWnd* parent) = 0;
    // Runs the dialog modally; answers IDOK or IDCANCEL.
    virtual int RunModal() = 0;
};
