// The research client's DDE side: service "QUIRA", topic "SYSTEM" (which,
// as names compare without regard to case, is also "System"), its items
// and commands. Each transaction first takes the client's latency in
// virtual time, then goes to a script's handler, then to the built-in
// behaviour; each is written to the transcript.
#pragma once

#include "standins/common/dde_service.h"

#include "platform/ddeml/ddeml.h"

#include <string>

namespace standin::research {

class ResearchClient;
class ResearchClientControl;

constexpr const char* kServiceName = "QUIRA";
constexpr const char* kTopicName = "SYSTEM";
constexpr const char* kDownloadDirectory = "C:\\QUIRA\\DOWNLOAD";

class DdeServer {
public:
    DdeServer(ResearchClient& client, ResearchClientControl& control) : client_(client), control_(control) {}
    ~DdeServer() = default;
    DdeServer(const DdeServer&) = delete;
    DdeServer& operator=(const DdeServer&) = delete;

    // Registers the service with the given callback (which must lead back
    // to onCallback). False if DDEML refused.
    bool start(PFNCALLBACK callback);
    void stop();

    HDDEDATA onCallback(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA data);

private:
    HDDEDATA request(UINT format, HSZ topic, HSZ item);
    HDDEDATA poke(UINT format, HSZ topic, HSZ item, HDDEDATA data);
    HDDEDATA execute(HSZ topic, HDDEDATA data);
    HDDEDATA wildConnect(HSZ topic, HSZ service);
    bool ours(HSZ topic) const;
    std::string text(HSZ hsz) const;
    std::string dataText(HDDEDATA data) const;
    void takeLatency();
    uint64_t now() const;

    ResearchClient& client_;
    ResearchClientControl& control_;
    DdeService dde_;
};

}  // namespace standin::research
