/*
 * Readies a block for a dialog; only the pointer to the file name is kept, so the name must live
 * as long as the block uses it.
 */
#include "core/search/search_request_block.h"

namespace core::search {

void prepareSearchBlock(SearchRequestBlock& block, const char* configurationFile)
{
    block.state = kBlockPrepared;
    block.configurationFile = configurationFile;
}

}  // namespace core::search
