#pragma once

// The roles by the session's customer type: 1 a sales representative, 2 one with price
// rights, 3 a customer without order status, 4 one without campaigns, anything else a
// customer.
inline bool TemsilciMi(int musteriTipi) {
    return musteriTipi == 1 || musteriTipi == 2;
}
