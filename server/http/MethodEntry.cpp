/*
 * Counts a method's wire inputs and outputs from its parameter kinds and its result kind.
 */
#include "MethodEntry.h"

#include <algorithm>

int MethodEntry::inputCount() const {
    return int(
        std::count_if(params.begin(), params.end(), [](const Param &p) { return p.isInput(); }));
}

int MethodEntry::outputCount() const {
    return int(params.size()) - inputCount() + (result == ResultKind::None ? 0 : 1);
}
