#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Dates travel and are kept as day counts since 1899-12-30, the time of day as fraction.
double dayCountFromDate(QDate date);
double dayCountFromTime(QTime time);
double dayCountFromDateTime(const QDateTime &dateTime);
QDate dateFromDayCount(double days);
QTime timeFromDayCount(double days);
QDateTime dateTimeFromDayCount(double days); // local time, to the millisecond

// A day count as its date and the milliseconds into that day, rounded to the millisecond.
struct DayCountParts {
    QDate date;
    int msecs = 0;
};
DayCountParts splitDayCount(double days);
