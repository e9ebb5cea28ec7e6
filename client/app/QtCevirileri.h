#pragma once

class QCoreApplication;

// Qt's own texts (the save dialog's, the transport's errors) in the user's language, from the
// catalogues installed with Qt (Debian: qt6-translations-l10n). False when there is none for
// that language; Qt then speaks English.
bool QtCevirileriniYukle(QCoreApplication &uygulama);
