// The core library's string table as the search composition reads it.
#pragma once

#include "core/search/search_strings.h"
#include "platform/kernel/types.h"

namespace core {

class ModuleStrings final : public search::StringResources {
public:
    explicit ModuleStrings(HINSTANCE module) : module_(module) {}
    std::string load(uint16_t id) const override;

private:
    HINSTANCE module_;
};

}  // namespace core
