// The order the service lists what a search found in: highest score first,
// documents of the same score in the order they came.
#pragma once

#include "standins/research/corpus.h"

#include <utility>
#include <vector>

namespace standin::research::query {

std::vector<const Document*> ranked(std::vector<std::pair<int, const Document*>> scored, int maximum);

}  // namespace standin::research::query
