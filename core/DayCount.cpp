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

QDateTime dateTimeFromDayCount(double days) {
    double whole = std::floor(days);
    qint64 ms = std::llround((days - whole) * msPerDay);
    if (ms >= qint64(msPerDay)) { // the fraction rounded up to the next midnight
        whole += 1;
        ms = 0;
    }
    return QDateTime(epoch.addDays(qint64(whole)), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QDate dateFromDayCount(double days) {
    return dateTimeFromDayCount(days).date();
}

QTime timeFromDayCount(double days) {
    return dateTimeFromDayCount(days).time();
}
