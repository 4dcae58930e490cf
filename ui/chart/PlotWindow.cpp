/*
 * Builds a tabbed window whose chart tabs are inserted ahead of a final points table, and copies
 * or saves what it shows. Derived windows call addChart for each view, swap in built charts with
 * setChart, and fill pointsModel with rows of numberCell and textCell, which all sort by
 * ValueRole. The Save button follows the current tab and is enabled only while a chart is on show.
 * Saving draws that chart into memory as PNG or SVG, then writes the bytes through SaveBytes and
 * reports any failure in a message.
 */
#include "PlotWindow.h"

#include "ChartText.h"
#include "messages/MessageService.h"
#include "ui/kit/Design.h"
#include "ui/kit/SafeSave.h"
#include "ui/kit/ScreenFit.h"
#include "ui/kit/Services.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using Design::Px;

namespace {

// Small enough that ScreenFit can shrink the window onto a 1280 x 1024 screen at scale 2.
const QSize LeastChart(260, 200);

} // namespace

TPlotWindow::TPlotWindow(const QString &title, const QString &accessibleName, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_tabs(new QTabWidget(this))
    , m_table(new QTableView(this))
    , m_model(new QStandardItemModel(this))
    , m_note(new QLabel(this))
    , m_save(new QPushButton(QStringLiteral("&Save Image..."), this))
    , m_close(new QPushButton(QStringLiteral("Close"), this))
{
    setWindowTitle(title);
    setAccessibleName(accessibleName);

    // Sorting reads ValueRole, so numbers order by value rather than by text: as text "10" sorts
    // before "9", by value after it.
    m_model->setSortRole(ValueRole);
    m_table->setModel(m_model);
    m_table->setSortingEnabled(true);
    m_table->setTabKeyNavigation(false); // Tab moves on to the buttons; arrows move in the table
    m_table->setAccessibleName(QStringLiteral("Points of the charts"));
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->hide(); // the rows name themselves; the room goes to the values
    // WidgetShortcut limits Ctrl+C to the table while it has the focus, and the actions context
    // menu offers Copy on a right click too.
    auto *copy = new QAction(QStringLiteral("&Copy"), m_table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    m_table->addAction(copy);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, [this] { copySelection(); });
    m_tabs->addTab(m_table, QStringLiteral("&Points"));

    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral("color: #a00000"));
    m_note->setAccessibleDescription(QStringLiteral("What the charts leave out"));
    m_note->hide();

    m_save->setToolTip(QStringLiteral("Save the chart on show as a PNG or SVG image"));
    connect(m_save, &QPushButton::clicked, this,
            [this] { Guarded(this, [this] { SaveImageClick(); }); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // shownChart is null on the points tab, because the table fails the cast to QChartView, so
    // Save is disabled there.
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this] { m_save->setEnabled(shownChart() != nullptr); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_note, 1);
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    resize(Px(1000), Px(720));
    KeepOnScreen(this, 40, 40);
}

QChartView *TPlotWindow::addChart(const QString &tab, const QString &accessibleName)
{
    auto *view = new QChartView(m_tabs);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(LeastChart);
    view->setAccessibleName(accessibleName);
    // Inserting before the last index keeps the table last: with only the table (count 1) the
    // first chart goes to 0, the next to 1, and the table moves to 2.
    m_tabs->insertTab(m_tabs->count() - 1, view, tab); // the points stay last
    m_tabs->setCurrentIndex(0);
    return view;
}

void TPlotWindow::setChart(QChartView *view, QChart *chart)
{
    // The view releases its former chart without deleting it, so the old chart is taken first and
    // deleted only once the view holds the new one.
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
}

QStandardItem *TPlotWindow::numberCell(double value)
{
    // Shown, read aloud and copied as written; sorted by the value.
    auto *item = new QStandardItem(ChartNumber(value, CellDigits));
    // A non-finite value gets empty text from ChartNumber and no ValueRole data.
    if (std::isfinite(value))
        item->setData(value, ValueRole);
    item->setEditable(false);
    return item;
}

QStandardItem *TPlotWindow::textCell(const QString &text)
{
    auto *item = new QStandardItem(text);
    // Text cells store their text under ValueRole as well, because the model sorts every column by
    // that role.
    item->setData(text, ValueRole);
    item->setEditable(false);
    return item;
}

QString TPlotWindow::Note() const
{
    return m_note->text();
}

void TPlotWindow::setNote(const QString &note)
{
    m_note->setText(note);
    m_note->setAccessibleName(note);
    m_note->setVisible(!note.isEmpty());
}

QChartView *TPlotWindow::shownChart() const
{
    return qobject_cast<QChartView *>(m_tabs->currentWidget());
}

void TPlotWindow::copySelection()
{
    // Sorted indexes run row by row, then column by column within a row. Each new row starts a
    // line, and cells within a row are joined by tabs, so two rows of cells a, b and c, d copy as
    // a tab b newline c tab d newline. An empty selection copies a lone newline.
    QModelIndexList cells = m_table->selectionModel()->selectedIndexes();
    std::sort(cells.begin(), cells.end());
    QString text;
    int row = cells.isEmpty() ? -1 : cells.first().row();
    for (const QModelIndex &cell : cells) {
        if (cell.row() != row) {
            text += QLatin1Char('\n');
            row = cell.row();
        } else if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) {
            text += QLatin1Char('\t');
        }
        text += cell.data().toString();
    }
    QApplication::clipboard()->setText(text + QLatin1Char('\n'));
}

QByteArray TPlotWindow::imageBytes(bool svg) const
{
    QChartView *view = shownChart();
    if (!view)
        return {};
    // The image is drawn into an in-memory buffer, and any drawing failure returns empty bytes,
    // which SaveImage reports as an image that could not be drawn.
    QBuffer image;
    image.open(QIODevice::WriteOnly);
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&image);
        generator.setSize(view->size());
        generator.setViewBox(view->rect());
        generator.setTitle(windowTitle());
        QPainter painter;
        if (!painter.begin(&generator))
            return {};
        // The charts keep their lines inside the plot themselves: this SVG writer ignores clips.
        painter.setClipRect(view->rect());
        view->render(&painter);
        if (!painter.end())
            return {};
    } else if (!view->grab().save(&image, "PNG")) {
        return {};
    }
    return image.data();
}

bool TPlotWindow::SaveImage(const QString &path)
{
    // Drawn in memory first: Qt's image writers do not report a full disk, and its PNG writer
    // leaks the image when the disk fails it.
    const QByteArray image = imageBytes(path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive));
    const QString failed
        = image.isEmpty() ? QStringLiteral("the image could not be drawn") : SaveBytes(path, image);
    if (failed.isEmpty())
        return true;
    ShowMessage(
        QStringLiteral("Could not save the image to %1: %2").arg(path, failed).toStdString(),
        "Save Image");
    return false;
}

namespace {
const QString PngType = QStringLiteral("PNG image (*.png)");
const QString SvgType = QStringLiteral("SVG image (*.svg)");
} // namespace

QString TPlotWindow::ImagePath(const QString &path, const QString &chosenType)
{
    // Any chosen type other than the SVG filter means PNG. "plot" with the SVG filter becomes
    // "plot.svg", "plot.PNG" with the PNG filter stays as it is, and "plot.svg" with the PNG
    // filter becomes "plot.svg.png".
    const QString ending = chosenType == SvgType ? QStringLiteral(".svg") : QStringLiteral(".png");
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

void TPlotWindow::SaveImageClick()
{
    QString type = PngType;
    const QString path
        = QFileDialog::getSaveFileName(this, QStringLiteral("Save Image"), QString(),
                                       PngType + QStringLiteral(";;") + SvgType, &type);
    // An empty path means the dialog was cancelled, and nothing is saved.
    if (!path.isEmpty())
        SaveImage(ImagePath(path, type));
}
