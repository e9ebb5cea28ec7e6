#pragma once

#include <DataTable.h>

// A stock answer as the search sends it: 35 columns of texts, integers, doubles,
// currency and dates, filled with deterministic, realistic values.
DataTable stockTable(int rows);
