#pragma once

// A window of charts, one to a tab, with the points they draw in a table on the last tab: Save
// Image (the chart on show, as PNG or SVG), Close and Esc, whole on the available screen at any
// scale. A tool's chart window derives from it and fills the charts and the table.

#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;
class QTableView;

class TPlotWindow : public QWidget
{
public:
    TPlotWindow(const QString &title, const QString &accessibleName, QWidget *parent);

    bool SaveImage(const QString &path); // PNG, or SVG by the suffix; says why when it fails
    void SaveImageClick();
    // The path the dialog gave, ending as its chosen type does: the type decides the format.
    static QString ImagePath(const QString &path, const QString &chosenType);

    QTableView *Points() const { return m_table; }
    // Where a cell of the points' table keeps what it sorts by: a number's value, or the text.
    static constexpr int ValueRole = Qt::UserRole;
    QTabWidget *Tabs() const { return m_tabs; }
    QPushButton *SaveButton() const { return m_save; }
    QPushButton *CloseButton() const { return m_close; }
    // What could not be drawn, under the charts; empty: nothing to say.
    QString Note() const;

protected:
    QChartView *addChart(const QString &tab, const QString &accessibleName);
    void setChart(QChartView *view, QChart *chart); // the view's former chart is deleted
    QStandardItemModel *pointsModel() const { return m_model; }
    // Cells of the points' table, read-only; a number that cannot be shown is an empty cell, one
    // that can is written as every label writes it.
    static QStandardItem *numberCell(double value);
    static QStandardItem *textCell(const QString &text);
    void setNote(const QString &note);

private:
    QChartView *shownChart() const; // null while the table is on show
    void copySelection();
    QByteArray imageBytes(bool svg) const; // empty when it cannot be drawn

    QTabWidget *m_tabs;
    QTableView *m_table;
    QStandardItemModel *m_model;
    QLabel *m_note;
    QPushButton *m_save;
    QPushButton *m_close;
};
