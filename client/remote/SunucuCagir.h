#pragma once

#include "BaglantiKontrol.h"
#include "TServerMethods1Client.h"

#include <memory>
#include <utility>

// The one way windows call the server. `call` gets the proxy, calls one method and takes the
// result out; the wrappers take a session record by value, so passing sbilgi hands the proxy
// its own copy. An error of the call propagates and leaves the connection open: the next
// BaglantiKontrol on it closes it first.

namespace sunucucagir_detail {
template <class F> void callAndClose(Connection &connection, F &&call) {
    {
        TServerMethods1Client proxy(connection);
        std::forward<F>(call)(proxy);
    }
    connection.close();
}
} // namespace sunucucagir_detail

// Checks the connection with BaglantiKontrol(report), calls, closes. False when the check
// failed and nothing was called.
template <class F> bool SunucuCagir(Connection &connection, int report, F &&call) {
    if (!BaglantiKontrol(connection, report))
        return false;
    sunucucagir_detail::callAndClose(connection, std::forward<F>(call));
    return true;
}

// The same on a clone of `connection` made for this call and freed after it: what background
// jobs use, since a connection is never shared between threads.
template <class F> bool KopyaIleCagir(const Connection &connection, int report, F &&call) {
    const std::unique_ptr<Connection> clone = connection.CloneConnection();
    return SunucuCagir(*clone, report, std::forward<F>(call));
}

// For windows handed a connection that they open themselves, without the check: a failure
// to open propagates like any error of the call.
template <class F> void AcikBaglantiylaCagir(Connection &connection, F &&call) {
    connection.open();
    sunucucagir_detail::callAndClose(connection, std::forward<F>(call));
}
