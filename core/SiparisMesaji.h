#pragma once

// The longest message an order may carry, counted as QString counts (UTF-16 units): the
// server refuses a longer one, and the order confirmation takes no more.
constexpr int SiparisMesajiEnUzun = 1000;
