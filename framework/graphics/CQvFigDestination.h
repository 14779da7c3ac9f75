// The destination through which a figure hears of changes of the records it
// draws; one made on the stack for a write also marks that write as the
// figure's own.
#pragma once

#include "framework/model/CQvDataDestination.h"

class CQvFigure;

class CQvFigDestination : public CQvDataDestination {
    DECLARE_DYNAMIC(CQvFigDestination)
public:
    // fieldId: the column or field it stands for (-1: every field).
    CQvFigDestination(CQvFigure* figure, int fieldId) : CQvDataDestination(fieldId), m_pFigure(figure) {}

    CQvFigure* GetFigure() const { return m_pFigure; }
    CObject* GetTarget() override;
    void OnChange(CQvDataCell& cell) override;
    void OnRecordInserted(CQvRecordRow& row) override;
    // Not while the document closes: the figure goes with it.
    void OnRecordsRemoved(CQvRecordRange& range) override;
    void OnSelectionChanged(CQvSelectRange& selection) override;
    void OnSourceNotify(LPARAM argument) override;

private:
    CQvFigure* m_pFigure; // not owned
};
