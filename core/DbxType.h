#pragma once

// Column type codes of the wire's table form (the DBX type codes).
enum class DbxType : int {
    AnsiString = 1,
    Date = 2,
    Blob = 3,
    Boolean = 4,
    Int16 = 5,
    Int32 = 6,
    Double = 7,
    Bcd = 8,
    Time = 10,
    DateTime = 11,
    Int64 = 18,
    TimeStamp = 24,
    Currency = 25,
    WideString = 26,
    BinaryBlob = 33,
};

// How a column keeps its values in memory.
enum class StorageKind { Text, Integer, Real, Bytes };

bool isKnownDbxType(int code);
StorageKind storageKindOf(DbxType type);
// Date, Time, DateTime, TimeStamp: kept as day counts, written as text on the wire.
bool isDateType(DbxType type);
