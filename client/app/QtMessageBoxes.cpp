#include "QtMessageBoxes.h"

#include <QApplication>
#include <QGridLayout>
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

// Room a title bar takes beside its caption: the window's icon and its buttons.
constexpr int TitleBarRoom = 150;

// A box only as wide as a short message would have its caption cut in the title bar: it is
// made wide enough for the caption.
void KeepCaptionWhole(QMessageBox &box) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont font = box.font();
    font.setPointSize(QtMessageBoxes::fontPointSize);
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + TitleBarRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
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
    // The box's own sheet: an application style sheet that gives every widget its face
    // would otherwise set the message's size as well.
    box.setStyleSheet(QStringLiteral("* { font-size: %1pt; }").arg(fontPointSize));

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
    KeepCaptionWhole(box);
    if (request.type != MsgDlgType::Custom)
        QApplication::beep();
    box.exec();
    return results.value(box.clickedButton(), mrCancel);
}
