/*
 * Gives a program image its resource script as text, together with the id header under the path by
 * which the script includes it.
 */
#include "standins/wordproc/word_resource_ids.h"

#include "platform/kernel/image.h"

extern const std::string_view kWordResourceScript;
extern const std::string_view kWordResourceIdsHeader;

namespace standin::wordproc {

void attachWordResources(platform::Image& image)
{
    image.resourceScript = kWordResourceScript;
    image.resourceFile = "word.rc";
    image.resourceHeaders = {{"standins/wordproc/word_resource_ids.h", kWordResourceIdsHeader}};
}

}  // namespace standin::wordproc
