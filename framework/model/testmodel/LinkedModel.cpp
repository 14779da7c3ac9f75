/*
 * Implements nodes, members and a run whose records refer to each other through pointer fields.
 * The run's Initialize sets up its two lists, CreateChild picks the class for a new record, and
 * AddNode and AddMember append one and return it. For older files a member first answers with
 * flags for its version; OnFieldRead and IsMemberInFile then account for what those files hold
 * differently.
 */
#include "framework/model/testmodel/LinkedModel.h"

#include "framework/model/QvProgram.h"
#include "platform/base/CArchive.h"

IMPLEMENT_SERIAL(CLinkedNode, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CLinkedNode)
IMPLEMENT_SERIAL(CLinkedMember, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CLinkedMember)
IMPLEMENT_DYNCREATE(CLinkedRun, CKjoringRecord)
IMPLEMENT_FIELD_MAP(CLinkedRun)

void CLinkedNode::DefineFields(CQvDataExchange& dx)
{
    DefineByteField(dx, m_byte, kNodeByte);
    DefineBoolField(dx, m_bool, kNodeBool);
    DefineIntField(dx, m_int, kNodeInt);
    DefineLongField(dx, m_long, kNodeLong);
    DefineFloatField(dx, m_float, kNodeFloat);
    DefineDoubleField(dx, m_double, kNodeDouble);
    DefineStringField(dx, m_string, kNodeText, {.flags = QV_FIELD_HAS_DEFAULT, .initial = "node"});
    DefineTimeField(dx, m_time, kNodeTime);
    DefinePtrField(dx, m_next, kNodeNext);
}

CLinkedMember::~CLinkedMember()
{
    // The parts are a member: they leave the child lists first.
    RemoveChildList(&m_parts);
}

void CLinkedMember::Initialize()
{
    CQvRecord::Initialize();
    // This list is part of the member object and not allocated with new, so it is marked as not
    // owned, unlike the lists of the run.
    m_parts.SetOwned(false);
    AddChildList(&m_parts);
}

void CLinkedMember::DefineFields(CQvDataExchange& dx)
{
    DefinePtrField(dx, m_start, kMemberStart);
    DefinePtrField(dx, m_end, kMemberEnd);
    DefineFloatField(dx, m_length, kMemberLength);
    DefineIntField(dx, m_kind, kMemberKind);
}

int CLinkedMember::GetFileFormatFlags(int& flags)
{
    const int version = GetFileDataVersion();
    // Version 612 is still the known format. Above it, the base is asked only if the program is at
    // least as new as the file.
    if (version > 612)
        return QvProgramVersion() < version ? 0 : CQvRecord::GetFileFormatFlags(flags);
    const int accepted = CQvRecord::GetFileFormatFlags(flags);
    // The three tests are independent and add up: version 605 gets only the id shift, 550 also the
    // field hook, and 400 all three flags.
    if (version < 600)
        flags |= QV_FILE_FIELD_HOOK;
    if (version < 610)
        flags |= QV_FILE_SHIFT_FIELD_IDS;
    if (version < 500)
        flags |= QV_FILE_ASK_FIELDS;
    return accepted;
}

void CLinkedMember::OnFieldRead(int fieldId, CArchive& ar)
{
    // The spare value follows the start node alone. It must be read though it is not used, or the
    // next field would start two bytes too early.
    if (fieldId == kMemberStart) {
        short spare = 0;
        ar >> spare;
    }
}

bool CLinkedMember::IsMemberInFile(CObject* member) const
{
    // The list is recognised by its address. Version 499 has no parts and 500 has them; other
    // members count as present in each version.
    return member != &m_parts || GetFileDataVersion() >= 500;
}

void CLinkedRun::Initialize()
{
    CKjoringRecord::Initialize();
    m_nodes = new CQvRecordList;
    m_nodes->SetOwned(true);
    AddChildList(m_nodes);
    m_members = new CQvRecordList;
    m_members->SetOwned(true);
    AddChildList(m_members);
}

void CLinkedRun::DefineFields(CQvDataExchange& dx)
{
    CKjoringRecord::DefineFields(dx);
    DefineIntField(dx, m_count, kLinkedRunCount);
}

CQvRecord* CLinkedRun::CreateChild(CQvRecordList* list, int, int)
{
    // Only the member list is tested, so another list added to the run would get nodes unless it
    // had its own case here.
    if (list == m_members)
        return new CLinkedMember;
    return new CLinkedNode;
}

CLinkedNode* CLinkedRun::AddNode()
{
    return static_cast<CLinkedNode*>(m_nodes->GetRecordAt(m_nodes->AddTail(nullptr)));
}

CLinkedMember* CLinkedRun::AddMember(CLinkedNode* start, CLinkedNode* end)
{
    auto* member = static_cast<CLinkedMember*>(m_members->GetRecordAt(m_members->AddTail(nullptr)));
    // Both ends are stored through their field ids; length and kind keep their initial 0.
    member->PutRecordPtr(start, kMemberStart);
    member->PutRecordPtr(end, kMemberEnd);
    return member;
}
