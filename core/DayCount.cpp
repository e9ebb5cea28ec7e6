/*
 * Converts between Qt dates and times and day counts since the epoch, whole days plus the time as
 * a fraction of a day. Every conversion back from a count goes through splitDayCount, which rounds
 * to the millisecond.
 */
#include "DayCount.h"

#include <cmath>

namespace {
const QDate epoch(1899, 12, 30);
constexpr double msPerDay = 86400000.0;
} // namespace

double dayCountFromDate(QDate date) {
    return double(epoch.daysTo(date));
}

double dayCountFromTime(QTime time) {
    return time.isValid() ? time.msecsSinceStartOfDay() / msPerDay : 0.0;
}

double dayCountFromDateTime(const QDateTime &dateTime) {
    return dayCountFromDate(dateTime.date()) + dayCountFromTime(dateTime.time());
}

DayCountParts splitDayCount(double days) {
    double whole = std::floor(days);
    // floor keeps negative counts right. Example: 1.5 gives day 1 and 43200000 ms, noon on
    // 1899-12-31, while -0.25 gives day -1 and 64800000 ms, 18:00 on 1899-12-29.
    qint64 ms = std::llround((days - whole) * msPerDay);
    if (ms >= qint64(msPerDay)) { // the fraction rounded up to the next midnight
        whole += 1;
        ms = 0;
    }
    return {epoch.addDays(qint64(whole)), int(ms)};
}

QDateTime dateTimeFromDayCount(double days) {
    const DayCountParts parts = splitDayCount(days);
    return QDateTime(parts.date, QTime::fromMSecsSinceStartOfDay(parts.msecs));
}

QDate dateFromDayCount(double days) {
    return dateTimeFromDayCount(days).date();
}

QTime timeFromDayCount(double days) {
    return dateTimeFromDayCount(days).time();
}
