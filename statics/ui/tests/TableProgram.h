// The statics program with its table views: a document (of the statics, or
// of a design model whose run record designs beyond its statics), the
// views the tree shows in the upper record pane, their grids, and what the
// user does in them: clicks, typing, the cell he stands in, and how the
// grids look (columns, headers, widths, cell types and choices).
#pragma once

#include "StatikkProgram.h"

#include "framework/model/CQvRecordList.h"
#include "framework/ui/CSpreadControl.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"

#include <span>
#include <vector>

class CQvDataSource;
class CQvFormView;

// A run record of a design model: it designs beyond its statics unless its
// model kind is the statics'.
class CDesignTestRun : public CStatBjelkQvRec {
    DECLARE_DYNCREATE(CDesignTestRun)
public:
    int HasDesignModel() const override { return GetModelKind() != 0; }
};

class CDesignTestDocument : public CBjelkeDocument {
    DECLARE_DYNCREATE(CDesignTestDocument)
public:
    CDesignTestDocument() : CBjelkeDocument(new CDesignTestRun) {}
};

// The statics program whose documents have a design model's run record.
class CDesignTestApp : public CStatikkTestApp {
public:
    CRuntimeClass* GetDocumentClass() const override { return RUNTIME_CLASS(CDesignTestDocument); }
};

// A new default record at the end of the list, as the tree's commands
// make one.
template <class T>
T* AppendRecord(CQvRecordList* list)
{
    return static_cast<T*>(list->GetRecordAt(list->AddTail(nullptr)));
}

// One grid column as the table should show it.
struct ExpectedColumn {
    int column;
    int layoutColumn; // -1 for none
    UINT helpId;
    const char* header;
    double width;     // characters
    long cellType;
};

class TableProgram : public StatikkProgram {
protected:
    // A statics document in a large main window.
    void SetUp() override;
    // A document of model kind 1 (a concrete beam) with a design model.
    void StartDesignModel();
    // The main window large, the workspace filling it, the tree narrow and
    // the record pane tall.
    void Widen();

    // The view in the upper record pane, as the class asked for.
    template <class T>
    T* Upper() const
    {
        return Workspace() ? dynamic_cast<T*>(Workspace()->GetFirstRightView()) : nullptr;
    }
    // Selects the source's place in the tree, which shows it.
    bool Show(CQvDataSource* source, int index = 0);
    static CSpreadControl* GridOf(CQvFormView* view, int id);

    // The mouse and the keys in a grid (columns and rows from 1, 0 the
    // headers).
    static POINT CellPoint(CSpreadControl& grid, long column, long row);
    static void Click(CSpreadControl& grid, long column, long row);
    static void DoubleClick(CSpreadControl& grid, long column, long row);
    // Clicks the cell, types the text and leaves the cell with the key.
    static void Type(CSpreadControl& grid, long column, long row, LPCTSTR text, UINT key = VK_TAB);
    // Whether the cell refuses input once it is the active cell.
    static bool IsLocked(CSpreadControl& grid, long column, long row);
    // The texts of the column's combo box.
    static std::vector<CString> ComboItems(CSpreadControl& grid, long column);
    static long CellType(CSpreadControl& grid, long column);

    // The grid's columns are the expected ones; its header row is as high
    // as the height given.
    void ExpectColumns(CSpreadControl& grid, std::span<const ExpectedColumn> columns, double headerHeight);
    // The width in pixels of a grid column of the width in characters, and
    // the height of a header row of the height in points, as a grid of the
    // program's font shows them.
    int PixelWidth(double characters, bool rowHeaders = false);
    int PixelHeight(double points);

    // A beam of three spans (5000, 6000 and 4500 mm) with a self-weight and
    // a live load case, one ultimate and one serviceability combination
    // when asked, calculated with its displacements.
    void BuildThreeSpanBeam(bool uls, bool sls);
};
