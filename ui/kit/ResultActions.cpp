/*
 * Two window actions share the last results given to SetResults: Copy builds tab-separated text
 * and an HTML table for the clipboard, and Save asks for a path for SaveTo, which writes a CSV
 * through SaveBytes. Both stay disabled until SetResults and again after Clear. A filter on the
 * window's line edits hands Ctrl+C to the copy action when the edit has nothing selected.
 */
#include "ui/kit/ResultActions.h"

#include "messages/MessageService.h"
#include "steam/TableLocation.h"
#include "ui/kit/SafeSave.h"
#include "ui/kit/Services.h"
#include "units/CsvText.h"
#include "units/NumberText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QWidget>

namespace {

// The command line quotes the same way: one quoter for both.
QString Csv(const QString &text)
{
    // Through std::string, so the text goes in and out as UTF-8.
    return QString::fromStdString(CsvCell(text.toStdString()));
}

// A copied row's texts, as Qt strings.
struct Row
{
    explicit Row(const CopyRow &row)
        : caption(QString::fromStdString(row.caption))
        , text(QString::fromStdString(row.text))
        , unit(QString::fromStdString(row.unit))
        , value(row.value)
    {}
    QString caption, text, unit;
    std::optional<double> value;
};

} // namespace

ResultActions::ResultActions(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_copy(new QAction(QStringLiteral("&Copy Results"), window))
    , m_save(new QAction(QStringLiteral("&Save Results..."), window))
{
    m_copy->setShortcut(QKeySequence::Copy);
    m_copy->setToolTip(QStringLiteral("Copy the inputs and results as a table (Ctrl+C)"));
    m_save->setShortcut(QKeySequence::Save);
    m_save->setToolTip(QStringLiteral("Save the inputs and results as a CSV file (Ctrl+S)"));
    for (QAction *action : {m_copy, m_save}) {
        // Window context: each tool window's shortcuts fire only while that window is active.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        window->addAction(action);
    }
    // The window's right-click menu shows its actions, these two included.
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_copy, &QAction::triggered, this, [this] { Guarded(m_window, [this] { Copy(); }); });
    connect(m_save, &QAction::triggered, this, [this] { Guarded(m_window, [this] { Save(); }); });
    // Only line edits that exist now get the filter; one added later keeps Ctrl+C to itself.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        edit->installEventFilter(this);
}

void ResultActions::SetResults(const CopyTable &copy, const std::string &tablePath)
{
    m_results = copy;
    m_tablePath = tablePath;
    m_copy->setEnabled(true);
    m_save->setEnabled(true);
}

void ResultActions::Clear()
{
    // m_tablePath is left as it was; SetResults always replaces it.
    m_results = {};
    m_copy->setEnabled(false);
    m_save->setEnabled(false);
}

QMimeData *ResultActions::Copy() const
{
    const QString title = QString::fromStdString(m_results.title);
    QString text = title + QLatin1Char('\n');
    QString html = QStringLiteral("<table><caption>%1</caption>").arg(title.toHtmlEscaped());
    for (const CopyRow &copied : m_results.rows) {
        const Row row(copied);
        text += row.caption + QLatin1Char('\t') + row.text + QLatin1Char('\t') + row.unit
                + QLatin1Char('\n');
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(row.caption.toHtmlEscaped(), row.text.toHtmlEscaped(),
                         row.unit.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    // The clipboard takes ownership of the data; the caller must not delete the returned pointer,
    // which lasts only until the clipboard changes.
    auto *data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    QApplication::clipboard()->setMimeData(data);
    return data;
}

bool ResultActions::SaveTo(const QString &path) const
{
    // Four columns throughout: the title row and the table file row pad with empty cells, and Full
    // value is blank for a row without a number.
    QString csv = QStringLiteral("Caption,Value,Unit,Full value\n");
    csv += Csv(QString::fromStdString(m_results.title)) + QStringLiteral(",,,\n");
    for (const CopyRow &copied : m_results.rows) {
        const Row row(copied);
        csv += Csv(row.caption) + QLatin1Char(',') + Csv(row.text) + QLatin1Char(',')
               + Csv(row.unit) + QLatin1Char(',')
               + (row.value ? QString::fromStdString(ExactText(*row.value)) : QString())
               + QLatin1Char('\n');
    }
    if (!m_tablePath.empty()) // a tool that computes its steam reads no table
        csv += QStringLiteral("Steam table file,")
               + Csv(QString::fromStdString(AbsoluteTablePath(m_tablePath)))
               + QStringLiteral(",,\n");
    // SaveBytes returns an empty string on success, else the reason, which goes into the message
    // with the path.
    const QString failed = SaveBytes(path, csv.toUtf8());
    if (failed.isEmpty())
        return true;
    ShowMessage(
        QStringLiteral("Could not save the results to %1: %2").arg(path, failed).toStdString(),
        "Save Results");
    return false;
}

void ResultActions::Save() const
{
    // The dialog asks before it overwrites a file.
    const QString path = QFileDialog::getSaveFileName(
        m_window, QStringLiteral("Save Results"), QString(), QStringLiteral("CSV files (*.csv)"));
    // Cancelling the dialog gives an empty path and saves nothing.
    if (!path.isEmpty())
        SaveTo(path);
}

bool ResultActions::eventFilter(QObject *watched, QEvent *event)
{
    // An input claims Ctrl+C for itself; with nothing selected there, the window's action has it.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (edit && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)
            && !edit->hasSelectedText()) {
            // Ignoring the override leaves the key to the shortcut, so the window's copy action
            // runs; returning true keeps it from the edit.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
