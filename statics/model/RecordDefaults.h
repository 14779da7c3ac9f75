// A record's declared initial values written into it again, as
// CQvRecordInfo::ApplyDefaults writes them, for many records of a few
// classes: the restart of a calculation's kept result records.
#pragma once

#include <vector>

class CQvRecord;
class CQvRecordInfo;

// The float fields of each record class met are looked up once, with their
// initial values; a class with fields of other kinds than float numbers and
// pointers is left to CQvRecordInfo::ApplyDefaults. Pointer fields stay as
// they are. The declarations must not change while an object is in use
// (one is made for a walk over records).
class RecordDefaults {
public:
    void Apply(CQvRecord& record);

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
    const ClassDefaults& DefaultsOf(const CQvRecordInfo* info);

    std::vector<ClassDefaults> m_classes;
};
