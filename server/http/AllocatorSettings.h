#pragma once

// How glibc keeps the server's memory: by default it mapped a broad search's blocks of several
// hundred kilobytes afresh on every call and faulted them in page by page (300 faults a call).
class AllocatorSettings {
public:
    // Blocks up to 4 MB come from the heap, and up to 32 MB of free heap is kept per arena.
    // Call once at start, before the workers run.
    static void apply();
};
