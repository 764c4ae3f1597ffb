// Reading a Boolean request's tokens into its tree of nodes. Connectors,
// tightest first: OR; W/n, PRE/n, /n, W/SENT, W/PARA, W/SEG and their NOT
// forms; AND (or &) and AND NOT. Adjacent words are a phrase.
#pragma once

#include "standins/research/search_nodes.h"
#include "standins/research/search_tokens.h"

namespace standin::research::query {

// Throws Failure with the reason when the request cannot be read.
NodePtr parseBooleanRequest(std::vector<Token> tokens);

}  // namespace standin::research::query
