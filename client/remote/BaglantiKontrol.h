#pragma once

#include "Connection.h"

#include <chrono>
#include <functional>

// Closes the connection (which also resets one that a failed call left open), then tries to
// open it up to 11 times, 500 ms apart, showing each failure's text in the plain box. After
// the last failure it shows "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!" only when
// report is 1; other callers report in their own words. True when the connection is open.
// On a worker thread the boxes appear on the user-interface thread and the worker waits.
bool BaglantiKontrol(Connection &connection, int report);

using BaglantiBeklemesi = std::function<void(std::chrono::milliseconds)>;
// Replaces the pause between tries (tests record it instead of sleeping); an empty function
// restores the real one. Returns the one in use before.
BaglantiBeklemesi setBaglantiBeklemesi(BaglantiBeklemesi pause);
