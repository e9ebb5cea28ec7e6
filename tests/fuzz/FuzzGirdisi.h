#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// One fuzzer input: the first byte chooses among a target's ways in, the rest is the data.
struct FuzzGirdisi {
    std::uint8_t secim = 0;
    QByteArray veri; // a copy, so that the data ends in '\0' as every QByteArray's does

    static FuzzGirdisi ayir(const std::uint8_t *data, std::size_t size) {
        if (size == 0)
            return {};
        return {data[0], QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1))};
    }
};

// Runs a step that may refuse its input with E, the way the code under test says "bad
// input"; anything else it throws is a fault and ends the run.
template <class E, class F> bool reddedebilir(F &&adim) {
    try {
        adim();
        return true;
    } catch (const E &) {
        return false;
    }
}
