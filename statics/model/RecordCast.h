// A record told as a class of the statics records without a dynamic_cast
// for every record: the walks over stations, loads and result records meet
// the same few classes again and again, so the answer dynamic_cast gave for
// a record's own class is kept and given again while records of that class
// follow.
#pragma once

#include "framework/model/CQvRecord.h"

#include <cstdint>
#include <type_traits>
#include <typeinfo>

// What dynamic_cast<T*> answers for a record, the answer for the last class
// met kept. T is a class of records or an interface a record class also
// derives from (a cross-cast). A class is known again by its type_info
// object, so a class whose type_info is found at another address only costs
// a dynamic_cast more.
template <class T>
class CachedRecordCast {
    static constexpr bool kRecordClass = std::is_base_of_v<CQvRecord, T>;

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
            m_offset = cast ? AddressOf(cast) - AddressOf(record) : 0;
            return cast;
        }
        if (!m_isT)
            return nullptr;
        // The record's own class was found to be a T: the downcast holds, and
        // a cross-cast finds the interface where it lies in every object of
        // that class (the record classes have no virtual bases, so that
        // place is the same while an object is built or destroyed).
        if constexpr (kRecordClass)
            return static_cast<T*>(record);
        else
            return reinterpret_cast<T*>(AddressOf(record) + m_offset);
    }

private:
    template <class U>
    static std::intptr_t AddressOf(U* pointer)
    {
        return reinterpret_cast<std::intptr_t>(pointer);
    }

    const std::type_info* m_type = nullptr;
    bool m_isT = false;
    std::intptr_t m_offset = 0;
};

// dynamic_cast<T*>(record) for single records met along a walk: the
// thread's last answer for each T is kept.
template <class T>
T* RecordCast(CQvRecord* record)
{
    thread_local CachedRecordCast<T> cast;
    return cast(record);
}
