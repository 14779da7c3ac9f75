// A record's declared initial values written into it again, as
// CQvRecordInfo::ApplyDefaults writes them, for many records of a few
// classes: the restart of a calculation's kept result records.
#pragma once

#include "framework/model/CQvRecord.h"

#include <vector>

class CQvRecordInfo;

// The float fields of each record class met are looked up once, with their
// initial values; a class with fields of other kinds than float numbers and
// pointers is left to CQvRecordInfo::ApplyDefaults. Pointer fields stay as
// they are. The declarations must not change while an object is in use
// (one is made for a walk over records). A record of a class met before
// takes its values here, in the walk's own code.
class RecordDefaults {
public:
    void Apply(CQvRecord& record)
    {
        const CQvRecordInfo* info = record.GetRecordInfo();
        const ClassDefaults& defaults = DefaultsOf(info);
        if (!defaults.floatsOnly) {
            ApplyDeclared(record);
            return;
        }
        char* members = reinterpret_cast<char*>(&record);
        for (const FloatDefault& field : defaults.floats)
            *reinterpret_cast<float*>(members + field.offset) = field.value;
    }

private:
    // A float field by the place of its member in the record.
    struct FloatDefault {
        int offset;
        float value;
    };
    struct ClassDefaults {
        const CQvRecordInfo* info = nullptr;
        bool floatsOnly = false; // besides pointer fields
        std::vector<FloatDefault> floats;
    };
    const ClassDefaults& DefaultsOf(const CQvRecordInfo* info)
    {
        for (const ClassDefaults& known : m_classes) {
            if (known.info == info)
                return known;
        }
        return AddDefaults(info);
    }
    const ClassDefaults& AddDefaults(const CQvRecordInfo* info);
    // CQvRecordInfo::ApplyDefaults on the record.
    static void ApplyDeclared(CQvRecord& record);

    std::vector<ClassDefaults> m_classes;
};
