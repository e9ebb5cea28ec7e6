#pragma once

#include "MessageBoxRequest.h"

#include <exception>

// Every message box of the application goes through here, so that tests can answer and
// record them. The installed implementation is a real one unless a test installs its own.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows the box modally on the user-interface thread and returns its modal result.
    virtual int show(const MessageBoxRequest &request) = 0;

    // Makes `boxes` the implementation in use (nullptr: the real one); returns the one
    // that was in use. Install before background jobs start.
    static MessageBoxes *install(MessageBoxes *boxes);
    static MessageBoxes &current();

    // Shows the box through the current implementation on the user-interface thread. From
    // another thread the call is carried there and waits for the answer, so the user-interface
    // thread must not be waiting for the calling thread meanwhile.
    static int ask(const MessageBoxRequest &request);

    // The plain box: the application title as caption, the text and one OK button. The type
    // only chooses the icon and the sound.
    static void showPlain(const QString &text, MsgDlgType type = MsgDlgType::Custom);

    // The box of an error nobody caught: the application title as caption, a stop icon, the
    // error text ending in a full stop, one OK button.
    static void showError(const QString &text);

    // The error box for a caught exception: its message, or a general text for an exception
    // that carries none.
    static void showException(std::exception_ptr error);

    // The caption of boxes without one of their own: the title given at start-up, else the
    // platform's display name. Set once, before background jobs start.
    static void setApplicationTitle(const QString &title);
    static QString applicationTitle();
};
