// When the research dialog's run buttons are enabled: a plain rule over the
// fields, recomputed after every change of the client, the citation, a
// request, the source or a service check box.
#pragma once

#include <string>

namespace core::research {

struct RunFields {
    std::string client;
    std::string citation;
    std::string booleanRequest;
    std::string prosaRequest;
    std::string source;
    bool riruViva = false;
    bool ruzaruvu = false;
    bool quirasee = false;
    bool quirastat = false;
};

struct RunButtons {
    bool retrieveCitation = false;  // 200 on the Citation page
    bool retrieveGet = false;       // 200 on the Get page
    bool booleanSearch = false;     // 201
    bool prosaSearch = false;       // 202
    bool quiraciteSearch = false;   // 1056
};

// "Not empty" is at least one character; blanks count, so the blank a
// validated client shows is a client.
RunButtons runButtonStates(const RunFields& fields);

}  // namespace core::research
