#pragma once

#include <cstddef>

struct MethodEntry;

// How many body bytes a call may send: room for its declared inputs at their largest, so
// that the transport refuses a bigger body before reading it.
namespace BodyLimit {
// The envelope {"_parameters":[...]} and a call to a method that does not exist.
constexpr std::size_t envelope = 1024;
// The registration form's fields, percent-encoded.
constexpr std::size_t form = 32 * 1024;
constexpr std::size_t simpleInput = 64; // a number or a Boolean
constexpr std::size_t recordInput = 8 * 1024;
// A 4,000-character text of three-byte letters with room for escapes.
constexpr std::size_t stringInput = 16 * 1024;

std::size_t of(const MethodEntry &entry);
} // namespace BodyLimit
