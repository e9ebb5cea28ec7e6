/*
 * Defines the data-driven QTest tables for calls to the server's methods, and the single function
 * body that runs each row. A row names the user to log in as (empty for none, "?" for an unknown
 * session id), a verb, a method name or a full path, a body, the expected status, a regular
 * expression the answer must match, and whether the call may change the database. Placeholders in
 * braces in the path, body and pattern are filled from the test samples and the logged-in client's
 * record before use. cagrilar and yetkiler each add the columns first and then their rows, and
 * calistir runs one row of either table.
 */
#include "CagriTablosu.h"

#include "TestOrnekleri.h"
#include "TestSunucusu.h"
#include "WireClient.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QUrl>

namespace {

// Every method path hangs under this prefix. Rows whose target starts with '/' give the whole path
// themselves; all other rows get their path from metotYolu.
const QByteArray yol = "/datasnap/rest/TServerMethods1/";

// What every error answer looks like.
const QString hataBicimi = QStringLiteral(R"re(^\{"(error|SessionExpired)":".+"\}$)re");
// Only a prefix: it checks that the first result is a table and that its header row has begun, and
// rows append the column names and values they care about. match() is not anchored, so a pattern
// without ^ and $ may match anywhere in the answer.
const QString tablo = QStringLiteral(R"(^\{"result":\[\{"table":\[\[)");
// The refusal of a call that needs a session and came without one.
const QString kayitsizOturum =
    QStringLiteral(R"(^\{"SessionExpired":"Oturumunuz kapandı\. Lütfen yeniden giriş yapın\."\}$)");

// The name is quoted and percent-encoded in the same form the rows' own paths use: "KargoVer"
// becomes /datasnap/rest/TServerMethods1/%22KargoVer%22/.
QByteArray metotYolu(const QByteArray &metot) {
    return yol + QUrl::toPercentEncoding(u'"' + QString::fromLatin1(metot) + u'"') + '/';
}

// The columns are added in the order satir streams its values, and calistir fetches them by these
// names, so a new column needs this function, satir and calistir changed together.
void sutunlar() {
    QTest::addColumn<QString>("kullanici");
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QByteArray>("hedef");
    QTest::addColumn<QByteArray>("govde");
    QTest::addColumn<int>("durum");
    QTest::addColumn<QString>("beklenen");
    QTest::addColumn<bool>("degistirir");
}

void satir(const char *ad, const char *kullanici, const QByteArray &verb, const QByteArray &hedef,
           const QByteArray &govde, int durum, const QString &beklenen, bool degistirir = false) {
    // The user is stored as a QString so that calistir can compare it with "?" and pass it to
    // login.
    QTest::newRow(ad) << QString::fromLatin1(kullanici) << verb << hedef << govde << durum
                      << beklenen << degistirir;
}

// A POST of a method by the demo dealer.
void bayi(const char *ad, const QByteArray &metot, const QByteArray &govde, int durum,
          const QString &beklenen, bool degistirir = false) {
    // Most rows log in as the demo dealer and POST; rows for other users, verbs or full paths call
    // satir directly.
    satir(ad, "BAYI", "POST", metot, govde, durum, beklenen, degistirir);
}

// The computer id the test server registered for the user, as a quoted JSON string that can be
// placed straight into a body.
QByteArray kimlik(const char *kullanici) {
    return jsonString(TestSunucusu::bilgisayarId(QString::fromLatin1(kullanici)));
}

// SepetEkle2 of the own customer's item with a quantity, price and first rate as written.
QByteArray ekle(const char *miktar, const char *fiyat = "100", const char *ind1 = "0",
                const char *kdv = "20") {
    // Gives fourteen parameters in the order the rows use: KAYIT, CARI, STOK, "B", "A", the
    // quantity, kdv, the price and the first rate, then five zeros. For example, ekle("0") ends in
    // "B","A",0,20,100,0,0,0,0,0,0]}.
    return QByteArray(R"({"_parameters":[{KAYIT},{CARI},{STOK},"B","A",)") + miktar + ',' + kdv
           + ',' + fiyat + ',' + ind1 + R"(,0,0,0,0,0]})";
}

// What BuyukGetir answers before any password: the computer id, whether it is known and the
// expected version; every other field at its default, so no customer data and no password.
QString onKayit(const QString &bilgisayarId, bool varmi) {
    // Anchored at both ends, so any extra field, or a filled password or customer name, fails the
    // row. The id is escaped so that it matches only literally.
    return QStringLiteral(
               R"(^\{"result":\[\{"type":"baglantiu\.TSonucBilgisi","id":1,"fields":\{)"
               R"("FBILGISAYARID":"%1","FSaticiMail":"","FSirano":0,"FCariAdi":"","FSIFRE":"",)"
               R"("FSaticiNo":0,"FCARINO":0,"FAKTIF":0,"FKullanicimail":"","FADI":"",)"
               R"("FSaticiTelefon":"","Fcarikod":"","FVarmi":%2,"FSaticiAdi":"",)"
               R"("FBilgiSayarAdi":"","FDisip":"","FIcip":"","FBilgisayarKullanici":"",)"
               R"("FMusteriTipi":1,"FVersion":1\}\}\]\}$)")
        .arg(QRegularExpression::escape(bilgisayarId),
             varmi ? QStringLiteral("true") : QStringLiteral("false"));
}

// GirisYap with a registration's computer id, a name and a password.
QByteArray girisYap(const char *kullanici, const QByteArray &ad, const QByteArray &sifre) {
    // ad and sifre arrive as JSON text with their quotes already in place, so rows can pass a
    // quoted name, an empty string or a 65-character value unchanged.
    return "{\"_parameters\":[" + kimlik(kullanici) + ',' + ad + ',' + sifre + "]}";
}

void giris(const char *ad, const QByteArray &govde, int durum, const QString &beklenen) {
    // The user is empty, so the call goes out without any prior login; the login itself is what
    // these rows test.
    satir(ad, "", "POST", "GirisYap", govde, durum, beklenen);
}

void girisVeOturum() {
    // A refused login answers status 200 with a null result, not the error form.
    const QString bos = QStringLiteral(R"(^\{"result":\[null\]\}$)");
    const QString kayit = QStringLiteral(R"(^\{"result":\[\{"type":"baglantiu.TSonucBilgisi")");
    // The password field must come back empty even after a correct login.
    const QString sifresiz = QStringLiteral(R"(.*"FSIFRE":"",)");
    satir("on bilgi bilinen bilgisayar", "", "POST", "BuyukGetir", kimlik("BAYI"), 200,
          onKayit(TestSunucusu::bilgisayarId(QStringLiteral("BAYI")), true));
    satir("on bilgi bilinmeyen bilgisayar", "", "POST", "BuyukGetir", R"("YOK-123")", 200,
          onKayit(QStringLiteral("YOK-123"), false));
    satir("on bilgi pasif hesap", "", "POST", "BuyukGetir", kimlik("PASIF"), 200,
          onKayit(TestSunucusu::bilgisayarId(QStringLiteral("PASIF")), true));
    // An unknown session id does not stop BuyukGetir, which still answers the computer's pre-login
    // data.
    satir("on bilgi bilinmeyen oturumla", "?", "POST", "BuyukGetir", kimlik("BAYI"), 200,
          QStringLiteral(R"("FVarmi":true)"));
    giris("giris dogru", girisYap("BAYI", R"("BAYI")", R"("1234")"), 200,
          kayit + sifresiz
              + QStringLiteral(R"(.*"FAKTIF":1,.*"FADI":"BAYI".*"FVarmi":true.*)"
                               R"("FMusteriTipi":0,)"));
    // The FMusteriTipi value that each demo user's role gives: BAYI 0, TEMSILCI 1, YETKILI 2, DEPO
    // 3, KAMPANYASIZ 4.
    giris("giris DEPO rolu 3", girisYap("DEPO", R"("DEPO")", R"("1234")"), 200,
          QStringLiteral(R"("FADI":"DEPO".*"FMusteriTipi":3,)"));
    giris("giris KAMPANYASIZ rolu 4", girisYap("KAMPANYASIZ", R"("KAMPANYASIZ")", R"("1234")"), 200,
          QStringLiteral(R"("FADI":"KAMPANYASIZ".*"FMusteriTipi":4,)"));
    giris("giris TEMSILCI rolu 1", girisYap("TEMSILCI", R"("TEMSILCI")", R"("1234")"), 200,
          QStringLiteral(R"("FCARINO":0,.*"FADI":"TEMSILCI".*"FMusteriTipi":1,)"));
    giris("giris YETKILI rolu 2", girisYap("YETKILI", R"("YETKILI")", R"("1234")"), 200,
          QStringLiteral(R"("FADI":"YETKILI".*"FMusteriTipi":2,)"));
    // A passive account still logs in and gets its record, with FAKTIF 0. The "pasif hesabin
    // oturumu" row below shows that methods bound to a customer then refuse that session.
    giris("giris pasif hesap kaydini alir", girisYap("PASIF", R"("PASIF")", R"("1234")"), 200,
          kayit + sifresiz + QStringLiteral(R"(.*"FAKTIF":0,.*"FVarmi":true)"));
    // A wrong name and a wrong password answer alike.
    giris("giris yanlis sifre", girisYap("BAYI", R"("BAYI")", R"("4321")"), 200, bos);
    giris("giris baskasinin adi", girisYap("BAYI", R"("DEPO")", R"("1234")"), 200, bos);
    giris("giris kucuk harfli ad", girisYap("BAYI", R"("bayi")", R"("1234")"), 200, bos);
    giris("giris bilinmeyen bilgisayar", R"({"_parameters":["YOK-123","BAYI","1234"]})", 200, bos);
    // An empty password is refused with 400 and the error form, unlike a wrong one, which gets the
    // null result.
    giris("giris bos sifre", girisYap("BAYI", R"("BAYI")", R"("")"), 400,
          QStringLiteral("Lütfen kullanıcı adını ve şifresini giriniz\\."));
    // The name and the password are each limited to 64 characters, and 65 copies of '1' or 'B'
    // cross that limit by one.
    giris("giris 65 karakterlik sifre",
          girisYap("BAYI", R"("BAYI")", '"' + QByteArray(65, '1') + '"'), 400,
          QStringLiteral("en fazla 64 karakter"));
    giris("giris 65 karakterlik ad", girisYap("BAYI", '"' + QByteArray(65, 'B') + '"', R"("1")"),
          400, QStringLiteral("en fazla 64 karakter"));
    // Numbers in place of the three texts are refused as input, and the message must mention idsi.
    giris("giris sayilar", R"({"_parameters":[1,2,3]})", 400, QStringLiteral("idsi"));
    // '.' matches any character, so this row checks only the 400 status and, through calistir, the
    // error form.
    giris("giris eksik girdi", R"({"_parameters":["E2E-BAYI","BAYI"]})", 400, QStringLiteral("."));
    // Methods bound to a customer refuse a call that has no session with the kayitsizOturum text.
    satir("oturumsuz bagli metot", "", "POST", "SepetVer2", "{CARI}", 403, kayitsizOturum);
    satir("pasif hesabin oturumu bagli degil", "PASIF", "POST", "SepetVer2", "{CARI}", 403,
          kayitsizOturum);
    // TeslimVer answers without a session, yet the next row shows that it refuses an unknown
    // session id with a different SessionExpired text.
    satir("oturumsuz acik metot", "", "POST", "TeslimVer", "", 200, tablo);
    satir("bilinmeyen oturum", "?", "POST", "TeslimVer", "", 403,
          QStringLiteral(R"(^\{"SessionExpired":"Oturumunuzun süresi doldu\. Lütfen yeniden )"
                         R"(giriş yapın\."\}$)"));
}

// One row for each way a call can be written: no body, a bare single value, _parameters, inputs in
// a GET path, path and body mixed, unquoted or lower-case names, PUT and a query string.
void cagriBicimleri() {
    bayi("POST girdisiz", "TeslimVer", "", 200, tablo + QStringLiteral(R"("TESLIMID",)"));
    bayi("POST tek girdi", "SepetVer2", "{CARI}", 200, tablo + QStringLiteral(R"("SEC",)"));
    // [,\]] after the order number keeps a filled id such as 12 from matching the start of 123.
    bayi("POST _parameters", "SiparisAyrintisi2", R"({"_parameters":[{CARI},{SIPARIS}]})", 200,
         QStringLiteral(R"("SIPARISNO":\[{SIPARIS}[,\]])"));
    satir("GET yol girdileri", "BAYI", "GET", yol + "SiparisAyrintisi2/{CARI}/{SIPARIS}/", "", 200,
          QStringLiteral(R"("SIPARISNO":\[{SIPARIS}[,\]])"));
    satir("GET girdisiz", "BAYI", "GET", yol + "KargoVer/", "", 200,
          tablo + QStringLiteral(R"("KARGOID",)"));
    // KargolarVer is given without any path input; the missing input is read as null, and the
    // answer has an empty SIRANO column.
    satir("GET eksik girdi null", "BAYI", "GET", yol + "KargolarVer", "", 200,
          QStringLiteral(R"("SIRANO":\[\])"));
    // The search text comes from the path and the record from the body, and together they fill
    // StokAraGetir's inputs.
    satir("karisik bicim yol ve govde", "BAYI", "POST", yol + "%22StokAraGetir%22/fren/", "{KAYIT}",
          200, QStringLiteral(R"("STOK_STOKNO":\[\d)"));
    satir("tirnaksiz POST", "BAYI", "POST", yol + "KargoVer/", "", 200, tablo);
    satir("tirnaksiz PUT", "BAYI", "PUT", yol + "KargoVer/", "", 200, tablo);
    // The query string is not read as an input: KargoVer takes none, as "girdisiz metoda girdi"
    // shows, yet this row still gets a table.
    satir("sorgu dizgisi", "BAYI", "POST", yol + "%22KargoVer%22/?a=1", "", 200, tablo);
    bayi("ad harf buyuklugu", "kargover", "", 200, tablo);
    // A stream answers as its length followed by its bytes as a JSON array of numbers. The pattern
    // asks for a non-zero length and checks only the first bytes. Without a picture, the answer is
    // length 0 and an empty array.
    bayi("akis resimli", "ResimVer5", "{STOK}", 200,
         QStringLiteral(R"(^\{"result":\[[1-9]\d*,\[255,216,)"));
    bayi("akis resimsiz", "ResimVer5", "{RESIMSIZ_STOK}", 200,
         QStringLiteral(R"(^\{"result":\[0,\[\]\]\}$)"));
    bayi("banner GIF", "BannerResimVer", "", 200,
         QStringLiteral(R"(^\{"result":\[[1-9]\d*,\[71,73,70,56,)"));
    bayi("banner ust GIF", "BannerResimVer2", "", 200,
         QStringLiteral(R"(^\{"result":\[[1-9]\d*,\[71,73,70,56,)"));
    bayi("banner alt bitmap", "BannerResimVer3", "", 200,
         QStringLiteral(R"(^\{"result":\[[1-9]\d*,\[66,77,)"));
    // degistirir is set because this procedure writes to the basket, so the before-and-after
    // summary is not compared.
    bayi("yordam sonucsuz", "SepetSecimGuncelle", R"({"_parameters":[{SATIR},1]})", 200,
         QStringLiteral(R"(^\{"result":\[\]\}$)"), true);
    // An object result carries its type name, id 1 and its fields; FResim is written as upper-case
    // hex.
    bayi("nesne", "AcilisREklamVer", "0", 200,
         QStringLiteral(R"(^\{"result":\[\{"type":"mobilstokunit.TAcilisEkran","id":1,)"
                        R"("fields":\{"FSiraNo":\d+,"FResim":"FFD8FF[0-9A-F]+","FBaslik":)"));
    // An index with nothing behind it gives a null result, not an error.
    bayi("nesne yok null", "AcilisREklamVer", "999", 200,
         QStringLiteral(R"(^\{"result":\[null\]\}$)"));
    bayi("sayi", "AcilisReklamAdet", "", 200, QStringLiteral(R"(^\{"result":\[[1-9]\d*\]\}$)"));
    bayi("metin", "KayanYaziGetir", "", 200, QStringLiteral(R"(^\{"result":\[".+"\]\}$)"));
    // With these inputs SiparisKaydet answers false. degistirir is left false, so the failed save
    // must also leave the state summary as it was.
    bayi("mantiksal", "SiparisKaydet", R"({"_parameters":[{KAYIT},{CARI},999,1,"",0,1]})", 200,
         QStringLiteral(R"(^\{"result":\[false\]\}$)"));
    // The pattern fixes the order of the five columns and the pair of numbers written after each
    // name in the header.
    bayi("balon bes sutun", "BalonGetir", "{KAYIT}", 200,
         tablo
             + QStringLiteral(R"("SEPET",6,0.*\["YENI",6,1.*\["KAMPANYA",6,2.*\["DUYURU",6,3.*)"
                              R"(\["BAKIYE",7,4,)"));
    bayi("siparis dip", "SiparisAytintisiDip", R"({"_parameters":[0,{SIPARIS}]})", 200,
         QStringLiteral(R"("type":"baglantiu.TSiparisDipAyrinti".*"FDurumu":".+")"));
    // TusSonuclariVer, SepetSayisi, CariAra and CariSepetVer run as TEMSILCI; CariAra with an
    // empty search text still gives a table.
    satir("tus sonuclari", "TEMSILCI", "POST", "TusSonuclariVer", "{KAYIT}", 200,
          QStringLiteral(R"("type":"baglantiu.TTusSonuclari","id":1,"fields":\{"FAlindi":\d+,)"));
    satir("sepet sayisi", "TEMSILCI", "POST", "SepetSayisi", "{KAYIT}", 200,
          QStringLiteral(R"(^\{"result":\[\d+\]\}$)"));
    satir("cari ara", "TEMSILCI", "POST", "CariAra", R"({"_parameters":[{KAYIT},""]})", 200,
          tablo + QStringLiteral(R"("CARINO",)"));
    satir("cari sepet", "TEMSILCI", "POST", "CariSepetVer", R"({"_parameters":[{KAYIT},7]})", 200,
          tablo + QStringLiteral(R"("CARINO",)"));
}

// The new, campaign and announcement lists of the catalogue's pages.
void vitrin() {
    // One TAcilisEkran item as the list writes it. The picture follows as upper-case hex, and the
    // duyurular row accepts either of the two leading signatures it names.
    const QString ekran = QStringLiteral(R"({"type":"mobilstokunit.TAcilisEkran","id":\d+,)"
                                         R"("fields":\{"FSiraNo":\d+,"FResim":")");
    bayi("duyurular", "AcilisEkranlarVer2", "", 200,
         QStringLiteral(R"(^\{"result":\[\{"type":"mobilstokunit.TAcilisEkranlariki","id":1,)"
                        R"("fields":\{"FEkranlar":\[)")
             + ekran + QStringLiteral("(FFD8FF|89504E47)[0-9A-F]+\",.*\"FArama\":\"#KAMPANYA#\""));
    // AcilisEkranlarVer2 also answers without a session, with at least one item.
    satir("duyurular oturumsuz", "", "POST", "AcilisEkranlarVer2", "", 200,
          QStringLiteral(R"("FEkranlar":\[\{)"));
    // Each price column must appear with the same header number, and the first Y value must be 1.
    bayi("yeni stoklar", "YenilerVer2", "{CARI}", 200,
         tablo
             + QStringLiteral(R"("STOK_STOKNO",.*\["LISTEFIYAT1",7,.*\["KAMPFIYAT",7,.*)"
                              R"(\["IND1",7,.*\["KDVDAHIL",7,.*\["INDIRIM",7,.*"Y":\[1[,\]])"));
    bayi("kampanyali stoklar", "KampanyaliVer2", R"({"_parameters":[{CARI},0]})", 200,
         tablo
             + QStringLiteral(R"("STOK_STOKNO",.*\["RESIM",.*\["FIYAT",7,.*\["Y",.*\["IND1",7,)"
                              R"(.*\["INDIRIM",7,.*\["ESKIFIYAT",7,.*"K":\[1[,\]])"));
    // A customer without campaigns gets an empty list, and passing 2 instead of 0 as the second
    // input does not widen it.
    satir("kampanyasiz musteriye kampanya yok", "KAMPANYASIZ", "POST", "KampanyaliVer2",
          R"({"_parameters":[{KENDI_CARI},0]})", 200, QStringLiteral(R"("STOK_STOKNO":\[\])"));
    satir("kampanyasiz satici argumani rolu degistirmez", "KAMPANYASIZ", "POST", "KampanyaliVer2",
          R"({"_parameters":[{KENDI_CARI},2]})", 200, QStringLiteral(R"("STOK_STOKNO":\[\])"));
    // A representative may pass 0 as the customer and still gets new items.
    satir("temsilci carisiz yeni stoklar", "TEMSILCI", "POST", "YenilerVer2", "0", 200,
          QStringLiteral(R"("STOK_STOKNO":\[\d)"));
}

// The statement, the invoice and payment documents, the receipt and the balance text.
void hesap() {
    // The pattern names each column with the number that follows it in the header, then looks at
    // first values. .* spans everything between them because calistir compiles the pattern with
    // DotMatchesEverythingOption.
    bayi("cari ekstre", "CariEkstreVer", "{CARI}", 200,
         tablo
             + QStringLiteral(R"("CARINO",.*\["TARIH",2,.*\["TURADI",26,.*\["EVRAK",26,.*)"
                              R"(\["BORC",7,.*\["ALACAK",7,.*\["KUR",26,.*\["BAKIYE",7,.*)"
                              R"(\["D",26,.*\["IDNO",6,.*\["ACIKLAMA",26,.*"TURADI":\[[^\]]*)"
                              R"("Satış Faturası".*"D":\["[BA ]")"));
    // The invoice lines must carry the movement columns, and the first document number must begin
    // with VRN.
    bayi("fatura satirlari", "FaturaGetir", R"({"_parameters":[{CARI},{FATURA}]})", 200,
         tablo
             + QStringLiteral(R"("OEMNO",.*\["STOKHAR_MIKTAR",.*\["STOKHAR_NETTLTUTAR",7,.*)"
                              R"(\["STOKHAR_HAREKETTARIHI",2,.*\["STOKHAR_VADE",.*)"
                              R"("EVRAKNO":\["VRN)"));
    bayi("fatura dip", "FaturaAltGetir", "{FATURA}", 200,
         tablo
             + QStringLiteral(R"("TOPLAM",7,.*\["TOPLAMINDIRIM",7,.*\["MATRAH",7,.*)"
                              R"(\["KDVTUTAR",7,.*\["KDVDAHIL",7,.*"TOPLAM":\[[\d.]+\],)"));
    // Column names with Turkish letters must come through unchanged in the header.
    bayi("tahsilat", "Tahsilat", "{TAHSILAT}", 200,
         tablo
             + QStringLiteral(R"("Tarih",2,.*\["Türü",26,.*\["Açıklama",26,.*)"
                              R"(\["Döviz Tutar",7,.*"Türü":\["Tahsilat"\])"));
    // {POS} is filled from the samples, so the answer must be exactly that sample's number.
    bayi("sanal pos sirasi", "SanalposSiranoVer", "{TAHSILAT}", 200,
         QStringLiteral(R"(^\{"result":\[{POS}\]\}$)"));
    bayi("makbuz PDF", "SAnalPosPdfVer", "{POS}", 200,
         QStringLiteral(R"(^\{"result":\[[1-9]\d*,\[37,80,68,70,)"));
    // The balance comes back as text with exactly two decimals and an optional minus sign, for
    // example "-12.50".
    bayi("cari durum", "CariDurumVer", "{CARI}", 200,
         QStringLiteral(R"(^\{"result":\["-?\d+\.\d\d"\]\}$)"));
    // The credit risk table must list the limit, the balance, the ageing columns and the oldest
    // due date, with a numeric LIMIT.
    bayi("kredi riski", "CariRiskVer", "{CARI}", 200,
         tablo
             + QStringLiteral(R"("LIMIT",7,.*\["BAKIYE",7,.*\["ACIKSIPARIS",7,.*)"
                              R"(\["KULLANILABILIR",7,.*\["VADESIGECMIS",7,.*\["GUN0_30",7,.*)"
                              R"(\["GUN31_60",7,.*\["GUN61_90",7,.*\["GUN90",7,.*)"
                              R"(\["ENESKIVADE",2,.*"LIMIT":\[[\d.]+\],)"));
}

// The open balances and their changes, the order lines and the stock movements of an item.
void bakiyeler() {
    // A header prefix shared by the balance rows and the order rows.
    const QString satirlar = tablo
                             + QStringLiteral(R"("SEC",.*\["ILKFIYAT",7,.*)"
                                              R"(\["STOKHAR_NO",6,.*\["ELDEKI",.*)");
    // The \b around {ACIK_SATIR} keeps a filled id such as 12 from matching inside 123 in the
    // STOKHAR_NO column.
    bayi("bakiyeler", "BakiyelerVer2", "{CARI}", 200,
         satirlar + QStringLiteral(R"("STOKHAR_NO":\[[^\]]*\b{ACIK_SATIR}\b)"));
    bayi("tum siparisler", "TumSiparislerVer", R"({"_parameters":[{CARI},0]})", 200,
         satirlar + QStringLiteral(R"("TESLIMEDILEN":\[)"));
    // Given one item, the order list must start with exactly that item.
    bayi("tum siparisler bir stok", "TumSiparislerVer", R"({"_parameters":[{CARI},{ACIK_STOK}]})",
         200, QStringLiteral(R"("STOK_STOKNO":\[{ACIK_STOK}[,\]])"));
    bayi("stok hareketleri", "StokHareketVer", R"({"_parameters":[{CARI},{HAREKET_STOK}]})", 200,
         tablo
             + QStringLiteral(R"("BARKOD",.*\["TURU",.*\["EVRAKSIRA",.*\["TLTUTAR",7,.*)"
                              R"(\["KDVDAHILTUTAR",7,.*"TURU":\["Satış Faturası")"));
    // Setting the open balance to the amount it already has answers 1. Since degistirir is not
    // set, the summary must stay unchanged.
    bayi("bakiye ayni miktarla", "BakiyeDegistir",
         R"({"_parameters":[{KAYIT},{ACIK_STOK},{ACIK_SEPET},{ACIK_SATIR},{ACIK_KALAN},)"
         R"({ACIK_KALAN},"B"]})",
         200, QStringLiteral(R"(^\{"result":\[1\]\}$)"));
}

// A mail or password-change request from the logged-in user's computer: the subject, then
// the form's fields as given, then the rest.
QByteArray istek(const char *baslik, const QByteArray &kalan = R"(,"BAYI","1234","a@b.c","")",
                 const QByteArray &idsi = "{KENDI_ID}") {
    // The body is idsi, the subject, ten fixed form fields, then kalan as given. The default kalan
    // adds four values, while the MailGonserCariNormal rows pass five.
    return R"({"_parameters":[)" + idsi + ',' + baslik
           + R"(,"FİRMA","ADRES","","İLÇE","ŞEHİR","0212","","VD","VN","YETKİLİ")" + kalan + "]}";
}

// The customer card and the requests sent to the firm.
void istekler() {
    // The dealer's card must carry its customer number and user name, with FSIFRE empty.
    bayi("kart", "MobilCariBilgisiGetir", R"({"_parameters":[0,{KENDI_ID}]})", 200,
         QStringLiteral(R"(^\{"result":\[\{"type":"mobilstokunit.TMobilCariBilgisi","id":1,)"
                        R"("fields":\{"FBILGISAYARID":"[^"]+","FSEHIR":".+"FSIFRE":"",.+)"
                        R"("FCARINO":{CARI},.*"FKULLANICIADI":"BAYI")"));
    // A representative's own card has customer 0 and a representative name.
    satir("temsilcinin kendi karti", "TEMSILCI", "POST", "MobilCariBilgisiGetir",
          R"({"_parameters":[0,{KENDI_ID}]})", 200,
          QStringLiteral(R"("FSATICIADI":"[^"]+".*"FCARINO":0,.*"FKULLANICIADI":"TEMSILCI")"));
    // degistirir is set on both mail rows, so the summary, which counts MAIL_ISTEK rows, may
    // differ after the call.
    bayi("mail", "MailGonserCariNormal", istek(R"("Fatura")", R"(,"BAYI","","","","\"a b\",c")"),
         200, QStringLiteral(R"(^\{"result":\[1\]\}$)"), true);
    bayi("sifre istegi", "MailGonserCari", istek(R"("Şifre Değiştirme İsteği")"), 200,
         QStringLiteral(R"(^\{"result":\[1\]\}$)"), true);
    // Without a session the request is refused with kayitsizOturum even though every field is
    // filled.
    satir("mail oturumsuz", "", "POST", "MailGonserCari",
          istek(R"("x")", R"(,"B","1","a","")", R"("X")"), 403, kayitsizOturum);
}

// The representatives' tables and PDF documents over a period.
void raporlar() {
    // RaporAlinanSiparisler and RaporEnCokSatilanStoklar take the record and two period ends. The
    // RaporGetir bodies below give a report number twice, 0, a customer or 0, a text and two
    // period ends.
    const QByteArray donem = R"({"_parameters":[{KAYIT},2,2958464]})";
    satir("alinan siparisler", "TEMSILCI", "POST", "RaporAlinanSiparisler", donem, 200,
          tablo
              + QStringLiteral(R"("SATICIADI",26,.*\["IDNO",7,.*\["CARINO",6,.*\["TARIH",2,.*)"
                               R"(\["DURUM",26,.*\["TUTAR",7,.*"IDNO":\[\d)"));
    satir("en cok satilan stoklar", "TEMSILCI", "POST", "RaporEnCokSatilanStoklar", donem, 200,
          tablo
              + QStringLiteral(R"("BARKOD",26,.*\["KOD",26,.*\["DEPARTMAN",26,.*)"
                               R"(\["MIKTAR",7,.*\["TUTAR",7,.*"BARKOD":\[")"));
    // Both report numbers used here, 6 and 7, answer as PDF streams with a non-zero length.
    const QString pdf = QStringLiteral(R"(^\{"result":\[[1-9]\d*,\[37,80,68,70,)");
    satir("rapor cari ozeti", "YETKILI", "POST", "RaporGetir",
          R"({"_parameters":[6,6,0,{CARI},"x",46000,46000]})", 200, pdf);
    satir("rapor toplu alacak vadeleri", "YETKILI", "POST", "RaporGetir",
          R"({"_parameters":[6,6,0,0,".",46000,46000]})", 200, pdf);
    satir("rapor alis satis", "TEMSILCI", "POST", "RaporGetir",
          R"({"_parameters":[7,7,0,{CARI},".",2,2958464]})", 200, pdf);
}

// Rows that must be refused: malformed JSON, wrong counts or types of inputs, unknown methods and
// classes, and values outside each method's rules. Each one is checked for its own text and also
// for the error form.
void bozukGirdiler() {
    const QString girdi = QStringLiteral("input");
    bayi("bozuk JSON", "SepetVer2", "{bozuk", 400, QStringLiteral("malformed JSON"));
    bayi("yarim _parameters", "SiparisAyrintisi2", R"({"_parameters":[1,)", 400,
         QStringLiteral("malformed JSON"));
    // The count mismatch is reported both ways: too many (2 for 1) and too few (1 for 2).
    bayi("fazla girdi", "SepetVer2", R"({"_parameters":[1,2]})", 400,
         QStringLiteral(R"(2 input\(s\) given where the method takes 1)"));
    bayi("eksik girdi", "SiparisAyrintisi2", "{CARI}", 400,
         QStringLiteral(R"(1 input\(s\) given where the method takes 2)"));
    // A method that takes no inputs refuses a body value instead of ignoring it.
    bayi("girdisiz metoda girdi", "TeslimVer", "5", 400, QStringLiteral("input"));
    bayi("sayi yerine metin", "SepetVer2", R"("abc")", 400, girdi);
    bayi("kesirli tamsayi", "SepetVer2", "1.5", 400, girdi);
    // A fraction, an overlarge number and an array all fail as the single integer input, each with
    // a message naming the input.
    bayi("tasan tamsayi", "SepetVer2", "99999999999", 400, girdi);
    bayi("sayi yerine dizi", "SepetVer2", "[1]", 400, girdi);
    bayi("kredi riski metinle", "CariRiskVer", R"("abc")", 400, girdi);
    // A path input that is not a number is refused the same way as a body input.
    satir("bozuk yol girdisi", "BAYI", "GET", yol + "SepetVer2/abc/", "", 400, girdi);
    bayi("nesne yerine sayi", "StokAraGetir", R"({"_parameters":["fren",5]})", 400, girdi);
    // null for the session record gets its own message, not the generic input refusal.
    bayi("kayit null", "StokAraGetir", R"({"_parameters":["fren",null]})", 400,
         QStringLiteral("session record is required"));
    // An object of another transfer class in the record's place is refused as input.
    bayi("yanlis nesne turu", "StokAraGetir",
         R"({"_parameters":["fren",{"type":"baglantiu.TTusSonuclari","id":1,"fields":{}}]})", 400,
         girdi);
    // An unknown method, another class in the path and a path with no method name all answer 404.
    bayi("bilinmeyen metot", "Yok", "", 404, QStringLiteral("unknown method"));
    satir("baska sinif", "BAYI", "POST", "/datasnap/rest/TBaska/%22KargoVer%22/", "", 404,
          QStringLiteral("unknown method"));
    satir("adsiz yol", "BAYI", "POST", yol, "", 404, QStringLiteral("unknown method"));

    // What a user reads when a value breaks a rule: the rule and the value given.
    const QString miktar =
        QStringLiteral("Miktar 1 ile 10\\.000 arasında bir tam sayı olmalıdır; ");
    const QString fiyat =
        QStringLiteral("Fiyat 0 ile 9\\.999\\.999\\.999,99 TL arasında olmalıdır; ");
    const QString oran = QStringLiteral("İndirim oranı 0 ile 100 arasında olmalıdır; ");
    const QString sepetSatiri = QStringLiteral(
        "Bu sepet satırı bulunamadı ya da yetkiniz dışında\\. Lütfen sepeti yenileyin\\.");

    // A search text longer than 200 characters would keep a worker busy for seconds.
    const auto arama = [](int uzunluk) -> QByteArray {
        // ş takes two bytes in UTF-8, so 200 of them make 400 bytes and are still accepted: the
        // limit counts characters, not bytes.
        return R"({"_parameters":[")" + QString(uzunluk, u'ş').toUtf8() + R"(",{KAYIT}]})";
    };
    const QString aramaUzun = QStringLiteral(
        "Arama metni en fazla 200 karakter olabilir; yazdığınız metin 201 karakter\\.");
    bayi("arama 200 karakter", "StokAraGetir", arama(200), 200, tablo);
    bayi("arama 201 karakter", "StokAraGetir", arama(201), 400, aramaUzun);
    bayi("oneri 200 karakter", "StokOneriGetir", arama(200), 200, tablo);
    bayi("oneri 201 karakter", "StokOneriGetir", arama(201), 400, aramaUzun);
    bayi("oneri kayit null", "StokOneriGetir", R"({"_parameters":["fren",null]})", 400,
         QStringLiteral("session record is required"));
    // CariAra keeps the same 200-character limit and the same message.
    satir("cari arama 201 karakter", "TEMSILCI", "POST", "CariAra",
          R"({"_parameters":[{KAYIT},")" + QByteArray(201, 'a') + R"("]})", 400, aramaUzun);

    // Quantities must be whole numbers from 1 to 10000. The refusal repeats the rule and the value
    // in Turkish number form: 10001 becomes 10.001, 2.5 becomes 2,5 and 1e300 becomes 1E+300.
    bayi("miktar 0", "SepetEkle2", ekle("0"), 400, miktar + QStringLiteral("0 girilemez"));
    bayi("miktar eksi", "SepetEkle2", ekle("-3"), 400, miktar + QStringLiteral("-3 girilemez"));
    bayi("miktar 10001", "SepetEkle2", ekle("10001"), 400,
         miktar + QStringLiteral("10\\.001 girilemez"));
    bayi("miktar kesirli", "SepetEkle2", ekle("2.5"), 400,
         miktar + QStringLiteral("2,5 girilemez"));
    bayi("miktar dev", "SepetEkle2", ekle("1e300"), 400,
         miktar + QStringLiteral("1E\\+300 girilemez"));
    // A quantity sent as the text "3" is a type error, not a range error.
    bayi("miktar metin", "SepetEkle2", ekle(R"("3")"), 400, girdi);
    // A price is shown with two decimals after a comma, so -1 reads -1,00 and 1e15 reads
    // 1.000.000.000.000.000,00.
    bayi("fiyat eksi", "SepetEkle2", ekle("1", "-1"), 400,
         fiyat + QStringLiteral("-1,00 girilemez"));
    bayi("fiyat dev", "SepetEkle2", ekle("1", "1e15"), 400,
         fiyat + QStringLiteral("1\\.000\\.000\\.000\\.000\\.000,00 girilemez"));
    bayi("oran eksi", "SepetEkle2", ekle("1", "100", "-5"), 400,
         oran + QStringLiteral("-5 girilemez"));
    bayi("oran yuzun ustu", "SepetEkle2", ekle("1", "100", "100.5"), 400,
         oran + QStringLiteral("100,5 girilemez"));
    // A kdv of 101 is refused; the pattern only asks that the text mention kdv.
    bayi("kdv yuzun ustu", "SepetEkle2", ekle("1", "100", "0", "101"), 400, QStringLiteral("kdv"));
    // An item number that does not exist is reported by the code "B" given in the body, not by the
    // number.
    bayi("bilinmeyen stok", "SepetEkle2",
         R"({"_parameters":[{KAYIT},{CARI},99999999,"B","A",1,20,100,0,0,0,0,0,0]})", 400,
         QStringLiteral(R"(^\{"error":"B kodlu ürün şu anda satışta değil\."\}$)"));
    // The quick order's lists: JSON of the right shape within the call's bounds.
    const auto kodlar = [](const QByteArray &liste) -> QByteArray {
        // The list is itself JSON carried inside a JSON string, so it is encoded twice: ["YOK-1"]
        // arrives as a quoted, escaped text.
        return R"({"_parameters":[)" + jsonString(QString::fromUtf8(liste)) + R"(,{KAYIT}]})";
    };
    const auto toplu = [](const QByteArray &liste) -> QByteArray {
        return R"({"_parameters":[{KAYIT},{CARI},)" + jsonString(QString::fromUtf8(liste)) + "]}";
    };
    // Joins adet copies of oge into a JSON array: tekrar("1", 3) gives [1,1,1].
    const auto tekrar = [](const QByteArray &oge, int adet) -> QByteArray {
        QByteArrayList ogeler;
        for (int i = 0; i < adet; ++i)
            ogeler << oge;
        return '[' + ogeler.join(',') + ']';
    };
    const QString cokSatir = QStringLiteral("Hızlı siparişte bir seferde en fazla 1\\.000 satır "
                                            "olabilir; listede 1\\.001 satır var\\.");
    // 1000 lines pass and 1001 are refused with cokSatir, both here and for SepetTopluEkle.
    bayi("kodlar 1000", "StokKodlariBul", kodlar(tekrar(R"("YOK-1")", 1000)), 200, tablo);
    bayi("kodlar 1001", "StokKodlariBul", kodlar(tekrar(R"("YOK-1")", 1001)), 400, cokSatir);
    bayi("kodlar dizi degil", "StokKodlariBul", kodlar(R"("YOK-1")"), 400,
         QStringLiteral("kodlar as a JSON array"));
    bayi("kodlar sayi", "StokKodlariBul", kodlar("[1,2]"), 400,
         QStringLiteral("kodlar as a JSON array"));
    // The refusal shows the first 60 characters and an ellipsis; A{60} matches exactly sixty A's.
    bayi("kod 61 karakter", "StokKodlariBul", kodlar("[\"" + QByteArray(61, 'A') + "\"]"), 400,
         QStringLiteral("Bir kod en fazla 60 karakter olabilir: A{60}…"));
    bayi("kodlar kayit null", "StokKodlariBul", R"({"_parameters":["[]",null]})", 400,
         QStringLiteral("session record is required"));
    const QString satirBicimi = QStringLiteral("satirlar as a JSON array");
    // An empty list is a success that adds nothing, answered as 0.
    bayi("toplu bos", "SepetTopluEkle", toplu("[]"), 200,
         QStringLiteral(R"(^\{"result":\[0\]\}$)"));
    // Broken JSON, a line without stokno and a stokno given as text all get the same shape
    // message.
    bayi("toplu bozuk JSON", "SepetTopluEkle", toplu("[{"), 400, satirBicimi);
    bayi("toplu stokno yok", "SepetTopluEkle", toplu(R"([{"miktar":1}])"), 400, satirBicimi);
    bayi("toplu stokno metin", "SepetTopluEkle", toplu(R"([{"stokno":"1","miktar":1}])"), 400,
         satirBicimi);
    bayi("toplu miktar 0", "SepetTopluEkle", toplu(R"([{"stokno":{STOK},"miktar":0}])"), 400,
         miktar + QStringLiteral("0 girilemez"));
    bayi("toplu miktar kesirli", "SepetTopluEkle",
         toplu(R"([{"stokno":{STOK},"miktar":1},{"stokno":{STOK},"miktar":2.5}])"), 400,
         miktar + QStringLiteral("2,5 girilemez"));
    // Each line alone lies within 1 to 10000, so the refusal comes from the two lines of the same
    // item together, 10001. The pattern takes any value written from 10.000 to 19.999.
    bayi("toplu toplam 10001", "SepetTopluEkle",
         toplu(R"([{"stokno":{STOK},"miktar":10000},{"stokno":{STOK},"miktar":1}])"), 400,
         miktar + QStringLiteral("1\\d\\.\\d{3} girilemez"));
    bayi("toplu 1001 satir", "SepetTopluEkle",
         toplu(tekrar(R"({"stokno":{STOK},"miktar":1})", 1001)), 400, cokSatir);
    // The error names the unknown item, not the valid line before it.
    bayi("toplu bilinmeyen stok", "SepetTopluEkle",
         toplu(R"([{"stokno":{STOK},"miktar":1},{"stokno":99999999,"miktar":1}])"), 400,
         QStringLiteral(R"(^\{"error":"99999999 kodlu ürün şu anda satışta değil\."\}$)"));
    bayi("muadil bilinmeyen stok", "MuadilVer", R"({"_parameters":[99999999,{KAYIT}]})", 400,
         QString::fromUtf8("99999999 numaralı ürün bulunamadı\\."));
    bayi("muadil kayit null", "MuadilVer", R"({"_parameters":[{STOK},null]})", 400,
         QStringLiteral("session record is required"));
    // SepetGuncelle2 keeps the same quantity rule as SepetEkle2.
    bayi("guncelle miktar 0", "SepetGuncelle2",
         R"({"_parameters":[{KAYIT},{CARI},0,"B","A",0,20,100,0,0,{SATIR},0,0,0]})", 400,
         miktar + QStringLiteral("0 girilemez"));
    // An unknown basket line answers 403 with sepetSatiri. The same text covers both a missing
    // line and one outside the user's rights.
    bayi("guncelle bilinmeyen satir", "SepetGuncelle2",
         R"({"_parameters":[{KAYIT},{CARI},0,"B","A",1,20,100,0,0,99999999,0,0,0]})", 403,
         sepetSatiri);
    // Only 0 and 1 are shown as accepted for the selection; 2 is refused.
    bayi("secim 2", "SepetSecimGuncelle", R"({"_parameters":[{SATIR},2]})", 400,
         QStringLiteral("secim"));
    bayi("secim bilinmeyen satir", "SepetSecimGuncelle", R"({"_parameters":[99999999,1]})", 403,
         sepetSatiri);
    bayi("sil bilinmeyen satir", "SepetSatirSil", R"({"_parameters":[{KAYIT},99999999,"x"]})", 403,
         sepetSatiri);
    const QString siparis =
        QStringLiteral("99999999 numaralı sipariş bulunamadı ya da yetkiniz dışında\\.");
    // An unknown order gets the message that also covers another customer's order, with the number
    // filled in.
    bayi("bilinmeyen siparis", "SiparisAyrintisi2", R"({"_parameters":[{CARI},99999999]})", 403,
         siparis);
    bayi("bilinmeyen siparis dip", "SiparisAytintisiDip", R"({"_parameters":[0,99999999]})", 403,
         siparis);
    // An unknown carrier is not an error: SiparisKaydet answers false with status 200.
    bayi("bilinmeyen kargo firmasi", "SiparisKaydet",
         R"({"_parameters":[{KAYIT},{CARI},1,1,"",0,99999999]})", 200,
         QStringLiteral(R"(^\{"result":\[false\]\}$)"));
    // The order message allows 1000 characters; 1001 is refused, and the count is shown in the
    // message.
    bayi("uzun siparis mesaji", "SiparisKaydet",
         R"({"_parameters":[{KAYIT},{CARI},1,1,")" + QByteArray(1001, 'x') + R"(",0,1]})", 400,
         QStringLiteral("Sipariş mesajı en fazla 1\\.000 karakter olabilir; yazdığınız mesaj "
                        "1\\.001 karakter\\."));
    bayi("reklam sirasi eksi", "AcilisREklamVer", "-1", 400, QStringLiteral("sira"));
    // bakiye puts the same adet in both quantity places and lets a row swap in another basket or
    // line.
    const auto bakiye = [](const char *adet, const char *sepet = "{ACIK_SEPET}",
                           const char *satir = "{ACIK_SATIR}") -> QByteArray {
        return QByteArray(R"({"_parameters":[{KAYIT},{ACIK_STOK},)") + sepet + ',' + satir + ','
               + adet + ',' + adet + R"(,"B"]})";
    };
    bayi("bakiye 0", "BakiyeDegistir", bakiye("0"), 400,
         QStringLiteral("Yeni bakiye en az 1 adet olmalıdır; 0 girilemez\\."));
    // The limit is the line's open amount, filled from {ACIK_KALAN}, so 10001 is refused with that
    // amount in the message.
    bayi("bakiye acigin ustu", "BakiyeDegistir", bakiye("10001"), 400,
         QStringLiteral("Açık bakiye {ACIK_KALAN} adettir; en fazla {ACIK_KALAN} girilebilir\\."));
    bayi("bakiye kesirli", "BakiyeDegistir", bakiye("1.5"), 400, QStringLiteral("Bakiye"));
    bayi("bakiye eksi", "BakiyeDuzenle", bakiye("-1"), 400, QStringLiteral("Adet"));
    // A basket number that does not own the line is refused with 400 naming sepetsirano, not with
    // 403.
    bayi("bakiye baska sepet satiri", "BakiyeDegistir", bakiye("1", "1"), 400,
         QStringLiteral("sepetsirano"));
    bayi("bakiye bilinmeyen satir", "BakiyeDuzenle", bakiye("1", "1", "99999999"), 403,
         QStringLiteral("Bu sipariş satırı bulunamadı ya da yetkiniz dışında\\. Lütfen listeyi "
                        "yenileyin\\."));
    // A line paired with another item's number is refused with 400 naming stokno.
    bayi("bakiye baska stok", "BakiyeDuzenle",
         R"({"_parameters":[{KAYIT},{RESIMSIZ_STOK},{ACIK_SEPET},{ACIK_SATIR},1,1,"B"]})", 400,
         QStringLiteral("stokno"));
    bayi("bakiye kayitsiz", "BakiyeDuzenle",
         R"({"_parameters":[null,{ACIK_STOK},{ACIK_SEPET},{ACIK_SATIR},1,1,"B"]})", 400,
         QStringLiteral("session record is required"));
    // BAYI is refused with 403, while YETKILI, with the same kind of body, reaches the rate and
    // price rules in the rows below.
    bayi("fiyat bayiye kapali", "BakiyeFiyatDegistir",
         R"({"_parameters":[{KAYIT},0,{ACIK_SEPET},{ACIK_SATIR},1,1,"B",100,0]})", 403,
         QStringLiteral("Fiyat değiştirme yetkiniz bulunmuyor\\."));
    satir("fiyat oran yuzun ustu", "YETKILI", "POST", "BakiyeFiyatDegistir",
          R"({"_parameters":[{KAYIT},0,{ACIK_SEPET},{ACIK_SATIR},1,1,"B",100,100.5]})", 400,
          oran + QStringLiteral("100,5 girilemez"));
    satir("fiyat eksi", "YETKILI", "POST", "BakiyeFiyatDegistir",
          R"({"_parameters":[{KAYIT},0,{ACIK_SEPET},{ACIK_SATIR},1,1,"B",-1,0]})", 400,
          fiyat + QStringLiteral("-1,00 girilemez"));
    bayi("tum siparisler eksi stok", "TumSiparislerVer", R"({"_parameters":[{CARI},-1]})", 400,
         QStringLiteral("stokno"));
    // An unknown computer id answers 403 with the card message, and a negative sirano answers 400.
    bayi("kart bilinmeyen bilgisayar", "MobilCariBilgisiGetir", R"({"_parameters":[0,"YOK-1"]})",
         403, QStringLiteral("Bu kullanıcının kartı bulunamadı ya da yetkiniz dışında\\."));
    bayi("kart eksi sirano", "MobilCariBilgisiGetir", R"({"_parameters":[-1,""]})", 400,
         QStringLiteral("sirano"));
    // Requests must carry the computer id of the session's computer; "BASKA-PC" is refused with
    // 403.
    bayi("mail baska bilgisayardan", "MailGonserCariNormal",
         istek(R"("Konu")", R"(,"B","1","a","","metin")", R"("BASKA-PC")"), 403,
         QStringLiteral("İstekler yalnızca giriş yapılan bilgisayarın kimliğiyle"));
    // A blank subject or text counts as empty even when it holds only spaces. The field name
    // appears escaped inside the JSON string, hence the doubled backslash in the pattern.
    bayi("mail bos baslik", "MailGonserCariNormal", istek(R"("  ")", R"(,"B","1","a","","m")"), 400,
         QStringLiteral(R"(Lütfen \\"Konu\\" alanını doldurun\.)"));
    bayi("mail bos metin", "MailGonserCariNormal", istek(R"("Konu")", R"(,"B","1","a",""," ")"),
         400, QStringLiteral(R"(Lütfen \\"Mail\\" alanını doldurun\.)"));
    // The subject allows 200 characters; 201 are refused with the count in the message.
    bayi("mail uzun baslik", "MailGonserCariNormal",
         istek(QByteArray('"' + QByteArray(201, 'x') + '"').constData(), R"(,"B","1","a","","m")"),
         400,
         QStringLiteral(R"(\\"Konu\\" en fazla 200 karakter olabilir; yazdığınız 201 )"
                        R"(karakter\.)"));
    // A password-change request without a password is refused even though the mail form would
    // accept it.
    bayi("sifre istegi sifresiz", "MailGonserCari", istek(R"("Ş")", R"(,"BAYI","","a@b.c","")"),
         400, QStringLiteral(R"(Lütfen \\"Şifre\\" alanını doldurun\.)"));
    // Report number 5 and a period end of 0 or 1e12 are refused, each naming its input.
    satir("rapor numarasi 5", "YETKILI", "POST", "RaporGetir",
          R"({"_parameters":[5,5,0,0,".",46000,46000]})", 400, QStringLiteral("raporno"));
    satir("rapor tarihi 0", "YETKILI", "POST", "RaporGetir",
          R"({"_parameters":[6,6,0,0,".",0,46000]})", 400, QStringLiteral("tarih1"));
    satir("rapor tarihi dev", "TEMSILCI", "POST", "RaporAlinanSiparisler",
          R"({"_parameters":[{KAYIT},46000,1e12]})", 400, QStringLiteral("tarih2"));
    // An unknown invoice, payment or receipt gets a 403 that also covers one outside the user's
    // rights.
    bayi("bilinmeyen fatura", "FaturaAltGetir", "99999999", 403,
         QStringLiteral("Bu fatura bulunamadı ya da yetkiniz dışında\\."));
    bayi("bilinmeyen tahsilat", "Tahsilat", "99999999", 403,
         QStringLiteral("Bu tahsilat bulunamadı ya da yetkiniz dışında\\."));
    bayi("bilinmeyen makbuz", "SAnalPosPdfVer", "99999999", 403,
         QStringLiteral("Bu kartlı ödeme makbuzu bulunamadı ya da yetkiniz dışında\\."));
    // The refusal must name n as a whole word for both 0 and 8.
    satir("durum 0", "TEMSILCI", "POST", "CariSepetVer", R"({"_parameters":[{KAYIT},0]})", 400,
          QStringLiteral(R"(\bn\b)"));
    satir("durum 8", "TEMSILCI", "POST", "CariSepetVer", R"({"_parameters":[{KAYIT},8]})", 400,
          QStringLiteral(R"(\bn\b)"));
}

// One row of the rights table for a user who may not see the foreign customer.
void yasak(const char *kullanici, const char *ad, const QByteArray &metot,
           const QByteArray &govde) {
    // Row names join user and case, such as "BAYI: sepet", so that the rows of each user stay
    // distinct. The pattern accepts any of the three wordings the server uses for a customer out
    // of reach.
    satir(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(kullanici), QLatin1String(ad))),
          kullanici, "POST", metot, govde, 403,
          QStringLiteral("(cari hesap için yetkiniz bulunmuyor|bulunamadı ya da yetkiniz "
                         "dışında|numaralı cariye ait değil)\\."));
}

} // namespace

// The six demo users that the rows log in as.
QStringList CagriTablosu::kullanicilar() {
    return {QStringLiteral("BAYI"),     QStringLiteral("DEPO"),    QStringLiteral("KAMPANYASIZ"),
            QStringLiteral("TEMSILCI"), QStringLiteral("YETKILI"), QStringLiteral("PASIF")};
}

// Adds the columns, then the rows group by group; QTest runs the rows in the order they were
// added.
void CagriTablosu::cagrilar() {
    sutunlar();
    girisVeOturum();
    cagriBicimleri();
    vitrin();
    hesap();
    bakiyeler();
    istekler();
    raporlar();
    bozukGirdiler();
}

// BAYI and TEMSILCI each get a row for every method that takes the foreign customer's record,
// customer, order, invoice, payment or basket line. Calls mixing their own ids with foreign ones
// are refused as well.
void CagriTablosu::yetkiler() {
    sutunlar();
    // A dealer sees its own customer; a sales representative its assigned customers.
    for (const char *k : {"BAYI", "TEMSILCI"}) {
        yasak(k, "sepet", "SepetVer2", "{YABANCI}");
        yasak(k, "vade uyarisi", "CariVadeGunGecmismiBul", "{YABANCI}");
        yasak(k, "onceki siparisler", "OncekiSiparisler", "{YABANCI}");
        yasak(k, "siparis ayrintisi", "SiparisAyrintisi2",
              R"({"_parameters":[{YABANCI},{YABANCI_SIPARIS}]})");
        // Own customer with a foreign order, and foreign customer with an own order, are both
        // refused, so each id is checked on its own.
        yasak(k, "kendi carisiyle yabanci siparis", "SiparisAyrintisi2",
              R"({"_parameters":[{CARI},{YABANCI_SIPARIS}]})");
        yasak(k, "yabanci cariyle kendi siparisi", "SiparisAyrintisi2",
              R"({"_parameters":[{YABANCI},{SIPARIS}]})");
        yasak(k, "siparis dip", "SiparisAytintisiDip", R"({"_parameters":[0,{YABANCI_SIPARIS}]})");
        // Rows with a foreign basket line or record refuse changes as well as reads.
        yasak(k, "secim", "SepetSecimGuncelle", R"({"_parameters":[{YABANCI_SATIR},0]})");
        yasak(k, "ekle", "SepetEkle2",
              R"({"_parameters":[{KAYIT},{YABANCI},{STOK},"B","A",1,20,100,0,0,0,0,0,0]})");
        yasak(k, "guncelle yabanci satir", "SepetGuncelle2",
              R"({"_parameters":[{KAYIT},{CARI},0,"B","A",1,20,100,0,0,{YABANCI_SATIR},0,0,0]})");
        yasak(
            k, "guncelle yabanci cari", "SepetGuncelle2",
            R"({"_parameters":[{KAYIT},{YABANCI},0,"B","A",1,20,100,0,0,{YABANCI_SATIR},0,0,0]})");
        yasak(k, "satir sil", "SepetSatirSil", R"({"_parameters":[{KAYIT},{YABANCI_SATIR},"x"]})");
        yasak(k, "hepsini sil", "SepetHepsiniSil", "{KAYIT_YABANCI}");
        yasak(k, "stok ara", "StokAraGetir", R"({"_parameters":["fren",{KAYIT_YABANCI}]})");
        yasak(k, "stok oneri", "StokOneriGetir", R"({"_parameters":["fren",{KAYIT_YABANCI}]})");
        yasak(k, "stok kodlari", "StokKodlariBul",
              R"({"_parameters":["[\"YOK-1\"]",{KAYIT_YABANCI}]})");
        yasak(k, "muadil", "MuadilVer", R"({"_parameters":[{STOK},{KAYIT_YABANCI}]})");
        yasak(k, "toplu ekle", "SepetTopluEkle",
              R"({"_parameters":[{KAYIT},{YABANCI},"[{\"stokno\":{STOK},\"miktar\":1}]"]})");
        yasak(k, "balon", "BalonGetir", "{KAYIT_YABANCI}");
        yasak(k, "yeni stoklar", "YenilerVer2", "{YABANCI}");
        yasak(k, "kampanyali stoklar", "KampanyaliVer2", R"({"_parameters":[{YABANCI},0]})");
        yasak(k, "ekstre", "CariEkstreVer", "{YABANCI}");
        yasak(k, "cari durum", "CariDurumVer", "{YABANCI}");
        yasak(k, "kredi riski", "CariRiskVer", "{YABANCI}");
        yasak(k, "fatura", "FaturaGetir", R"({"_parameters":[{YABANCI},{YABANCI_FATURA}]})");
        yasak(k, "kendi carisiyle yabanci fatura", "FaturaGetir",
              R"({"_parameters":[{CARI},{YABANCI_FATURA}]})");
        yasak(k, "yabanci cariyle kendi faturasi", "FaturaGetir",
              R"({"_parameters":[{YABANCI},{FATURA}]})");
        yasak(k, "fatura dip", "FaturaAltGetir", "{YABANCI_FATURA}");
        yasak(k, "tahsilat", "Tahsilat", "{YABANCI_TAHSILAT}");
        yasak(k, "sanal pos sirasi", "SanalposSiranoVer", "{YABANCI_TAHSILAT}");
        yasak(k, "makbuz", "SAnalPosPdfVer", "{YABANCI_POS}");
        yasak(k, "bakiyeler", "BakiyelerVer2", "{YABANCI}");
        yasak(k, "tum siparisler", "TumSiparislerVer", R"({"_parameters":[{YABANCI},0]})");
        yasak(k, "stok hareketleri", "StokHareketVer", R"({"_parameters":[{YABANCI},{STOK}]})");
        yasak(k, "cari ozeti", "RaporGetir",
              R"({"_parameters":[6,6,0,{YABANCI},".",46000,46000]})");
        yasak(k, "alis satis tablosu", "RaporGetir",
              R"({"_parameters":[7,7,0,{YABANCI},".",46000,46000]})");
        // Both balance methods are tried with the foreign record and with the user's own record on
        // a foreign line, so neither id alone opens the line.
        for (const char *metot : {"BakiyeDuzenle", "BakiyeDegistir"}) {
            yasak(k, metot, metot,
                  R"({"_parameters":[{KAYIT_YABANCI},0,{YABANCI_ACIK_SEPET},)"
                  R"({YABANCI_ACIK_SATIR},1,1,"B"]})");
            yasak(
                k, qPrintable(QStringLiteral("%1 kendi kaydiyla").arg(QLatin1String(metot))), metot,
                R"({"_parameters":[{KAYIT},0,{YABANCI_ACIK_SEPET},{YABANCI_ACIK_SATIR},1,1,"B"]})");
        }
        yasak(k, "siparis kaydet", "SiparisKaydet",
              R"({"_parameters":[{KAYIT},{YABANCI},1,1,"",0,1]})");
        // The GET form is checked too, with the exact message and the foreign customer's number
        // filled in.
        satir(qPrintable(QStringLiteral("%1: GET sepet").arg(QLatin1String(k))), k, "GET",
              yol + "SepetVer2/{YABANCI}/", "", 403,
              QStringLiteral("{YABANCI} numaralı cari hesap için yetkiniz bulunmuyor\\."));
    }
    // A dealer may not read another user's card, even when given that user's own computer id.
    yasak("BAYI", "baska kullanicinin karti", "MobilCariBilgisiGetir",
          R"({"_parameters":[0,)" + kimlik("DEPO") + "]}");
    // The representative with every customer sees the foreign one.
    satir("YETKILI: sepet", "YETKILI", "POST", "SepetVer2", "{YABANCI}", 200,
          QStringLiteral(R"("CARINO":\[{YABANCI}[,\]])"));
    // YETKILI, who sees every customer, gets the foreign customer's basket, order and searches,
    // which shows that the refused rows above fail on rights and not on their samples.
    satir("YETKILI: siparis ayrintisi", "YETKILI", "POST", "SiparisAyrintisi2",
          R"({"_parameters":[{YABANCI},{YABANCI_SIPARIS}]})", 200,
          QStringLiteral(R"("SIPARISNO":\[{YABANCI_SIPARIS}[,\]])"));
    satir("YETKILI: stok ara", "YETKILI", "POST", "StokAraGetir",
          R"({"_parameters":["fren",{KAYIT_YABANCI}]})", 200,
          QStringLiteral(R"("STOK_STOKNO":\[\d)"));
    satir("YETKILI: stok oneri", "YETKILI", "POST", "StokOneriGetir",
          R"({"_parameters":["fren",{KAYIT_YABANCI}]})", 200,
          QStringLiteral(R"("STOK_STOKNO":\[\d)"));
}

void CagriTablosu::calistir(WireEnd &uc, const TestOrnekleri &ornekler, const QSqlDatabase &db) {
    QFETCH(QString, kullanici);
    QFETCH(QByteArray, verb);
    QFETCH(QByteArray, hedef);
    QFETCH(QByteArray, govde);
    QFETCH(int, durum);
    QFETCH(QString, beklenen);
    QFETCH(bool, degistirir);

    WireClient istemci(uc);
    // "?" sends a made-up session id the server never issued, and an empty name sends none. Any
    // other name logs in, and QVERIFY2 ends the row if that login fails.
    if (kullanici == QLatin1String("?"))
        istemci.session = QStringLiteral("123456.7890.345");
    else if (!kullanici.isEmpty())
        QVERIFY2(istemci.login(kullanici), qPrintable(kullanici));

    // The summary is taken before the call so that a row not meant to change data can be compared
    // afterwards.
    const QByteArray once = durumOzeti(db);
    // Targets without a leading '/' are method names and get the quoted method path. Placeholders
    // are filled afterwards, from the samples and the client's record.
    const QByteArray hedefYolu = hedef.startsWith('/') ? hedef : metotYolu(hedef);
    const WireAnswer cevap = istemci.send(verb, ornekler.doldur(hedefYolu, istemci.record),
                                          ornekler.doldur(govde, istemci.record));
    // Only the first 2000 bytes go into failure messages, so a stream answer does not flood the
    // log.
    const QString govdeMetni = QString::fromUtf8(cevap.body.left(2000));
    QVERIFY2(cevap.status == durum,
             qPrintable(QStringLiteral("status %1: %2").arg(cevap.status).arg(govdeMetni)));
    // The expected pattern is filled the same way as the body before it is compiled, and
    // DotMatchesEverythingOption lets .* cross newlines in the answer.
    const QRegularExpression ifade(
        QString::fromUtf8(ornekler.doldur(beklenen.toUtf8(), istemci.record)),
        QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(ifade.match(QString::fromUtf8(cevap.body)).hasMatch(), qPrintable(govdeMetni));
    // Besides matching the row's own text, every refusal must be a single "error" or
    // "SessionExpired" key with a non-empty string.
    if (durum != 200)
        QVERIFY2(QRegularExpression(hataBicimi).match(QString::fromUtf8(cevap.body)).hasMatch(),
                 qPrintable(govdeMetni));
    // A session id goes with the answers of a live session only.
    QVERIFY2(cevap.pragma.isEmpty() || cevap.pragma.startsWith("dssession="),
             cevap.pragma.constData());
    // Rows that may write skip this check; every other row must leave all nine summary values as
    // they were.
    if (!degistirir)
        QCOMPARE(durumOzeti(db), once);
}

// One query returns nine values from the tables a call could change, namely row counts and sums
// over their numbers, joined with spaces into one byte string for comparison. The weights keep
// some moves visible: taking 1 from MIKTAR and adding 1 to SEC changes the sum by 6 instead of 0.
QByteArray CagriTablosu::durumOzeti(const QSqlDatabase &db) {
    QSqlQuery q(db);
    q.exec(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM SEPET), "
        "(SELECT COALESCE(SUM(MIKTAR + 7 * SEC + BIRIMFIYAT + INDIRIMORANI1 + INDIRIMORANI2 "
        "+ INDIRIMORANI3 + INDIRIMORANI4), 0) FROM SEPET), "
        "(SELECT COUNT(*) FROM SIPARIS), (SELECT COUNT(*) FROM SIPARIS_SATIR), "
        "(SELECT COUNT(*) FROM BILGISAYAR), (SELECT COUNT(*) FROM KULLANICI), "
        "(SELECT COALESCE(SUM(IPTALEDILEN + 3 * TESLIMEDILEN + BIRIMFIYAT + INDIRIMORANI1 "
        "+ INDIRIMORANI2 + INDIRIMORANI3 + INDIRIMORANI4 + TUTAR + NETTUTAR), 0) FROM "
        "SIPARIS_SATIR), "
        "(SELECT COALESCE(SUM(TUTAR + NETTUTAR + VERGI), 0) FROM SIPARIS), "
        "(SELECT COUNT(*) FROM MAIL_ISTEK)"));
    QByteArray ozet;
    if (q.next()) {
        // Nine matches the nine sub-selects above, so a new sub-select needs this count raised.
        for (int i = 0; i < 9; ++i)
            ozet += q.value(i).toByteArray() + ' ';
    }
    return ozet;
}
