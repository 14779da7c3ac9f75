// Feeds arbitrary bytes to the document reader: the header, the calculation
// state and the record tree of the linked test model (nodes, members that
// point to them, records with lists of their own, classes with the hooks of
// older files). Reading must end in the document or in a refusal, never in a
// crash, a hang, a leak or an allocation of a size taken from the bytes. A
// document that was read must write a file that reads back to the same file.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seed documents there and ends.
#include "framework/app/testprogram/DocumentFuzzing.h"
#include "framework/app/testprogram/FileProgram.h"
#include "framework/model/CoreStrings.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = DocumentBytes;

// Seeds: an empty document, and a model with shared nodes, a chain of
// pointers, members with parts, in the current and in older versions.
void WriteSeeds(const char* folder)
{
    const auto write = [&](const std::string& name, const Bytes& bytes) { WriteBytesFile(folder, name, bytes); };
    {
        CLinkedDoc doc;
        doc.OnNewDocument();
        write("empty", StoreDocument(doc));
    }
    CLinkedDoc doc;
    doc.OnNewDocument();
    doc.SetDescription("Rammehjørne");
    CLinkedRun* run = doc.Run();
    std::vector<CLinkedNode*> nodes;
    for (int i = 0; i < 3; ++i) {
        CLinkedNode* node = run->AddNode();
        node->PutInt(-i, kNodeInt);
        node->PutDouble(1.5 * i, kNodeDouble);
        node->PutString(i == 1 ? "Søyle" : "Knute", kNodeText);
        if (!nodes.empty())
            nodes.back()->PutRecordPtr(node, kNodeNext);
        nodes.push_back(node);
    }
    for (int i = 0; i < 2; ++i) {
        CLinkedMember* member = run->AddMember(nodes[i], nodes[i + 1]);
        member->PutFloat(2500.0f, kMemberLength);
        auto* part = new CLinkedNode;
        member->m_parts.AddTail(part);
        part->PutRecordPtr(nodes[0], kNodeNext);
    }
    run->PutInt(3, kLinkedRunCount);
    doc.SetCalcState(0x6);
    Bytes bytes = StoreDocument(doc);
    write("model", bytes);
    for (const int version : {0, 499, 599, 609, 650}) {
        const int word = 1234567890 + version;
        std::memcpy(bytes.data(), &word, 4);
        write("model-" + std::to_string(version), bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartDocumentFuzzing(3, WriteSeeds, RegisterCoreStrings); // the test program's module
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CLinkedDoc doc;
    ReadDocumentInput(doc, data, size);
    return 0;
}
