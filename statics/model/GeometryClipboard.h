// One section geometry in the record form of the clipboard: an int32 kind,
// then the geometry's fields through its layout.
#pragma once

class CArchive;
class CTGeomQvRec;
class CTverrGeomKBList;

void WriteGeometryRecord(CArchive& ar, CTGeomQvRec* geometry);
// A new geometry of the stored kind at the end of the list that reads the
// record form; throws CArchiveException for a payload that is not one or a
// kind the list cannot make.
CTGeomQvRec* ReadGeometryRecord(CArchive& ar, CTverrGeomKBList* geometries);
// The geometry reads the record form of a geometry of its own kind; another
// kind throws CArchiveException, before anything changed.
void ReadGeometryInto(CArchive& ar, CTGeomQvRec* geometry);
