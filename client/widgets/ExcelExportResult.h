#pragma once

#include <QString>

// How an Excel export ended; the page decides what the user is told.
struct ExcelExportResult {
    enum class Status { Written, Cancelled, Failed };
    Status status = Status::Cancelled;
    QString path;  // the file written
    QString error; // why it failed
};
