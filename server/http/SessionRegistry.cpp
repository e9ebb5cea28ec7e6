/*
 * Makes a session id from three 32-bit values of the system's random source, written in decimal
 * and joined by dots.
 */
#include "SessionRegistry.h"

#include <QRandomGenerator>

QString SessionRegistry::newId() {
    QRandomGenerator *random = QRandomGenerator::system();
    return QStringLiteral("%1.%2.%3")
        .arg(random->generate())
        .arg(random->generate())
        .arg(random->generate());
}
