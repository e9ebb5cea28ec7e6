#pragma once

#include "MessageDialogTypes.h"

#include <QString>

#include <optional>

// One message box as it is asked for: everything a box shows, so that a scripted
// implementation can record it and a real one can build it.
struct MessageBoxRequest {
    enum class Kind {
        Dialog, // MesajGoster: Turkish caption, centred over the active window
        Plain,  // the plain box: application title, one OK, centred on the screen
        Error,  // the standard error box of uncaught errors
    };

    Kind kind = Kind::Dialog;
    MsgDlgType type = MsgDlgType::Custom;
    QString caption;
    QString text;
    MsgDlgButtons buttons;
    std::optional<MsgDlgBtn> defaultButton; // always one of `buttons` when set

    bool operator==(const MessageBoxRequest &) const = default;
};
