#pragma once

#include "FileDialog.h"

#include <QStringList>

// File dialogs that answer from a script and records what it was asked; installs
// itself while it lives.
class ScriptedFileDialog : public FileDialog {
public:
    ScriptedFileDialog();
    ~ScriptedFileDialog() override;
    ScriptedFileDialog(const ScriptedFileDialog &) = delete;
    ScriptedFileDialog &operator=(const ScriptedFileDialog &) = delete;

    // The next dialog returns this file; an empty name, or no answer at all, cancels.
    void setNextFileName(const QString &fileName);
    const QStringList &askedFilters() const { return m_filters; }

    QString getSaveFileName(QWidget *parent, const QString &filter) override;
    QString getOpenFileName(QWidget *parent, const QString &filter) override;

private:
    QStringList m_answers;
    QStringList m_filters;
};
