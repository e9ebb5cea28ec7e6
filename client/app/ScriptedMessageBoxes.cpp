/*
 * The constructor makes this object current and keeps the one before; the destructor puts it back.
 * Nested instances must therefore end in reverse order.
 */
#include "ScriptedMessageBoxes.h"

ScriptedMessageBoxes::ScriptedMessageBoxes()
    : m_previous(install(this)) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    install(m_previous);
}

int ScriptedMessageBoxes::show(const MessageBoxRequest &request) {
    m_shown.append(request);
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    // A request whose default is Yes answers `mrYes` (6) when no answer is queued.
    return request.defaultButton ? modalResultOf(*request.defaultButton) : mrOk;
}

QStringList ScriptedMessageBoxes::shownTexts() const {
    QStringList texts;
    for (const MessageBoxRequest &request : m_shown)
        texts << request.text;
    return texts;
}
