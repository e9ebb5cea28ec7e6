#pragma once

#include "MessageBoxes.h"

// Message boxes on QMessageBox: Turkish button texts, the chosen default button focused, the
// sound of the box's kind, the message font at 15 points.
class QtMessageBoxes : public MessageBoxes {
public:
    static constexpr int fontPointSize = 15;

    int show(const MessageBoxRequest &request) override;

    static QString buttonText(MsgDlgBtn button);
};
