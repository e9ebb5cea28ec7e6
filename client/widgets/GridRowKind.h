#pragma once

// What a row of a grid view shows: a table row, or the header or footer of a group.
enum class GridRowKind { Data, GroupHeader, GroupFooter };
