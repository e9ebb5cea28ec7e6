#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QStringList>

class TestOrnekleri;
class WireEnd;

// Tables of wire calls and the answers the server must give, run both against the
// dispatcher in the test's own process and against the server binary over its socket.
//
// A row names the user who logs in first ("" nobody, "?" an unknown session id), the verb,
// the target (a method name, sent as POST to its quoted path, or a whole path), the body,
// the status and a regular expression the body must match. Target, body and expression
// may hold the {NAMES} of TestOrnekleri. Unless a row says that it changes data, the
// baskets, orders and registrations must be the same after the call.
namespace CagriTablosu {

// The users whose computers the tests register, each under TestSunucusu::bilgisayarId.
QStringList kullanicilar();

// Every call form, result kind, status and kind of bad input.
void cagrilar();
// Every method that names a customer, basket line or order, with a foreign one.
void yetkiler();

// Runs the current row of either table.
void calistir(WireEnd &uc, const TestOrnekleri &ornekler, const QSqlDatabase &db);

// Counts and sums of the tables a call could change.
QByteArray durumOzeti(const QSqlDatabase &db);

} // namespace CagriTablosu
