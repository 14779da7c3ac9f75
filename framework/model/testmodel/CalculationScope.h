// What a program's calculation command does around a calculation, for the
// fuzz targets and benchmarks that run a model's calculation without the
// command: the document's undo history goes, and nothing the run stores is
// recorded for undo, nor can an action be opened while it runs.
#pragma once

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"

class CCalculationScope {
public:
    explicit CCalculationScope(CQvRecordDocument* document) : m_pList(document ? document->GetUndoList() : nullptr)
    {
        if (m_pList) {
            m_pList->Clear();
            m_pList->Suspend();
            m_pList->RaiseNesting();
        }
    }
    ~CCalculationScope()
    {
        if (m_pList) {
            m_pList->LowerNesting();
            m_pList->Resume();
        }
    }
    CCalculationScope(const CCalculationScope&) = delete;
    CCalculationScope& operator=(const CCalculationScope&) = delete;

private:
    CQvUndoList* m_pList;
};
