// What the fuzz targets of the documents share: the program of a module,
// whose message boxes are answered and whose starts of other programs are
// recorded, started once; and each input read into a document as opening
// a file reads it, the file the document then writes read back into a new
// document of its class.
#pragma once

#include "framework/app/testprogram/DocumentBytes.h"

#include <cstddef>
#include <cstdint>

// Registers the string tables (the program's start-up list), then starts
// the program of the module, with settings of its own. With
// VKALO_WRITE_SEEDS=<folder> in the environment it then writes the seeds
// into the folder and ends.
void StartDocumentFuzzing(int moduleId, void (*writeSeeds)(const char* folder),
                          void (*registerStringTables)());

// Forgets the message boxes and program starts of the last input, and the
// classes the undefined-behaviour checker found.
void BeginDocumentInput();
// Stops the target where the document refuses the file written of another
// or reads it to a document that writes another file.
void TrapUnlessReadBack(CVrkDocument& again, const DocumentBytes& written);

// A calculation's bits as the calculation command keeps them: joined to
// the document's state, then those of steps whose results are not finite
// numbers left out (CVrkDocument::KeepFiniteResults). The target stops
// where a step the document then holds valid holds a result that is none,
// or where the run reached a step and left a number that is none anywhere.
int KeepCalculatedBits(CVrkDocument& document, int bits);

// The input read into the document as opening a file reads it; a document
// that was read must write a file that reads back to the same file. False
// when reading refused the input.
template <class Document>
bool ReadDocumentInput(Document& document, const std::uint8_t* data, std::size_t size)
{
    BeginDocumentInput();
    if (!LoadDocument(document, DocumentBytes(data, data + size)))
        return false;
    const DocumentBytes written = StoreDocument(document);
    Document again;
    TrapUnlessReadBack(again, written);
    return true;
}
