#include "QtMessageBoxes.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon iconOf(MsgDlgType type) {
    switch (type) {
    case MsgDlgType::Warning:
        return QMessageBox::Warning;
    case MsgDlgType::Error:
        return QMessageBox::Critical;
    case MsgDlgType::Information:
        return QMessageBox::Information;
    case MsgDlgType::Confirmation:
        return QMessageBox::Question;
    case MsgDlgType::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

// Escape presses Cancel, else No, else OK.
std::optional<MsgDlgBtn> escapeButtonOf(MsgDlgButtons buttons) {
    for (MsgDlgBtn button : {MsgDlgBtn::Cancel, MsgDlgBtn::No, MsgDlgBtn::OK}) {
        if (buttons.contains(button))
            return button;
    }
    return std::nullopt;
}

} // namespace

QString QtMessageBoxes::buttonText(MsgDlgBtn button) {
    switch (button) {
    case MsgDlgBtn::Yes:
        return QStringLiteral("Evet");
    case MsgDlgBtn::No:
        return QString::fromUtf8("Hayır");
    case MsgDlgBtn::OK:
        return QStringLiteral("Tamam");
    case MsgDlgBtn::Cancel:
        return QString::fromUtf8("Vazgeç");
    case MsgDlgBtn::Abort:
        return QString::fromUtf8("İptal");
    case MsgDlgBtn::Retry:
        return QStringLiteral("Tekrar");
    case MsgDlgBtn::Ignore:
        return QStringLiteral("Atla");
    case MsgDlgBtn::All:
        return QStringLiteral("All");
    case MsgDlgBtn::NoToAll:
        return QString::fromUtf8("Tümüne Hayır");
    case MsgDlgBtn::YesToAll:
        return QString::fromUtf8("Tümüne Evet");
    case MsgDlgBtn::Help:
        return QString::fromUtf8("Yardım");
    case MsgDlgBtn::Close:
        break;
    }
    return QStringLiteral("Close");
}

int QtMessageBoxes::show(const MessageBoxRequest &request) {
    // The plain box has no owner, so it is centred on the screen; the others over the
    // window the user works in, an open dialog first.
    QWidget *owner = nullptr;
    if (request.kind != MessageBoxRequest::Kind::Plain) {
        owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                  : QApplication::activeWindow();
    }
    QMessageBox box(iconOf(request.type), request.caption, request.text, QMessageBox::NoButton,
                    owner);
    QFont font = box.font();
    font.setPointSize(fontPointSize);
    box.setFont(font);

    const std::optional<MsgDlgBtn> escape = escapeButtonOf(request.buttons);
    QHash<const QAbstractButton *, int> results;
    for (int i = 0; i < msgDlgBtnCount; ++i) {
        const auto button = MsgDlgBtn(i);
        if (!request.buttons.contains(button))
            continue;
        // One role for all keeps the buttons in their own order.
        QPushButton *pushButton = box.addButton(buttonText(button), QMessageBox::ActionRole);
        results.insert(pushButton, modalResultOf(button));
        if (request.defaultButton == button)
            box.setDefaultButton(pushButton);
        if (escape == button)
            box.setEscapeButton(pushButton);
    }
    if (request.type != MsgDlgType::Custom)
        QApplication::beep();
    box.exec();
    return results.value(box.clickedButton(), mrCancel);
}
