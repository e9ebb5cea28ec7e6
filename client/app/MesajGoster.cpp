/*
 * Turns a call with a type, buttons and a preferred default into a Dialog request on the shared
 * message-box path. The caption depends on the type, and the default is always one of the shown
 * buttons or none.
 */
#include "MesajGoster.h"

#include "MessageBoxes.h"

namespace {

QString captionOf(MsgDlgType tip) {
    switch (tip) {
    case MsgDlgType::Warning:
        return QString::fromUtf8("Uyarı");
    case MsgDlgType::Error:
        return QStringLiteral("Hata");
    case MsgDlgType::Information:
        return QStringLiteral("Bilgi");
    case MsgDlgType::Confirmation:
        return QStringLiteral("Soru");
    case MsgDlgType::Custom:
        break;
    }
    return MessageBoxes::applicationTitle();
}

// The requested default when it is shown, else the box's own choice: OK, Yes or Retry.
std::optional<MsgDlgBtn> defaultOf(MsgDlgButtons dugmeler, MsgDlgBtn varsayilan) {
    // The first shown button in this order wins. Buttons {Yes, No} with default OK give Yes; with
    // none of the four shown, there is no default.
    for (MsgDlgBtn button : {varsayilan, MsgDlgBtn::OK, MsgDlgBtn::Yes, MsgDlgBtn::Retry}) {
        if (dugmeler.contains(button))
            return button;
    }
    return std::nullopt;
}

} // namespace

int MesajGoster(const QString &mesaj, MsgDlgType tip, MsgDlgButtons dugmeler, int yardimBaglami,
                MsgDlgBtn varsayilan) {
    Q_UNUSED(yardimBaglami)
    return MessageBoxes::ask({MessageBoxRequest::Kind::Dialog, tip, captionOf(tip), mesaj, dugmeler,
                              defaultOf(dugmeler, varsayilan)});
}
