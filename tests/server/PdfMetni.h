#pragma once

#include <QByteArray>
#include <QString>

// The text of some pages of a PDF document as pdftotext reads it, its layout kept (pages
// separated by form feeds); empty when it cannot be read.
QString pdfMetni(const QByteArray &pdf, int ilkSayfa = 1, int sonSayfa = 0);
