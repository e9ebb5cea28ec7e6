#pragma once

// How the C library's allocator keeps memory in the server process. A call builds blocks of
// several hundred kilobytes (a thousand item rows, the database's answer, the answer to the
// client); by default glibc maps such blocks afresh and gives them back after each call, so
// every call touched its memory page by page again: at 1,000,000 items some 300 page faults
// and a third of the server's time for a broad search.
class AllocatorSettings {
public:
    // Blocks up to 4 MB come from the heap, and up to 32 MB of free heap is kept for the next
    // calls. Call once at start, before the workers run.
    static void apply();
};
