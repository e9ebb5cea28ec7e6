#pragma once

#include <QtGlobal>

#include <initializer_list>

// The message dialog's kinds, buttons and results, numbered as the callers know them.

enum class MsgDlgType { Warning = 0, Error = 1, Information = 2, Confirmation = 3, Custom = 4 };

// In the order the buttons stand in a box, left to right.
enum class MsgDlgBtn {
    Yes = 0,
    No,
    OK,
    Cancel,
    Abort,
    Retry,
    Ignore,
    All,
    NoToAll,
    YesToAll,
    Help,
    Close
};
constexpr int msgDlgBtnCount = int(MsgDlgBtn::Close) + 1;

// A set of buttons; bit n stands for the button numbered n.
class MsgDlgButtons {
public:
    constexpr MsgDlgButtons() = default;
    constexpr MsgDlgButtons(std::initializer_list<MsgDlgBtn> buttons) {
        for (MsgDlgBtn button : buttons)
            m_bits |= bit(button);
    }
    static constexpr MsgDlgButtons fromBits(quint16 bits) {
        MsgDlgButtons set;
        set.m_bits = bits;
        return set;
    }

    constexpr bool contains(MsgDlgBtn button) const { return m_bits & bit(button); }
    constexpr quint16 bits() const { return m_bits; }
    constexpr bool operator==(const MsgDlgButtons &) const = default;

private:
    static constexpr quint16 bit(MsgDlgBtn button) { return quint16(1u << int(button)); }
    quint16 m_bits = 0;
};

// What a box returns: the pressed button's result.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

constexpr ModalResult modalResultOf(MsgDlgBtn button) {
    constexpr ModalResult results[msgDlgBtnCount] = {mrYes,     mrNo,       mrOk,     mrCancel,
                                                     mrAbort,   mrRetry,    mrIgnore, mrAll,
                                                     mrNoToAll, mrYesToAll, mrHelp,   mrClose};
    return results[int(button)];
}
