// A member of a geotechnical bar model for the tests of the concrete
// members: two support nodes, the member between them (a slab strip, or
// the member given), design sections at the positions asked for, and
// combinations whose envelopes at the sections the test sets as the
// combination would have left them.
#pragma once

#include "SoilModel.h"

#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CKombSnittGeoRec.h"
#include "programs/qvsoil/model/CStatikkStavGeo.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"

#include <initializer_list>
#include <utility>

struct MemberModel : SoilModel {
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };
    // A slab strip of the model from one node to the other, with the
    // support kinds given; a member given is put into the list instead.
    MemberModel(int model, Point from, Point to, int startKind = 0, int endKind = 6, CStavQvElem* given = nullptr);

    CQvTverrElem* AddSection(float x, CQvRecord* geometry = nullptr);
    CKombGeoRec* AddCombination(int kind);
    CStatikkStav* Statics() const { return member->GetStaticsBar(); }
    CStatikkStavGeo* GeoStatics() const { return dynamic_cast<CStatikkStavGeo*>(Statics()); }
    // The combination's envelope at the section.
    static CKombSnittGeoRec* Envelope(CQvTverrElem* section, CKombQvRec* combination);
    // Sets envelope fields (id, value).
    static void SetEnvelope(CQvTverrElem* section, CKombQvRec* combination,
                            std::initializer_list<std::pair<int, float>> values);
    // Record number index of the section's list of the type.
    static CQvRecord* CaseOf(CQvTverrElem* section, int typeId, int index);
    static int CaseCount(CQvTverrElem* section, int typeId);

    CKnuteOpplGeoElem* start;
    CKnuteOpplGeoElem* end;
    CStavQvElem* member;
};
