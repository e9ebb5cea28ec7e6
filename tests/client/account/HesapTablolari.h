#pragma once

#include "ScriptedServer.h"

#include <DataTable.h>
#include <TSiparisDipAyrinti.h>

#include <QJsonArray>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

// One order line as the order detail, the balances and the ordered lines show it.
struct SiparisSatiri {
    double tutar = 0;
    double indirim = 0;
    double vergi = 0;
    int miktar = 1;
    int kalan = 1;
    int idno = 7; // the order
    int durum = 1;
};

// Answers of the account methods as the server sends them, for the tests against a scripted
// server.
namespace HesapTablolari {

// A table of the given columns and rows, each value converted to its column's storage.
DataTable Tablo(std::initializer_list<DataColumn> sutunlar,
                std::initializer_list<QVariantList> satirlar);
// Order lines with the fields the windows read: line n has STOK_STOKNO 500 + n, SIRANO
// 10 + n, STOKHAR_NO 900 + n, BARKOD "B<n>", ACIKLAMA "NOT <n>", BIRIMFIYAT 200,
// INDIRIMORANI1 10, KDV 18, TESLIMEDILEN MIKTAR − KALAN, ELDEKI 40 + n.
DataTable SiparisSatirlari(const QList<SiparisSatiri> &satirlar);

ScriptedServer::Reply Cevap(const DataTable &tablo);
ScriptedServer::Reply Deger(int deger);
ScriptedServer::Reply Dip(const TSiparisDipAyrinti &dip);
// A stream answer: the announced length, then the bytes.
ScriptedServer::Reply Akis(qint64 boy, const QByteArray &icerik);

// UTF-8 texts as a list.
QStringList Yazilar(std::initializer_list<const char *> yazilar);

// The inputs of a call as sent.
QJsonArray Girdiler(const ScriptedServer::Seen &cagri);
// The inputs of every call of a method, in order.
QList<QJsonArray> Cagrilar(const ScriptedServer &sunucu, const QByteArray &metot);

} // namespace HesapTablolari
