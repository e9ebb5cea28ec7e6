#pragma once

#include "MessageBoxes.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// Message boxes for tests: records every box and answers from a queue. While it exists it is
// the implementation in use; the one before comes back when it is destroyed.
class ScriptedMessageBoxes : public MessageBoxes {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes &) = delete;
    ScriptedMessageBoxes &operator=(const ScriptedMessageBoxes &) = delete;

    // The answer of the next box. Without queued answers a box answers with its default
    // button, or OK when it has none.
    void answerNext(int modalResult) { m_answers.enqueue(modalResult); }

    const QList<MessageBoxRequest> &shown() const { return m_shown; }
    // The texts of the boxes shown, in order.
    QStringList shownTexts() const;
    void clear() { m_shown.clear(); }

    int show(const MessageBoxRequest &request) override;

private:
    MessageBoxes *m_previous;
    QQueue<int> m_answers;
    QList<MessageBoxRequest> m_shown;
};
