#pragma once

#include "CallError.h"

#include <QString>

// Every refusal that a dealer or sales representative can meet, in the words they read in
// the client's error box: Turkish, short and polite, with the value that was wrong where it
// helps. Each function gives the CallError to throw, so the kind (and with it the HTTP
// status) stays with its text. Faults that only a broken client causes (malformed JSON, wrong
// number or type of inputs, unknown methods, values the client's own fields rule out) keep
// their developer texts where they are raised.
namespace Mesaj {

// ---- Login and sessions ----
// Too many failed logins from this computer or address (429).
CallError cokFazlaHataliDeneme();
// Too many calls from this address within a short time (429).
CallError cokFazlaIstek();
CallError bilgisayarKimligiHatali();
CallError girisBilgisiBos();
CallError girisBilgisiUzun(int enUzun);
CallError oturumSuresiDoldu();
// A call that needs a session came without one; the client logs in again and repeats it.
CallError oturumYok();
// A fault inside the server; its cause goes to the log only.
QString sunucuHatasi();
// The database did not answer (restarting, say); nothing was written (503).
QString veritabaniYok();

// ---- The transport's refusals, before any method runs ----
QString istekCokBuyuk(qint64 enCokBayt);
QString basliklarCokBuyuk();
QString istekOkunamadi();
QString sunucuYogun();
QString cokFazlaBaglanti();
QString yalnizcaSifreli();

// ---- Rights: an unknown number is refused like a foreign one ----
CallError cariYetkiDisi(int carino);
// A record that a call names, with the customer it belongs to.
enum class Kayit { SepetSatiri, Siparis, SiparisSatiri, Fatura, Tahsilat, KartliOdeme };
CallError kayitYetkiDisi(Kayit kayit, qint64 no);
// The record is within rights but belongs to another customer than the call names.
CallError baskaCarinin(Kayit kayit, qint64 no, int carino);
CallError kartYetkiDisi();
CallError istekBaskaBilgisayardan();
CallError fiyatYetkisiYok();

// ---- Basket lines, balances and orders ----
CallError miktarAraligi(double miktar, int enCok);
CallError fiyatAraligi(double fiyat);
CallError oranAraligi(double oran);
// `kod` is the item's part code as the client knows it.
CallError stokSatistaDegil(const QString &kod);
CallError stokYok(qint64 stokno);
CallError bakiyeEnAzBir(qint64 istenen);
CallError bakiyeAcigiAsiyor(qint64 acik);
CallError acikBakiyeKalmadi();
CallError siparisMesajiUzun(qsizetype uzunluk, int enUzun);
CallError aramaMetniUzun(qsizetype uzunluk, int enUzun);
// A quick order's list longer than one call takes, or a code in it longer than any code.
CallError cokFazlaSatir(qsizetype adet, int enCok);
CallError kodUzun(const QString &kod, int enUzun);

// ---- Requests sent to the firm; `alan` is the field's caption in the form ----
CallError alanBos(const QString &alan);
CallError alanUzun(const QString &alan, qsizetype uzunluk, int enUzun);

} // namespace Mesaj
