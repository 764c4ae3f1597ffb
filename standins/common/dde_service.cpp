/*
 * Registers a DDE service name with DDEML and releases it again, with the instance handle deciding
 * whether there is anything to undo.
 */
#include "standins/common/dde_service.h"

namespace standin {

bool DdeService::start(PFNCALLBACK callback, const char* service, const char* topic)
{
    if (DdeInitialize(&instance_, callback, CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS, 0) != DMLERR_NO_ERROR)
        return false;
    service_ = DdeCreateStringHandle(instance_, service, CP_WINANSI);
    topic_ = DdeCreateStringHandle(instance_, topic, CP_WINANSI);
    return DdeNameService(instance_, service_, 0, DNS_REGISTER) != 0;
}

void DdeService::stop()
{
    // A nonzero instance means cleanup is due, even after a failed registration; clearing it below
    // makes a second call return here.
    if (!instance_)
        return;
    DdeNameService(instance_, 0, 0, DNS_UNREGISTER);
    DdeFreeStringHandle(instance_, service_);
    DdeFreeStringHandle(instance_, topic_);
    DdeUninitialize(instance_);
    instance_ = 0;
    service_ = 0;
    topic_ = 0;
}

}  // namespace standin
