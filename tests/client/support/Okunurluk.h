#pragma once

#include <QColor>
#include <QStringList>

class QWidget;

// How readable the texts of a window are, measured on a grab of it as the user sees it: the
// contrast ratio (1 to 21, as the web content accessibility guidelines define it) between each
// text and what is painted behind it.
namespace Okunurluk {

double KontrastOrani(const QColor &a, const QColor &b);

// Every shown and enabled label, radio button, check box and group box title of `pencere`
// whose text stands out from its background by less than `enAz`, as "name 'text' 2.1 : 1".
QStringList OkunmayanYazilar(QWidget &pencere, double enAz = 4.5);

} // namespace Okunurluk
