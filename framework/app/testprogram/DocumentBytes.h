// A program's document file in memory, for the fuzz targets of the
// documents: the document written into bytes as saving writes it, and read
// from bytes as opening a file reads it.
#pragma once

#include "framework/app/CVrkDocument.h"
#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

using DocumentBytes = std::vector<BYTE>;

// The header, the calculation state and the record tree of the document.
DocumentBytes StoreDocument(CVrkDocument& document);
// The same for a seed of a fuzz target: the texts of the record tree
// first put in the documents' code page, Windows-1252, where the target's
// compiler wrote them as UTF-8.
DocumentBytes StoreSeedDocument(CVrkDocument& document);
// Reads the bytes into the document as opening does: the header, the
// calculation state and the record tree, the numbers typing would refuse
// set to their defaults (with the state bits that drops), then the links of
// the run record resolved (the calculation state kept), and the document
// takes the running program's version. False when reading refused the
// bytes.
bool LoadDocument(CVrkDocument& document, const DocumentBytes& bytes);
// Whether two files written of the same document hold the same bytes but
// for the time of the save in the header.
bool SameFileButTimeOfSave(const DocumentBytes& first, const DocumentBytes& second);
// The bytes into <folder>/<name>, for the seeds a fuzz target writes.
void WriteBytesFile(const char* folder, const std::string& name, const DocumentBytes& bytes);
