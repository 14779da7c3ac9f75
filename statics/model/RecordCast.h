// A record told as a class of the statics records without a dynamic_cast
// for every record: the walks over stations, loads and result records meet
// the same few classes again and again, so the answer dynamic_cast gave for
// a record's own class is kept and given again while records of that class
// follow.
#pragma once

#include "framework/model/CQvRecord.h"

#include <type_traits>
#include <typeinfo>

// What dynamic_cast<T*> answers for a record, the answer for the last class
// met kept. A class is known again by its type_info object, so a class whose
// type_info is found at another address only costs a dynamic_cast more.
template <class T>
class CachedRecordCast {
    static_assert(std::is_base_of_v<CQvRecord, T>, "a class of records");

public:
    T* operator()(CQvRecord* record)
    {
        if constexpr (std::is_same_v<T, CQvRecord>)
            return record;
        if (!record)
            return nullptr;
        const std::type_info* type = &typeid(*record);
        if (type != m_type) {
            T* cast = dynamic_cast<T*>(record);
            m_type = type;
            m_isT = cast != nullptr;
            return cast;
        }
        // The record's own class was found to be a T: the downcast holds.
        return m_isT ? static_cast<T*>(record) : nullptr;
    }

private:
    const std::type_info* m_type = nullptr;
    bool m_isT = false;
};

// dynamic_cast<T*>(record) for single records met along a walk: the
// thread's last answer for each T is kept.
template <class T>
T* RecordCast(CQvRecord* record)
{
    thread_local CachedRecordCast<T> cast;
    return cast(record);
}
