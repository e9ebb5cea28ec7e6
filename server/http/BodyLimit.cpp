/*
 * Sums the envelope, the method's listBytes and a fixed allowance per input kind: two strings and
 * an integer give 1024 + listBytes + 32768 + 64.
 */
#include "BodyLimit.h"

#include "MethodEntry.h"

std::size_t BodyLimit::of(const MethodEntry &entry) {
    std::size_t limit = envelope + entry.listBytes;
    for (const Param &p : entry.params) {
        switch (p.kind) {
        case ParamKind::String:
            limit += stringInput;
            break;
        case ParamKind::Record:
            limit += recordInput;
            break;
        // Output parameters are not sent, so they add nothing.
        case ParamKind::OutInt64:
            break;
        case ParamKind::Integer:
        case ParamKind::Double:
        case ParamKind::Boolean:
            limit += simpleInput;
            break;
        }
    }
    return limit;
}
