// The DDE service of an outside program's stand-in: one DDEML instance
// with the service's and the topic's names, registered while it lives.
#pragma once

#include "platform/ddeml/ddeml.h"

namespace standin {

class DdeService {
public:
    DdeService() = default;
    ~DdeService() { stop(); }
    DdeService(const DdeService&) = delete;
    DdeService& operator=(const DdeService&) = delete;

    // Starts the instance with `callback` and registers `service`; false
    // when DDEML refuses either.
    bool start(PFNCALLBACK callback, const char* service, const char* topic);
    // Unregisters the service and frees the instance and its names.
    void stop();

    DWORD instance() const { return instance_; }
    HSZ service() const { return service_; }
    HSZ topic() const { return topic_; }
    // Whether a connect names this topic and service.
    bool isOurs(HSZ topic, HSZ service) const
    {
        return DdeCmpStringHandles(topic, topic_) == 0 && DdeCmpStringHandles(service, service_) == 0;
    }

private:
    DWORD instance_ = 0;
    HSZ service_ = 0;
    HSZ topic_ = 0;
};

}  // namespace standin
