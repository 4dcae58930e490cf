/*
 * Declares the references dialog, which retitles its native window each time it is shown.
 */
#pragma once

#include <QDialog>

class TRefForm : public QDialog
{
    Q_OBJECT

public:
    TRefForm();

protected:
    void showEvent(QShowEvent *event) override;
};
