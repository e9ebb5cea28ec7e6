/*
 * Supplies the fixed vocabulary used to generate the demo data: auto parts with their category,
 * shape and unit, brands with a short code and colour, vehicle model names, engine labels,
 * bracketed tags, firm names, given names, surnames, and provinces with their districts. Each
 * accessor builds its list once, in a function-local static, on the first call and returns a const
 * reference to it. Every later call returns that same object without rebuilding it. The functions
 * share no state and can be called in any order.
 */
#include "DemoSozluk.h"

using Sekil = DemoResim::Sekil;

const QList<DemoSozluk::ParcaTuru> &DemoSozluk::parcalar() {
    // The category strings are static and shared by many entries below. They contain Turkish
    // letters such as İ, Ş and Ğ, so the compiler must read this source as UTF-8 for
    // QStringLiteral to produce the right text.
    static const QString fren = QStringLiteral("FREN SİSTEMİ");
    static const QString susp = QStringLiteral("SÜSPANSİYON");
    static const QString motor = QStringLiteral("MOTOR");
    static const QString filtre = QStringLiteral("FİLTRE");
    static const QString sogutma = QStringLiteral("SOĞUTMA");
    static const QString debriyaj = QStringLiteral("DEBRİYAJ");
    static const QString elektrik = QStringLiteral("ELEKTRİK");
    static const QString isik = QStringLiteral("AYDINLATMA");
    static const QString egzoz = QStringLiteral("EGZOZ");
    static const QString direksiyon = QStringLiteral("DİREKSİYON");
    static const QString kaporta = QStringLiteral("KAPORTA");
    static const QString yag = QStringLiteral("YAĞ VE KİMYASAL");
    // These two units are read only while the static list is first built. The takim unit goes to
    // four entries: both brake pad sets, the timing belt kit and the clutch kit. Every other entry
    // gets adet.
    const QString adet = QStringLiteral("ADET");
    const QString takim = QStringLiteral("TAKIM");
    // Each brace entry gives, in the order of ParcaTuru's members, a Turkish name, an English
    // name, a category, two numbers, a shape, a flag and a unit. Adding a member or reordering
    // them means every entry must be rewritten. In every entry the first number is smaller than
    // the second, for example 450 and 1800 for the front brake pads. The flag is true only for the
    // last seven entries, from the first engine oil to the battery. Because of that tail, the
    // elektrik and isik categories appear in two separate runs, so code must not assume that all
    // entries of one category are adjacent.
    static const QList<ParcaTuru> liste{
        {QStringLiteral("FREN BALATASI ÖN"), QStringLiteral("FRONT BRAKE PAD SET"), fren, 450, 1800,
         Sekil::Balata, false, takim},
        {QStringLiteral("FREN BALATASI ARKA"), QStringLiteral("REAR BRAKE PAD SET"), fren, 380,
         1500, Sekil::Balata, false, takim},
        {QStringLiteral("FREN DİSKİ ÖN"), QStringLiteral("FRONT BRAKE DISC"), fren, 700, 2800,
         Sekil::Disk, false, adet},
        {QStringLiteral("FREN DİSKİ ARKA"), QStringLiteral("REAR BRAKE DISC"), fren, 600, 2400,
         Sekil::Disk, false, adet},
        {QStringLiteral("FREN KALİPERİ ÖN SOL"), QStringLiteral("BRAKE CALIPER FRONT LEFT"), fren,
         1500, 5200, Sekil::Kutu, false, adet},
        {QStringLiteral("FREN HORTUMU ÖN"), QStringLiteral("BRAKE HOSE FRONT"), fren, 120, 450,
         Sekil::Kayis, false, adet},
        {QStringLiteral("EL FRENİ TELİ"), QStringLiteral("HANDBRAKE CABLE"), fren, 250, 900,
         Sekil::Kayis, false, adet},
        {QStringLiteral("ABS SENSÖRÜ ÖN SAĞ"), QStringLiteral("ABS SENSOR FRONT RIGHT"), fren, 400,
         1600, Sekil::Kutu, false, adet},
        {QStringLiteral("AMORTİSÖR ÖN SAĞ"), QStringLiteral("SHOCK ABSORBER FRONT RIGHT"), susp,
         1100, 4200, Sekil::Silindir, false, adet},
        {QStringLiteral("AMORTİSÖR ÖN SOL"), QStringLiteral("SHOCK ABSORBER FRONT LEFT"), susp,
         1100, 4200, Sekil::Silindir, false, adet},
        {QStringLiteral("AMORTİSÖR ARKA"), QStringLiteral("SHOCK ABSORBER REAR"), susp, 800, 3200,
         Sekil::Silindir, false, adet},
        {QStringLiteral("HELEZON YAY ÖN"), QStringLiteral("COIL SPRING FRONT"), susp, 600, 1900,
         Sekil::Yay, false, adet},
        {QStringLiteral("SALINCAK ÖN SOL"), QStringLiteral("CONTROL ARM FRONT LEFT"), susp, 700,
         2600, Sekil::Kutu, false, adet},
        {QStringLiteral("ROTİL"), QStringLiteral("BALL JOINT"), susp, 200, 750, Sekil::Kutu, false,
         adet},
        {QStringLiteral("ROT BAŞI SAĞ"), QStringLiteral("TIE ROD END RIGHT"), susp, 220, 800,
         Sekil::Kutu, false, adet},
        {QStringLiteral("Z ROT ÖN"), QStringLiteral("STABILISER LINK FRONT"), susp, 180, 650,
         Sekil::Kutu, false, adet},
        {QStringLiteral("AMORTİSÖR TAKOZU"), QStringLiteral("STRUT MOUNT"), susp, 250, 900,
         Sekil::Disk, false, adet},
        {QStringLiteral("TRİGER SETİ"), QStringLiteral("TIMING BELT KIT"), motor, 1400, 5500,
         Sekil::Kayis, false, takim},
        {QStringLiteral("TRİGER KAYIŞI"), QStringLiteral("TIMING BELT"), motor, 400, 1400,
         Sekil::Kayis, false, adet},
        {QStringLiteral("V KAYIŞI"), QStringLiteral("V-RIBBED BELT"), motor, 150, 600, Sekil::Kayis,
         false, adet},
        {QStringLiteral("MOTOR KULAĞI SAĞ"), QStringLiteral("ENGINE MOUNT RIGHT"), motor, 500, 2100,
         Sekil::Kutu, false, adet},
        {QStringLiteral("SUBAP KAPAK CONTASI"), QStringLiteral("ROCKER COVER GASKET"), motor, 150,
         650, Sekil::Kayis, false, adet},
        {QStringLiteral("SİLİNDİR KAPAK CONTASI"), QStringLiteral("CYLINDER HEAD GASKET"), motor,
         450, 1800, Sekil::Kutu, false, adet},
        {QStringLiteral("YAĞ POMPASI"), QStringLiteral("OIL PUMP"), motor, 1500, 5500, Sekil::Kutu,
         false, adet},
        {QStringLiteral("ENJEKTÖR"), QStringLiteral("INJECTOR"), motor, 2500, 9000, Sekil::Silindir,
         false, adet},
        {QStringLiteral("YAĞ FİLTRESİ"), QStringLiteral("OIL FILTER"), filtre, 90, 350,
         Sekil::Silindir, false, adet},
        {QStringLiteral("HAVA FİLTRESİ"), QStringLiteral("AIR FILTER"), filtre, 120, 480,
         Sekil::Kutu, false, adet},
        {QStringLiteral("POLEN FİLTRESİ"), QStringLiteral("CABIN FILTER"), filtre, 90, 380,
         Sekil::Kutu, false, adet},
        {QStringLiteral("POLEN FİLTRESİ KARBONLU"), QStringLiteral("CABIN FILTER ACTIVATED CARBON"),
         filtre, 140, 520, Sekil::Kutu, false, adet},
        {QStringLiteral("YAKIT FİLTRESİ"), QStringLiteral("FUEL FILTER"), filtre, 150, 700,
         Sekil::Silindir, false, adet},
        {QStringLiteral("RADYATÖR"), QStringLiteral("RADIATOR"), sogutma, 1800, 6500, Sekil::Kutu,
         false, adet},
        {QStringLiteral("DEVİRDAİM POMPASI"), QStringLiteral("WATER PUMP"), sogutma, 600, 2400,
         Sekil::Disk, false, adet},
        {QStringLiteral("TERMOSTAT"), QStringLiteral("THERMOSTAT"), sogutma, 250, 950,
         Sekil::Silindir, false, adet},
        {QStringLiteral("RADYATÖR HORTUMU ÜST"), QStringLiteral("RADIATOR HOSE UPPER"), sogutma,
         150, 600, Sekil::Kayis, false, adet},
        {QStringLiteral("FAN MOTORU"), QStringLiteral("RADIATOR FAN"), sogutma, 1200, 4200,
         Sekil::Disk, false, adet},
        {QStringLiteral("GENLEŞME KABI"), QStringLiteral("EXPANSION TANK"), sogutma, 300, 1100,
         Sekil::Bidon, false, adet},
        {QStringLiteral("DEBRİYAJ SETİ"), QStringLiteral("CLUTCH KIT"), debriyaj, 2500, 9500,
         Sekil::Disk, false, takim},
        {QStringLiteral("DEBRİYAJ BASKI"), QStringLiteral("CLUTCH PRESSURE PLATE"), debriyaj, 1500,
         5200, Sekil::Disk, false, adet},
        {QStringLiteral("DEBRİYAJ RULMANI"), QStringLiteral("CLUTCH RELEASE BEARING"), debriyaj,
         350, 1400, Sekil::Disk, false, adet},
        {QStringLiteral("VOLANT"), QStringLiteral("FLYWHEEL"), debriyaj, 4500, 16000, Sekil::Disk,
         false, adet},
        {QStringLiteral("ATEŞLEME BOBİNİ"), QStringLiteral("IGNITION COIL"), elektrik, 500, 2200,
         Sekil::Kutu, false, adet},
        {QStringLiteral("MARŞ MOTORU"), QStringLiteral("STARTER MOTOR"), elektrik, 2500, 8500,
         Sekil::Silindir, false, adet},
        {QStringLiteral("ŞARJ DİNAMOSU"), QStringLiteral("ALTERNATOR"), elektrik, 3000, 11000,
         Sekil::Disk, false, adet},
        {QStringLiteral("OKSİJEN SENSÖRÜ"), QStringLiteral("LAMBDA SENSOR"), elektrik, 900, 3800,
         Sekil::Silindir, false, adet},
        {QStringLiteral("FAR SAĞ"), QStringLiteral("HEADLAMP RIGHT"), isik, 2200, 9000,
         Sekil::Ampul, false, adet},
        {QStringLiteral("FAR SOL"), QStringLiteral("HEADLAMP LEFT"), isik, 2200, 9000, Sekil::Ampul,
         false, adet},
        {QStringLiteral("STOP LAMBASI SOL"), QStringLiteral("TAIL LAMP LEFT"), isik, 800, 3500,
         Sekil::Ampul, false, adet},
        {QStringLiteral("SİS FARI SAĞ"), QStringLiteral("FOG LAMP RIGHT"), isik, 450, 1700,
         Sekil::Ampul, false, adet},
        {QStringLiteral("EGZOZ SUSTURUCU ARKA"), QStringLiteral("REAR SILENCER"), egzoz, 900, 3400,
         Sekil::Silindir, false, adet},
        {QStringLiteral("KATALİTİK KONVERTÖR"), QStringLiteral("CATALYTIC CONVERTER"), egzoz, 4500,
         16000, Sekil::Silindir, false, adet},
        {QStringLiteral("EGZOZ MANİFOLD CONTASI"), QStringLiteral("EXHAUST MANIFOLD GASKET"), egzoz,
         80, 350, Sekil::Kayis, false, adet},
        {QStringLiteral("DİREKSİYON KUTUSU"), QStringLiteral("STEERING RACK"), direksiyon, 6000,
         21000, Sekil::Silindir, false, adet},
        {QStringLiteral("HİDROLİK DİREKSİYON POMPASI"), QStringLiteral("POWER STEERING PUMP"),
         direksiyon, 2800, 9500, Sekil::Disk, false, adet},
        {QStringLiteral("DİREKSİYON KÖRÜĞÜ"), QStringLiteral("STEERING BOOT"), direksiyon, 120, 450,
         Sekil::Silindir, false, adet},
        {QStringLiteral("ÖN TAMPON"), QStringLiteral("FRONT BUMPER"), kaporta, 1800, 6500,
         Sekil::Kutu, false, adet},
        {QStringLiteral("DİKİZ AYNASI SAĞ"), QStringLiteral("DOOR MIRROR RIGHT"), kaporta, 700,
         3200, Sekil::Kutu, false, adet},
        {QStringLiteral("ÇAMURLUK ÖN SOL"), QStringLiteral("FRONT WING LEFT"), kaporta, 1100, 4200,
         Sekil::Kutu, false, adet},
        {QStringLiteral("MOTOR YAĞI 5W-30 %100 SENTETİK 4L"),
         QStringLiteral("ENGINE OIL 5W-30 FULLY SYNTHETIC 4L"), yag, 900, 1900, Sekil::Bidon, true,
         adet},
        {QStringLiteral("MOTOR YAĞI 10W-40 YARI SENTETİK 4L"),
         QStringLiteral("ENGINE OIL 10W-40 4L"), yag, 650, 1300, Sekil::Bidon, true, adet},
        {QStringLiteral("ANTİFRİZ ORGANİK 3L"), QStringLiteral("ANTIFREEZE 3L"), yag, 250, 600,
         Sekil::Bidon, true, adet},
        {QStringLiteral("FREN HİDROLİĞİ DOT4 500ML"), QStringLiteral("BRAKE FLUID DOT4"), yag, 90,
         260, Sekil::Bidon, true, adet},
        {QStringLiteral("AMPUL H7 12V 55W"), QStringLiteral("BULB H7"), isik, 40, 220, Sekil::Ampul,
         true, adet},
        {QStringLiteral("BUJİ İRİDYUM"), QStringLiteral("SPARK PLUG IRIDIUM"), elektrik, 150, 520,
         Sekil::Silindir, true, adet},
        {QStringLiteral("AKÜ 12V 60 AH"), QStringLiteral("BATTERY 60AH"), elektrik, 2600, 5200,
         Sekil::Kutu, true, adet},
    };
    // The list has static storage duration, so the returned reference stays valid after the
    // function returns. Callers index into this fixed order, so inserting an entry in the middle
    // changes which part every later index yields.
    return liste;
}

const QList<DemoSozluk::Marka> &DemoSozluk::markalar() {
    // Ten brands, each with an upper-case name, a three-letter code, an RGB colour and a double
    // between 0.80 and 1.35, with exactly one entry at 1.00. All ten codes are distinct from each
    // other.
    static const QList<Marka> liste{
        {QStringLiteral("KORVEX"), QStringLiteral("KRV"), QColor(200, 60, 40), 1.25},
        {QStringLiteral("TEKNAR"), QStringLiteral("TKN"), QColor(40, 110, 190), 1.10},
        {QStringLiteral("FRENSA"), QStringLiteral("FRS"), QColor(220, 150, 30), 0.95},
        {QStringLiteral("MARPAR"), QStringLiteral("MRP"), QColor(60, 150, 80), 0.85},
        {QStringLiteral("ANKAPAR"), QStringLiteral("ANK"), QColor(120, 60, 160), 0.90},
        {QStringLiteral("YILMAKS"), QStringLiteral("YLM"), QColor(30, 30, 30), 1.00},
        {QStringLiteral("EGETEK"), QStringLiteral("EGT"), QColor(20, 150, 160), 0.80},
        {QStringLiteral("SERVAL"), QStringLiteral("SRV"), QColor(170, 40, 90), 1.15},
        {QStringLiteral("NORDEKS"), QStringLiteral("NRD"), QColor(90, 90, 150), 1.35},
        {QStringLiteral("KARTALPAR"), QStringLiteral("KTP"), QColor(150, 100, 50), 0.90},
    };
    // The reference to the static list is shared by every caller and must not be modified, which
    // the const return type enforces.
    return liste;
}

const QStringList &DemoSozluk::araclar() {
    // Twenty-two model names, each made of two words. The first word repeats: three entries each
    // for the first two, and two each for the remaining eight. A random pick by index therefore
    // lands on those two words more often.
    static const QStringList liste{
        QStringLiteral("TORAN KEMER"), QStringLiteral("TORAN ASSO"),
        QStringLiteral("TORAN LİMAN"), QStringLiteral("ELVİN DERA"),
        QStringLiteral("ELVİN SOFİ"),  QStringLiteral("ELVİN TAURA"),
        QStringLiteral("OSTRA ZEFİR"), QStringLiteral("OSTRA MERAL"),
        QStringLiteral("MİRAN ASPEN"), QStringLiteral("MİRAN TUNA"),
        QStringLiteral("DORUK KAYRA"), QStringLiteral("DORUK ELMA"),
        QStringLiteral("SELVA RİVA"),  QStringLiteral("SELVA LODOS"),
        QStringLiteral("NOVAR İLKA"),  QStringLiteral("NOVAR PERA"),
        QStringLiteral("ARDEN SOLEN"), QStringLiteral("ARDEN MOYA"),
        QStringLiteral("KARMEN BELA"), QStringLiteral("KARMEN FORA"),
        QStringLiteral("ÇINAR ÖZGE"),  QStringLiteral("ÇINAR POYRAZ"),
    };
    return liste;
}

// Built on first use like the other accessors. The returned list keeps its declaration order.
const QStringList &DemoSozluk::motorlar() {
    // Six engine labels. Their order here is the order callers see when they index into the list.
    static const QStringList liste{
        QStringLiteral("1.2 BENZİNLİ"), QStringLiteral("1.3 DİZEL"), QStringLiteral("1.4 LPG"),
        QStringLiteral("1.5 DİZEL"),    QStringLiteral("1.6 16V"),   QStringLiteral("2.0 TURBO"),
    };
    return liste;
}

// Same one-time static construction as the other accessors, returning a const reference.
const QStringList &DemoSozluk::ekler() {
    // Five tags. The parentheses are part of each string, so whatever joins a tag to other text
    // gets the brackets without adding them itself.
    static const QStringList liste{
        QStringLiteral("(ABS'Lİ)"),         QStringLiteral("(KLİMALI)"),
        QStringLiteral("(SENSÖRLÜ)"),       QStringLiteral("(SETLİ)"),
        QStringLiteral("(OTOMATİK VİTES)"),
    };
    return liste;
}

// Returns the same twenty-entry list on every call. Nothing here changes it after the first
// construction.
const QStringList &DemoSozluk::firmalar() {
    // Twenty firm names, all in upper case with Turkish letters kept as they are. Duplicates are
    // absent, so picking two different indices always gives two different names.
    static const QStringList liste{
        QStringLiteral("ÖZKAN OTO YEDEK PARÇA"),
        QStringLiteral("YILDIRIM OTOMOTİV"),
        QStringLiteral("ÇAKIR OTO SANAYİ"),
        QStringLiteral("ŞAHİN MOTORLU ARAÇLAR"),
        QStringLiteral("GÜNEŞ OTO ELEKTRİK"),
        QStringLiteral("DEMİRTAŞ YEDEK PARÇA"),
        QStringLiteral("AKSOY OTOMOTİV"),
        QStringLiteral("KILIÇ OTO"),
        QStringLiteral("ERDOĞAN FREN SİSTEMLERİ"),
        QStringLiteral("KOÇAK OTO SERVİS"),
        QStringLiteral("ARSLAN OTO PARÇA"),
        QStringLiteral("POLAT OTOMOTİV"),
        QStringLiteral("TÜRKMEN OTO"),
        QStringLiteral("ÖZTÜRK YEDEK PARÇA"),
        QStringLiteral("BAYRAK OTO SANAYİ"),
        QStringLiteral("KARACA OTOMOTİV"),
        QStringLiteral("ÇELİKKOL OTO"),
        QStringLiteral("UYSAL OTO YEDEK"),
        QStringLiteral("SEZER MOTOR"),
        QStringLiteral("DUMAN OTO PARÇA"),
    };
    return liste;
}

// Twelve given names, in upper case like every other list in this file.
const QStringList &DemoSozluk::kisiler() {
    // Paired with the twelve surnames from soyadlar, these can form 12 × 12 = 144 distinct full
    // names. Any further repeats in generated people come from picking the same pair twice.
    static const QStringList liste{
        QStringLiteral("AHMET"),   QStringLiteral("MEHMET"),  QStringLiteral("AYŞE"),
        QStringLiteral("FATMA"),   QStringLiteral("MUSTAFA"), QStringLiteral("ZEYNEP"),
        QStringLiteral("HÜSEYİN"), QStringLiteral("EMİNE"),   QStringLiteral("İBRAHİM"),
        QStringLiteral("ŞEYMA"),   QStringLiteral("ÖMER"),    QStringLiteral("GÜLŞEN"),
    };
    return liste;
}

// Twelve surnames, kept as a separate list so that any surname can be combined with any given
// name.
const QStringList &DemoSozluk::soyadlar() {
    static const QStringList liste{
        QStringLiteral("YILMAZ"), QStringLiteral("KAYA"),  QStringLiteral("DEMİR"),
        QStringLiteral("ÇELİK"),  QStringLiteral("ŞAHİN"), QStringLiteral("YILDIZ"),
        QStringLiteral("ÖZTÜRK"), QStringLiteral("AYDIN"), QStringLiteral("ÖZDEMİR"),
        QStringLiteral("ARSLAN"), QStringLiteral("DOĞAN"), QStringLiteral("KOÇ"),
    };
    return liste;
}

// Each element pairs a province with the list of its own districts. Choosing a district from the
// same pair as the province keeps the two consistent; picking them from different pairs would not.
const QList<QPair<QString, QStringList>> &DemoSozluk::iller() {
    // Ten provinces. The first three have three districts each and the other seven have two each,
    // giving 23 district names in all. A caller that picks a district with a fixed index of 2
    // would only find one for the first three provinces, so the index has to be bounded by the
    // size of that province's own list.
    static const QList<QPair<QString, QStringList>> liste{
        {QStringLiteral("İSTANBUL"),
         {QStringLiteral("İKİTELLİ"), QStringLiteral("BAYRAMPAŞA"), QStringLiteral("KARTAL")}},
        {QStringLiteral("ANKARA"),
         {QStringLiteral("OSTİM"), QStringLiteral("SİTELER"), QStringLiteral("ETİMESGUT")}},
        {QStringLiteral("İZMİR"),
         {QStringLiteral("BORNOVA"), QStringLiteral("ÇİĞLİ"), QStringLiteral("GAZİEMİR")}},
        {QStringLiteral("BURSA"), {QStringLiteral("NİLÜFER"), QStringLiteral("OSMANGAZİ")}},
        {QStringLiteral("KONYA"), {QStringLiteral("SELÇUKLU"), QStringLiteral("KARATAY")}},
        {QStringLiteral("ADANA"), {QStringLiteral("SEYHAN"), QStringLiteral("ÇUKUROVA")}},
        {QStringLiteral("GAZİANTEP"), {QStringLiteral("ŞEHİTKAMİL"), QStringLiteral("ŞAHİNBEY")}},
        {QStringLiteral("ESKİŞEHİR"), {QStringLiteral("ODUNPAZARI"), QStringLiteral("TEPEBAŞI")}},
        {QStringLiteral("SAMSUN"), {QStringLiteral("İLKADIM"), QStringLiteral("ATAKUM")}},
        {QStringLiteral("TRABZON"), {QStringLiteral("ORTAHİSAR"), QStringLiteral("AKÇAABAT")}},
    };
    // The nested lists are built together with the outer list on the first call, so every later
    // call returns the same nested data without rebuilding it.
    return liste;
}
