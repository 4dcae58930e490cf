#pragma once

// "Copy Results" and "Save Results..." of a tool window: the last completed calculation as rows
// of caption, shown value and unit, to the clipboard (plain text with tabs, and an HTML table)
// or to a CSV file with the full-precision values and the table file used.

#include "calc/CopyText.h"

#include <QObject>
#include <string>

class QAction;
class QMimeData;
class QWidget;

class ResultActions : public QObject
{
public:
    // Adds both actions to the window's context menu, disabled until a calculation completes.
    explicit ResultActions(QWidget *window);

    // tablePath: the steam table file read, "" for a tool that reads none.
    void SetResults(const CopyTable &copy, const std::string &tablePath);
    void Clear();

    QMimeData *Copy() const;                // also puts it on the clipboard
    bool SaveTo(const QString &path) const; // says why in a message when it fails
    void Save() const;                      // asks where

    QAction *copyAction() const { return m_copy; }
    QAction *saveAction() const { return m_save; }

    // Ctrl+C in an input with no text selected copies the results instead.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QAction *m_copy;
    QAction *m_save;
    CopyTable m_results;
    std::string m_tablePath;
};
