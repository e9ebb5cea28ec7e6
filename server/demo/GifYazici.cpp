/*
 * Encodes a list of images as a GIF89a byte stream. yaz writes the header and, for more than one
 * frame, the looping application extension, then appends one block per frame. kare reduces each
 * image to 8-bit indices with its own colour table, lzw compresses those indices, and KodYazici
 * packs the variable-width codes into length-prefixed sub-blocks.
 */
#include "GifYazici.h"

#include <vector>

namespace {

void kisaEkle(QByteArray &hedef, int deger) {
    hedef.append(char(deger & 0xFF));
    hedef.append(char((deger >> 8) & 0xFF));
}

// LZW codes of variable width packed least significant bit first into 255-byte sub-blocks.
class KodYazici {
public:
    // Puts the code above the bits still pending and emits whole bytes; with 5 pending bits and a
    // 9-bit code, 14 bits exist, one byte goes out and 6 remain.
    void yaz(int kod, int genislik) {
        m_tampon |= quint32(kod) << m_bitler;
        m_bitler += genislik;
        while (m_bitler >= 8) {
            m_veri.append(char(m_tampon & 0xFF));
            m_tampon >>= 8;
            m_bitler -= 8;
        }
    }

    // Flushes the last partial byte, writes each chunk of at most 255 bytes after its length byte,
    // and ends with the zero-length terminator block.
    QByteArray bloklar() {
        if (m_bitler > 0)
            m_veri.append(char(m_tampon & 0xFF));
        QByteArray sonuc;
        for (qsizetype i = 0; i < m_veri.size(); i += 255) {
            const QByteArray parca = m_veri.mid(i, 255);
            sonuc.append(char(parca.size()));
            sonuc.append(parca);
        }
        sonuc.append('\0');
        return sonuc;
    }

private:
    QByteArray m_veri;
    quint32 m_tampon = 0;
    int m_bitler = 0;
};

QByteArray lzw(const QImage &indeksli, int enKucukKod) {
    const int temizle = 1 << enKucukKod;
    const int son = temizle + 1;
    // Dictionary indexed by prefix code times 256 plus the next index (4096 codes by 256 symbols),
    // where -1 means no entry.
    std::vector<qint16> tablo(4096 * 256, -1);
    int siradaki = temizle + 2;
    int genislik = enKucukKod + 1;
    KodYazici yazici;
    // The stream opens with a clear code, at the starting width of enKucukKod + 1 bits.
    yazici.yaz(temizle, genislik);

    int onEk = -1;
    for (int y = 0; y < indeksli.height(); ++y) {
        const uchar *satir = indeksli.constScanLine(y);
        for (int x = 0; x < indeksli.width(); ++x) {
            const int k = satir[x];
            if (onEk < 0) {
                onEk = k;
                continue;
            }
            // A hit extends the current string without emitting anything; a miss emits the prefix
            // and registers prefix plus pixel.
            const qint16 bulunan = tablo[size_t(onEk) * 256 + size_t(k)];
            if (bulunan >= 0) {
                onEk = bulunan;
                continue;
            }
            yazici.yaz(onEk, genislik);
            // Below the 4096-code limit the new string gets the next code, and the width grows
            // once that counter passes 2^width; at width 9, going from 512 to 513 makes it 10.
            if (siradaki < 4096) {
                tablo[size_t(onEk) * 256 + size_t(k)] = qint16(siradaki++);
                if (siradaki > (1 << genislik) && genislik < 12)
                    ++genislik;
            } else {
                // A full table is answered with a clear code, and the dictionary, the next code
                // and the width start over.
                yazici.yaz(temizle, genislik);
                std::fill(tablo.begin(), tablo.end(), qint16(-1));
                siradaki = temizle + 2;
                genislik = enKucukKod + 1;
            }
            onEk = k;
        }
    }
    // Flushes the pending string, then writes the end code.
    yazici.yaz(onEk, genislik);
    yazici.yaz(son, genislik);
    return yazici.bloklar();
}

// Bits of the colour table: the table holds 2^(bits) entries, at least 4.
int tabloBitleri(int renkSayisi) {
    // Starts at 2 because the LZW minimum code size cannot be lower; 5 colours give 3 bits, a
    // table of 8.
    int bitler = 2;
    while ((1 << bitler) < renkSayisi)
        ++bitler;
    return bitler;
}

QByteArray kare(const QImage &goruntu, int gecikme, bool animasyon) {
    const QImage indeksli = goruntu.convertToFormat(QImage::Format_RGB32)
                                .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QList<QRgb> renkler = indeksli.colorTable();
    const int bitler = tabloBitleri(int(renkler.size()));

    QByteArray sonuc;
    if (animasyon) {
        sonuc.append("\x21\xF9\x04\x04", 4); // graphic control: keep the frame, no transparency
        kisaEkle(sonuc, gecikme);
        sonuc.append("\x00\x00", 2);
    }
    sonuc.append('\x2C');
    kisaEkle(sonuc, 0);
    kisaEkle(sonuc, 0);
    kisaEkle(sonuc, indeksli.width());
    kisaEkle(sonuc, indeksli.height());
    // Packed field: the top bit flags the local table and the low three bits hold its size as bits
    // minus one.
    sonuc.append(char(0x80 | (bitler - 1))); // a local colour table follows
    for (int i = 0; i < (1 << bitler); ++i) {
        // Pads the table up to its power-of-two size with black entries.
        const QRgb renk = i < renkler.size() ? renkler.at(i) : 0;
        sonuc.append(char(qRed(renk)));
        sonuc.append(char(qGreen(renk)));
        sonuc.append(char(qBlue(renk)));
    }
    // The minimum LZW code size equals the table's bits, so every index fits among the first
    // codes.
    sonuc.append(char(bitler));
    sonuc.append(lzw(indeksli, bitler));
    return sonuc;
}

} // namespace

QByteArray GifYazici::yaz(const QList<QImage> &kareler, int gecikme) {
    Q_ASSERT(!kareler.isEmpty());
    // The logical screen takes the first frame's size.
    const QSize boyut = kareler.first().size();
    QByteArray gif("GIF89a");
    kisaEkle(gif, boyut.width());
    kisaEkle(gif, boyut.height());
    gif.append("\x70\x00\x00", 3); // no global colour table, 8 bits of colour resolution
    const bool animasyon = kareler.size() > 1;
    if (animasyon) {
        gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        kisaEkle(gif, 0); // loop for ever
        gif.append('\0');
    }
    for (const QImage &goruntu : kareler)
        gif.append(kare(goruntu, gecikme, animasyon));
    gif.append('\x3B');
    return gif;
}
