#pragma once

#include <QString>

class SayfaBaglami;

// Follows the link of an announcement or of an opening advertisement: "#KAMPANYA#" brings the
// campaign products page to the front, "#YENİ#" the new products page (each loads itself when
// shown); any other text goes into the search box as it is and is searched as the "Ara" button
// does, which wants three letters. A blank link leads nowhere. The links compare exactly:
// " #KAMPANYA#" is a search. (The main window brings no page forward whose tab the role hides.)
void DuyuruBaglantisiniAc(SayfaBaglami &baglam, const QString &arama);
