/*
 * Builds the chart window for one nozzle calculation: ShowData turns a ChartData and a saturation
 * line into two new QCharts, an enthalpy-entropy diagram and mass velocity against pressure, and
 * refills a sortable table of the same points. Each fill builds a new chart, swaps it into its
 * view and deletes the old one, so ShowData can be called again for each new result. The table's
 * Copy action puts the selected cells on the clipboard as tab-separated rows. Save Image draws
 * both charts in memory as PNG or SVG, then writes the bytes with SaveBytes and reports a failure
 * through ShowMessage.
 */
#include "ChartUnit.h"

#include "SafeSave.h"
#include "Services.h"
#include "messages/MessageService.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCursor>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QStandardItemModel>
#include <QSvgGenerator>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <limits>

namespace {

// The unit text already carries its brackets and is passed through unchanged.
QString Unit(const std::string &bracketed)
{
    return QString::fromStdString(bracketed);
}

// The quantity and its unit under an axis, ticks that read, and the range of what it shows (or
// of the box given); a mass velocity, which cannot be negative, starts at zero.
void Axes(QChart *chart, const QString &x, const QString &y, QRectF box = {},
          bool yFromZero = false)
{
    // Both axes attach to every series already in the chart, so Axes must be called after all
    // series are added.
    auto *axisX = new QValueAxis;
    auto *axisY = new QValueAxis;
    axisX->setTitleText(x);
    axisY->setTitleText(y);
    for (QValueAxis *axis : {axisX, axisY}) {
        axis->setLabelFormat(QStringLiteral("%.4g"));
        axis->setTickCount(6);
    }
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    // The range starts inverted (lowest above highest) so the first point sets both ends; with no
    // points and no box it stays inverted and the check below leaves the axes unranged.
    double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0;
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(axisX);
        series->attachAxis(axisY);
        // Every series added in this file is a QLineSeries or QScatterSeries, so the cast holds.
        for (const QPointF &p : static_cast<QXYSeries *>(series)->points()) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
    }
    // A given box replaces the range of the points entirely.
    if (!box.isNull()) {
        x0 = box.left();
        x1 = box.right();
        y0 = box.top();
        y1 = box.bottom();
    }
    if (x0 > x1)
        return;
    // Adds 5 % of the span at each end, and 1e-9 keeps the range from being empty when all points
    // share one value; x from 2 to 7 gives 1.75 to 7.25 before the ends are rounded to nice ticks.
    const double mx = (x1 - x0) * 0.05 + 1e-9, my = (y1 - y0) * 0.05 + 1e-9;
    axisX->setRange(x0 - mx, x1 + mx);
    // A y axis from zero starts exactly at 0, without a margin below.
    axisY->setRange(yFromZero ? 0 : y0 - my, y1 + my);
    axisX->applyNiceNumbers();
    axisY->applyNiceNumbers();
}

// The values of a point under the mouse.
void HoverTips(QXYSeries *series, const QString &x, const QString &y)
{
    // The tip names the series, then each axis quantity with its value to 4 significant digits;
    // leaving the point hides it.
    QObject::connect(series, &QXYSeries::hovered, series, [series, x, y](QPointF p, bool on) {
        if (on)
            QToolTip::showText(QCursor::pos(), QStringLiteral("%1\n%2: %3\n%4: %5")
                                                   .arg(series->name(), x)
                                                   .arg(p.x(), 0, 'g', 4)
                                                   .arg(y)
                                                   .arg(p.y(), 0, 'g', 4));
        else
            QToolTip::hideText();
    });
}

// The chart takes ownership of the series on addSeries; the pointer is returned for styling.
template<typename Series>
Series *Add(QChart *chart, const QString &name, const QList<QPointF> &points)
{
    auto *series = new Series;
    series->setName(name);
    series->append(points);
    chart->addSeries(series);
    return series;
}

// Entropy goes on x and enthalpy on y, as on the Mollier axes.
QList<QPointF> StatePoints(const std::vector<ChartState> &states)
{
    QList<QPointF> points;
    for (const ChartState &s : states)
        points.append(QPointF(s.entropy, s.enthalpy));
    return points;
}

// The states of the expansion, named as the chart's legend and the table show them.
QList<std::pair<QString, ChartState>> NamedStates(const ChartData &data)
{
    // Inlet and throat always appear; each exit only when the data has it, and the actual one
    // carries the efficiency to 3 significant digits, so 90 reads "Exit, efficiency 90 %".
    QList<std::pair<QString, ChartState>> states{{QStringLiteral("Inlet"), data.inlet},
                                                 {QStringLiteral("Throat"), data.throat}};
    if (data.idealExit)
        states.append({QStringLiteral("Exit, isentropic"), *data.idealExit});
    if (data.actualExit)
        states.append({QStringLiteral("Exit, efficiency %1 %").arg(data.efficiency, 0, 'g', 3),
                       *data.actualExit});
    return states;
}

QPointF Point(const ChartState &s)
{
    return QPointF(s.entropy, s.enthalpy);
}

} // namespace

// Both chart views sit inside m_charts so imageBytes can draw them as one image, without the table
// or buttons.
TChartForm::TChartForm(const QString &tool, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_charts(new QWidget(this))
    , m_mollier(new QChartView(m_charts))
    , m_massVelocity(new QChartView(m_charts))
    , m_table(new QTableView(this))
    , m_model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("ChartForm"));
    setWindowTitle(QStringLiteral("Chart: %1").arg(tool));
    setAccessibleName(QStringLiteral("Chart of the %1 calculation").arg(tool.toLower()));
    resize(1100, 760);

    auto *charts = new QHBoxLayout(m_charts);
    for (QChartView *view : {m_mollier, m_massVelocity}) {
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(420, 380);
        charts->addWidget(view);
    }
    m_mollier->setAccessibleName(QStringLiteral("Enthalpy-entropy diagram"));
    m_massVelocity->setAccessibleName(QStringLiteral("Mass velocity against pressure"));

    m_table->setModel(m_model);
    m_table->setSortingEnabled(true);
    m_table->setAccessibleName(QStringLiteral("Points of the charts"));
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The Copy action belongs to the table: with WidgetShortcut, Ctrl+C copies only while the
    // table has focus, and ActionsContextMenu also lists it on a right click.
    auto *copy = new QAction(QStringLiteral("&Copy"), m_table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    m_table->addAction(copy);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, [this] { copySelection(); });

    auto *save = new QPushButton(QStringLiteral("&Save Image..."), this);
    save->setToolTip(QStringLiteral("Save both charts as a PNG or SVG image"));
    connect(save, &QPushButton::clicked, this,
            [this] { Guarded(this, [this] { SaveImageClick(); }); });
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    // The charts take three parts of the height and the table one.
    layout->addWidget(m_charts, 3);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
}

void TChartForm::ShowData(const ChartData &data, const SaturationLine &line)
{
    fillMollier(data, line);
    fillMassVelocity(data);
    fillTable(data);
}

void TChartForm::fillMollier(const ChartData &data, const SaturationLine &line)
{
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Expansion on the enthalpy-entropy diagram"));
    const QString s = QStringLiteral("Specific entropy %1").arg(Unit(data.entropyUnit));
    const QString h = QStringLiteral("Specific enthalpy %1").arg(Unit(data.enthalpyUnit));
    chart->legend()->setAlignment(Qt::AlignRight);
    Add<QLineSeries>(chart, QStringLiteral("Saturated liquid"), StatePoints(line.liquid));
    Add<QLineSeries>(chart, QStringLiteral("Saturated vapour"), StatePoints(line.vapour));
    // The isentropic line runs inlet, throat, then the ideal exit when present; the actual
    // expansion is drawn only from the throat to the actual exit.
    QList<QPointF> isentropic{Point(data.inlet), Point(data.throat)};
    if (data.idealExit)
        isentropic.append(Point(*data.idealExit));
    Add<QLineSeries>(chart, QStringLiteral("Isentropic expansion"), isentropic);
    if (data.actualExit)
        Add<QLineSeries>(chart, QStringLiteral("Actual expansion"),
                         {Point(data.throat), Point(*data.actualExit)});
    QRectF box;
    // Each named state is its own scatter series, so each has its own legend entry and tooltip
    // name.
    for (const auto &[name, state] : NamedStates(data)) {
        auto *point = Add<QScatterSeries>(chart, name, {Point(state)});
        point->setMarkerSize(11);
        // The two exits lie close together: the legend names the isentropic one.
        point->setPointLabelsFormat(name.section(QLatin1Char(','), 0, 0));
        point->setPointLabelsVisible(name != QLatin1String("Exit, isentropic"));
        point->setPointLabelsClipping(false);
        box = box.isNull() ? QRectF(Point(state), QSizeF(0, 0))
                           : box.united(QRectF(Point(state), QSizeF(0, 0)));
    }
    for (QAbstractSeries *series : chart->series())
        HoverTips(static_cast<QXYSeries *>(series), s, h);
    // Around the expansion, wide enough to show the dome's top and the saturation line near it.
    double sSpan = 1, hSpan = 1;
    if (!line.vapour.empty()) {
        const auto [sLow, sHigh] = std::minmax_element(
            line.vapour.begin(), line.vapour.end(),
            [](const ChartState &a, const ChartState &b) { return a.entropy < b.entropy; });
        const auto [hLow, hHigh] = std::minmax_element(
            line.vapour.begin(), line.vapour.end(),
            [](const ChartState &a, const ChartState &b) { return a.enthalpy < b.enthalpy; });
        sSpan = sHigh->entropy - sLow->entropy;
        hSpan = hHigh->enthalpy - hLow->enthalpy;
    }
    // Widens the box by 35 % of the vapour line's entropy span on each side, 120 % of its enthalpy
    // span below and 60 % above; spans of 4 and 800 give 1.4 each side, 960 below and 480 above.
    // With no vapour points both spans are 1.
    box.adjust(-0.35 * sSpan, -1.2 * hSpan, 0.35 * sSpan, 0.6 * hSpan);
    Axes(chart, s, h, box);
    // The view takes the new chart but releases the one it held without deleting it, so that one
    // is deleted here.
    QChart *old = m_mollier->chart();
    m_mollier->setChart(chart);
    delete old;
}

void TChartForm::fillMassVelocity(const ChartData &data)
{
    auto *chart = new QChart;
    chart->setTitle(data.choked ? QStringLiteral("Mass velocity: choked flow")
                                : QStringLiteral("Mass velocity: unchoked flow"));
    const QString p = QStringLiteral("Pressure %1").arg(Unit(data.pressureUnit));
    const QString g = QStringLiteral("Mass velocity %1").arg(Unit(data.massVelocityUnit));
    QList<QPointF> visited;
    // Starting from the throat's mass velocity, the downstream-pressure line reaches at least the
    // throat even when the search list is empty.
    double top = data.throatMassVelocity;
    for (const ChartSearchPoint &point : data.search) {
        visited.append(QPointF(point.pressure, point.massVelocity));
        top = std::max(top, point.massVelocity);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto *search
        = Add<QScatterSeries>(chart, QStringLiteral("Points of the throat search"), visited);
    search->setMarkerSize(7);
    auto *throat = Add<QScatterSeries>(chart, QStringLiteral("Throat"),
                                       {QPointF(data.throatPressure, data.throatMassVelocity)});
    throat->setMarkerSize(13);
    // A vertical line at the downstream pressure, from zero to the highest mass velocity shown.
    Add<QLineSeries>(chart, QStringLiteral("Downstream pressure"),
                     {QPointF(data.downPressure, 0), QPointF(data.downPressure, top)});
    for (QAbstractSeries *series : chart->series())
        HoverTips(static_cast<QXYSeries *>(series), p, g);
    Axes(chart, p, g, {}, true);
    QChart *old = m_massVelocity->chart();
    m_massVelocity->setChart(chart);
    delete old;
}

void TChartForm::fillTable(const ChartData &data)
{
    // clear() also drops the headers, so they are set again on every fill.
    m_model->clear();
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral("Point"), QStringLiteral("Pressure %1").arg(Unit(data.pressureUnit)),
         QStringLiteral("Mass velocity %1").arg(Unit(data.massVelocityUnit)),
         QStringLiteral("Dryness fraction"),
         QStringLiteral("Specific entropy %1").arg(Unit(data.entropyUnit)),
         QStringLiteral("Specific enthalpy %1").arg(Unit(data.enthalpyUnit))});
    auto number = [](double v) {
        auto *item = new QStandardItem;
        // A double in DisplayRole makes the column sort by value, not as text.
        item->setData(v, Qt::DisplayRole); // sorts as a number
        item->setEditable(false);
        return item;
    };
    auto name = [](const QString &text) {
        auto *item = new QStandardItem(text);
        item->setEditable(false);
        return item;
    };
    // Search rows fill pressure, mass velocity and dryness and leave entropy and enthalpy blank;
    // the named states do the reverse. Search points are numbered from 1.
    int k = 0;
    for (const ChartSearchPoint &p : data.search)
        m_model->appendRow({name(QStringLiteral("Search point %1").arg(++k)), number(p.pressure),
                            number(p.massVelocity), number(p.dryness), name({}), name({})});
    for (const auto &[label, state] : NamedStates(data))
        m_model->appendRow({name(label), name({}), name({}), name({}), number(state.entropy),
                            number(state.enthalpy)});
}

void TChartForm::copySelection()
{
    QModelIndexList cells = m_table->selectionModel()->selectedIndexes();
    // Selected indexes come in the order they were selected; sorting puts them by row, then
    // column.
    std::sort(cells.begin(), cells.end());
    QString text;
    // A new row starts with a newline and a further cell in the same row with a tab; selecting
    // cells a and b in one row and c in the next gives "a\tb\nc\n". An empty selection copies only
    // a newline.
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

QByteArray TChartForm::imageBytes(bool svg) const
{
    // Both forms draw m_charts at its current size; any failed step returns an empty array.
    QBuffer image;
    image.open(QIODevice::WriteOnly);
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&image);
        generator.setSize(m_charts->size());
        generator.setViewBox(m_charts->rect());
        generator.setTitle(windowTitle());
        QPainter painter;
        if (!painter.begin(&generator))
            return {};
        m_charts->render(&painter);
        if (!painter.end())
            return {};
    } else if (!m_charts->grab().save(&image, "PNG")) {
        return {};
    }
    return image.data();
}

bool TChartForm::SaveImage(const QString &path)
{
    // Drawn in memory first: Qt's image writers do not report a full disk, and its PNG writer
    // leaks the image when the disk fails it.
    const QByteArray image = imageBytes(path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive));
    const QString failed
        = image.isEmpty() ? QStringLiteral("the image could not be drawn") : SaveBytes(path, image);
    // SaveBytes returns an empty string on success, otherwise the reason shown in the message.
    if (failed.isEmpty())
        return true;
    ShowMessage(
        QStringLiteral("Could not save the image to %1: %2").arg(path, failed).toStdString(),
        "Save Image");
    return false;
}

void TChartForm::SaveImageClick()
{
    const QString path
        = QFileDialog::getSaveFileName(this, QStringLiteral("Save Image"), QString(),
                                       QStringLiteral("PNG image (*.png);;SVG image (*.svg)"));
    // A cancelled dialog gives an empty path and nothing is saved; SaveImage has already shown any
    // failure, so its result is not needed here.
    if (!path.isEmpty())
        SaveImage(path);
}
