/*
 * Finds the services by a cross-cast from the run record.
 */
#include "concrete/members/ConcreteRunServices.h"

#include "statics/model/CTekKjoringRec.h"

IConcreteRunServices* ConcreteRunServicesOf(const CQvDataSource* source)
{
    // A null run record also casts to null.
    return dynamic_cast<IConcreteRunServices*>(CTekKjoringRec::Of(source));
}
