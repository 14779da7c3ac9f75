/*
 * Sets up a small table model: the row class registers its ten members as fields 0 to 9, and the
 * root makes two lists.
 */
#include "framework/model/testmodel/RowModel.h"

IMPLEMENT_DYNAMIC(CRowRecord, CQvRecord)
IMPLEMENT_FIELD_MAP(CRowRecord)
IMPLEMENT_DYNAMIC(CRowRoot, CQvRecord)

void CRowRecord::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineByteField(dx, m_byte, 0);
    DefineBoolField(dx, m_bool, 1);
    DefineIntField(dx, m_int, 2);
    DefineLongField(dx, m_long, 3);
    DefineFloatField(dx, m_float, 4);
    DefineDoubleField(dx, m_double, 5);
    DefineStringField(dx, m_string, 6);
    DefineTimeField(dx, m_time, 7);
    DefinePtrField(dx, m_choice, 8);
    DefinePtrField(dx, m_own, 9);
}

void CRowRoot::Initialize()
{
    CQvRecord::Initialize();
    // The rows are added before the choices; swapping them would change the places of both in a
    // walk of the tree.
    for (CQvRecordList** list : {&m_rows, &m_choices}) {
        *list = new CQvRecordList;
        (*list)->SetOwned(true);
        AddChildList(*list);
    }
}
