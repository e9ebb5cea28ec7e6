#pragma once

#include <MessageBoxes.h>

#include <exception>
#include <utility>

// Runs a step whose error must not unwind through the toolkit (a page being shown, a row
// gaining the focus): the error goes to the standard error box, as an uncaught one would.
template <class F> void HatasiniGoster(F &&adim) {
    try {
        std::forward<F>(adim)();
    } catch (...) {
        MessageBoxes::showException(std::current_exception());
    }
}
