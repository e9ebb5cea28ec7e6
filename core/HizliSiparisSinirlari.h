#pragma once

// What one quick-order call may carry, the same on both sides: the client checks a list
// before it sends it, the server refuses a longer one.
namespace HizliSiparisSinirlari {
constexpr int EnCokSatir = 1000;
constexpr int EnUzunKod = 60;
// The largest quantity of one basket line, however it is added.
constexpr int EnCokMiktar = 10000;
} // namespace HizliSiparisSinirlari
