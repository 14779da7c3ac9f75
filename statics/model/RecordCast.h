// A record told as a class of the statics records without a dynamic_cast
// for every record: the walks over stations, loads and result records meet
// the same few classes again and again, one class in runs or a few taking
// turns (the loads of a load case, a node's support and rotation records),
// so the answers dynamic_cast gave for the last few classes met are kept and
// given again while records of those classes follow.
#pragma once

#include "framework/model/CQvRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

// What dynamic_cast<T*> answers for a record, the answers for the last
// kClasses classes met kept. T is a class of records or an interface a
// record class also derives from (a cross-cast). A class is known again by
// its type_info object, so a class whose type_info is found at another
// address only costs a dynamic_cast more.
template <class T>
class CachedRecordCast {
    static constexpr bool kRecordClass = std::is_base_of_v<CQvRecord, T>;
    static constexpr std::size_t kClasses = 4;

public:
    T* operator()(CQvRecord* record)
    {
        if constexpr (std::is_same_v<T, CQvRecord>)
            return record;
        if (!record)
            return nullptr;
        const std::type_info* type = &typeid(*record);
        for (const KnownClass& known : m_known) {
            if (known.type == type)
                return known.isT ? Cast(record, known.offset) : nullptr;
        }
        return Learn(type, record);
    }

private:
    // The answer for a class met before.
    struct KnownClass {
        const std::type_info* type = nullptr;
        bool isT = false;
        std::intptr_t offset = 0;
    };

    // The record's own class was found to be a T: the downcast holds, and a
    // cross-cast finds the interface where it lies in every object of that
    // class (the record classes have no virtual bases, so that place is the
    // same while an object is built or destroyed).
    static T* Cast(CQvRecord* record, std::intptr_t offset)
    {
        if constexpr (kRecordClass)
            return static_cast<T*>(record);
        else
            return reinterpret_cast<T*>(AddressOf(record) + offset);
    }

    // dynamic_cast's answer, kept in place of the class met longest ago.
    T* Learn(const std::type_info* type, CQvRecord* record)
    {
        T* cast = dynamic_cast<T*>(record);
        m_known[m_next] = {type, cast != nullptr, cast ? AddressOf(cast) - AddressOf(record) : 0};
        m_next = (m_next + 1) % kClasses;
        return cast;
    }

    template <class U>
    static std::intptr_t AddressOf(U* pointer)
    {
        return reinterpret_cast<std::intptr_t>(pointer);
    }

    std::array<KnownClass, kClasses> m_known{};
    std::size_t m_next = 0;
};

// dynamic_cast<T*>(record) for single records met along a walk: the
// thread's last answers for each T are kept.
template <class T>
T* RecordCast(CQvRecord* record)
{
    thread_local CachedRecordCast<T> cast;
    return cast(record);
}
