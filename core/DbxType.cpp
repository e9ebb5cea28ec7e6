/*
 * Classifies the wire's column type codes: which codes are known, which in-memory storage each
 * type uses, and which types are dates kept as day counts.
 */
#include "DbxType.h"

bool isKnownDbxType(int code) {
    // Any int may be cast to the enum; a code with no case here, such as 9, falls out of the
    // switch and gives false.
    switch (DbxType(code)) {
    case DbxType::AnsiString:
    case DbxType::Date:
    case DbxType::Blob:
    case DbxType::Boolean:
    case DbxType::Int16:
    case DbxType::Int32:
    case DbxType::Double:
    case DbxType::Bcd:
    case DbxType::Time:
    case DbxType::DateTime:
    case DbxType::Int64:
    case DbxType::TimeStamp:
    case DbxType::Currency:
    case DbxType::WideString:
    case DbxType::BinaryBlob:
        return true;
    }
    return false;
}

StorageKind storageKindOf(DbxType type) {
    switch (type) {
    case DbxType::AnsiString:
    case DbxType::WideString:
        return StorageKind::Text;
    case DbxType::Boolean:
    case DbxType::Int16:
    case DbxType::Int32:
    case DbxType::Int64:
        return StorageKind::Integer;
    case DbxType::Blob:
    case DbxType::BinaryBlob:
        return StorageKind::Bytes;
    case DbxType::Double:
    case DbxType::Bcd:
    case DbxType::Currency:
    case DbxType::Date:
    case DbxType::Time:
    case DbxType::DateTime:
    case DbxType::TimeStamp:
        // Every floating-point, decimal, currency and date type shares Real storage, so dates are
        // held as day-count doubles.
        break;
    }
    return StorageKind::Real;
}

bool isDateType(DbxType type) {
    return type == DbxType::Date || type == DbxType::Time || type == DbxType::DateTime
           || type == DbxType::TimeStamp;
}
