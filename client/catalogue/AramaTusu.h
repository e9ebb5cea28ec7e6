#pragma once

#include <QChar>

// A Turkish letter typed into the search box becomes the plain letter that the catalogue's
// codes are written with (ş → s, ı → I, İ → I, ...); any other key stays as it is. The box
// then turns letters to upper case. Text pasted into the box is not translated.
QChar AramaTusuCevir(QChar tus);
