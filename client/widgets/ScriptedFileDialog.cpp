/*
 * Answers file dialogs from a queue of names and records each filter it is asked for, in order.
 * Constructing it installs it as the FileDialog, and destroying it installs none.
 */
#include "ScriptedFileDialog.h"

ScriptedFileDialog::ScriptedFileDialog() {
    FileDialog::install(this);
}

ScriptedFileDialog::~ScriptedFileDialog() {
    FileDialog::install(nullptr);
}

void ScriptedFileDialog::setNextFileName(const QString &fileName) {
    m_answers.append(fileName);
}

QString ScriptedFileDialog::getOpenFileName(QWidget *parent, const QString &filter) {
    return getSaveFileName(parent, filter);
}

QString ScriptedFileDialog::getSaveFileName(QWidget *, const QString &filter) {
    m_filters.append(filter);
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}
