/*
 * Gathers the texts of the id headers, defined in other source files, into one map from path to
 * text. Callers share the single map, whose values refer to the texts without copying them.
 */
#include "core/resources/quira_vk_script.h"

extern const std::string_view kQuiraVkStringIdsHeader;
extern const std::string_view kServiceStringsHeader;
extern const std::string_view kSignOnStringsHeader;
extern const std::string_view kSubmissionStringsHeader;
extern const std::string_view kCheckStringsHeader;
extern const std::string_view kSavedSearchIdsHeader;
extern const std::string_view kSearchStringsHeader;
extern const std::string_view kResearchIdsHeader;
extern const std::string_view kOptionsIdsHeader;
extern const std::string_view kDialogIdsHeader;

namespace core {

const std::map<std::string, std::string_view>& quiraVkResourceHeaders()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. A path must match the script's #include line character for character, as the map
    // compares keys exactly; a new id header needs a declaration above and an entry here.
    static const std::map<std::string, std::string_view> headers = {
        {"core/resources/string_ids.h", kQuiraVkStringIdsHeader},
        {"core/client/services/service_strings.h", kServiceStringsHeader},
        {"core/client/signon/signon_strings.h", kSignOnStringsHeader},
        {"core/submission/submission_strings.h", kSubmissionStringsHeader},
        {"core/dialogs/checks/check_strings.h", kCheckStringsHeader},
        {"core/dialogs/saved/saved_search_ids.h", kSavedSearchIdsHeader},
        {"core/search/search_strings.h", kSearchStringsHeader},
        {"core/dialogs/research/research_ids.h", kResearchIdsHeader},
        {"core/dialogs/options/options_ids.h", kOptionsIdsHeader},
        {"core/resources/dialog_ids.h", kDialogIdsHeader},
    };
    return headers;
}

}  // namespace core
